// Painted models.
varying vec3 vPoint;
varying vec4 vNormal;
varying vec4 vPaint;

#ifdef VERTEX

layout(location = 1) in vec4 aNormal;
layout(location = 3) in vec4 aPaint;
uniform mat4 uModel;
uniform vec3 uTint;

void main() {
    vPoint = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = vec4(mat3(uModel) * aNormal.xyz, aNormal.w);
    vPaint = vec4(aPaint.rgb * uTint, aPaint.a);
    gl_Position = uViewProjection * vec4(vPoint, 1.0);
}

#else

uniform vec3 uGlow;

void main() {
    vec3 normal = normalize(vNormal.xyz);
    float sun = 1.0;
    float sky = 1.0;
#ifdef WORLD
    // What is near the turf shares its shade.
    vec2 shade = mix(TurfShade(vPoint), vec2(1.0), Ramp(0.08, 0.7, abs(vPoint.y)));
    sun = Sunlit(vPoint, normal, shade.x);
    sky = mix(0.72, 1.0, shade.y);
#endif
    vec3 toEye = normalize(uEye.xyz - vPoint);
    float glint = Ramp(0.9, 1.0, dot(normal, normalize(toEye + uToSun.xyz)));
    float rim = 1.0 - abs(dot(normal, toEye));
    vec3 color = vPaint.rgb * mix(Light(vPoint, normal, sun, sky), vec3(1.0), vPaint.a);
    color += (uSunLight.rgb * (glint * glint * sun) + uSkyLight.rgb * (rim * rim * 0.3)) * vNormal.w;
    color += uGlow * (0.25 + rim * rim * 1.5);
    oColor = vec4(Fog(color, vPoint), 1.0);
}

#endif
