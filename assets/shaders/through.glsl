// A mesh seen through what hides it: its colour, lighter at its rim, fading out with its distance
// from the eye.
#ifdef VERTEX

layout(location = 1) in vec4 aNormal;
uniform mat4 uModel;
varying vec3 vPoint;
varying vec3 vNormal;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vPoint = world.xyz;
    vNormal = mat3(uModel) * aNormal.xyz;
    gl_Position = uViewProjection * world;
}

#else

uniform vec3 uTint;
uniform float uReach;
varying vec3 vPoint;
varying vec3 vNormal;

void main() {
    vec3 toEye = normalize(uEye.xyz - vPoint);
    float rim = 1.0 - abs(dot(normalize(vNormal), toEye));
    float fade = 1.0 - Ramp(uReach * 0.6, uReach, distance(uEye.xyz, vPoint));
    oColor = vec4(mix(uTint, vec3(1.0), rim * 0.5), fade * (0.8 + 0.2 * rim));
}

#endif
