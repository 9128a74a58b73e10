// Still water: the main texture holds the light on its ripples, the second their slopes.
varying vec3 vPoint;
varying vec3 vPaint;

#ifdef VERTEX

layout(location = 3) in vec4 aPaint;
uniform mat4 uModel;
uniform vec3 uTint;

void main() {
    vPoint = (uModel * vec4(aPosition, 1.0)).xyz;
    vPaint = aPaint.rgb * uTint;
    gl_Position = uViewProjection * vec4(vPoint, 1.0);
}

#else

uniform sampler2D uMain;
uniform sampler2D uSecond;

void main() {
    vec2 uv = vPoint.xz / 3.0;
    vec3 normal = vec3(0.0, 1.0, 0.0);
#ifdef BUMP_MAP
    normal = normalize(texture(uSecond, uv).xyz * 2.0 - 1.0);
#endif
    float grazing = 1.0 - max(dot(normal, normalize(uEye.xyz - vPoint)), 0.0);
    vec3 color = vPaint * Light(vPoint, normal, Sunlit(vPoint, normal, TurfShade(vPoint).x), 1.0);
    color = mix(color, uHaze.rgb, grazing * grazing * grazing * 0.5) + texture(uMain, uv).rgb * 0.25;
    oColor = vec4(Fog(color, vPoint), 1.0);
}

#endif
