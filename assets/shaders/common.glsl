// Goes before every shader. The renderer defines VERTEX or FRAGMENT, and the switches.
precision highp float;
precision mediump sampler2DArray;
precision mediump sampler2DShadow;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
#else
#define varying in
out vec4 oColor;
#endif

layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uShadowProjection;
    vec4 uEye;  // w is 0 above the ground and 1 well below it.
    vec4 uToSun;
    vec4 uSunLight;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uHaze;
    vec4 uCave;
    vec4 uHazeRange;  // Start, end, the height of the vertical fog, the number of point lights.
    vec4 uLightPositions[8];  // w is one over the squared range.
    vec4 uLightColors[8];
};

#ifdef VERTEX

// A corner of one triangle that covers the whole target.
vec2 ScreenCorner() {
    return vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
}

#else

uniform sampler2D uShade;
uniform sampler2DShadow uShadow;

const float ShadeSpan = 96.0;

float Ramp(float from, float to, float value) {
    return clamp((value - from) / (to - from), 0.0, 1.0);
}

// How much sun (x) and sky (y) reach the turf here.
vec2 TurfShade(vec3 point) {
    return textureLod(uShade, point.xz / ShadeSpan + 0.5, 0.0).rg;
}

// Within the shadow map's reach, its answer replaces the baked one.
float Sunlit(vec3 point, vec3 normal, float baked) {
#ifdef SHADOW_MAP
    vec3 place = (uShadowProjection * vec4(point + normal * 0.06, 1.0)).xyz;
    vec3 uv = place * 0.5 + 0.5;
    float texel = 0.6 / float(textureSize(uShadow, 0).x);
    float lit = texture(uShadow, uv + vec3(texel, texel * 0.4, 0.0)) +
                texture(uShadow, uv - vec3(texel, texel * 0.4, 0.0)) +
                texture(uShadow, uv + vec3(-texel * 0.4, texel, 0.0)) +
                texture(uShadow, uv - vec3(-texel * 0.4, texel, 0.0));
    float edge = max(Ramp(0.85, 1.0, max(abs(place.x), abs(place.y))), Ramp(-2.0, -6.0, point.y));
    return mix(lit * 0.25, baked, edge);
#else
    return baked;
#endif
}

vec3 Light(vec3 point, vec3 normal, float sun, float sky) {
    // Below ground part of the light comes from the viewer instead of from all round, so that near
    // walls and every fresh scoop show their shape, and what lies further off sinks into the dark.
    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (sky * (1.0 - 0.45 * uEye.w));
    light += uSunLight.rgb * (clamp(dot(normal, uToSun.xyz) * 1.15 + 0.1, 0.0, 1.0) * sun);
    vec3 toEye = uEye.xyz - point;
    float squared = dot(toEye, toEye);
    float facing = max(dot(normal, toEye), 0.0) * inversesqrt(squared);
    light += uSkyLight.rgb * vec3(0.8, 0.68, 0.46) * (1.4 * uEye.w * sky * facing * facing / (1.0 + squared * 0.06));

#ifdef POINT_LIGHTS
    for (int i = 0; i < int(uHazeRange.w); ++i) {
        vec3 toLight = uLightPositions[i].xyz - point;
        float distanceSquared = dot(toLight, toLight);
        float reach = max(1.0 - distanceSquared * uLightPositions[i].w, 0.0);
        float lit = max(dot(normal, toLight) * inversesqrt(distanceSquared), 0.0) * 0.75 + 0.25;
        light += uLightColors[i].rgb * (reach * reach * lit);
    }
#endif
    return light;
}

// Distance fades into haze above the ground, and into darkness below it.
vec3 Fog(vec3 color, vec3 point) {
    float haze = Ramp(uHazeRange.x, uHazeRange.y, distance(point, uEye.xyz));
    float dark = max(Ramp(7.0, 30.0, abs(point.y - uEye.y)), Ramp(0.0, 26.0, uHazeRange.z - point.y));
    color = mix(color, uHaze.rgb, haze * (2.0 - haze) * 0.9);
    return mix(color, uCave.rgb, dark * max(step(point.y, -0.5), uEye.w));
}

#endif
