// A mesh in one colour, fattened by a width on the screen. With no width it serves for masks and
// for the shadow map.
#ifdef VERTEX

layout(location = 2) in vec4 aOutward;
uniform mat4 uModel;
uniform vec3 uWidth;

void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vec2 outward = (uViewProjection * uModel * vec4(aOutward.xyz, 0.0)).xy;
    gl_Position.xy += outward / max(length(outward), 1e-5) * uWidth.xy * gl_Position.w;
}

#else

uniform vec3 uTint;

void main() {
    oColor = vec4(uTint, 1.0);
}

#endif
