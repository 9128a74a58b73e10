// Clouds: bright on top, and the colour of the haze below.
varying vec3 vColor;

#ifdef VERTEX

layout(location = 1) in vec4 aNormal;
uniform mat4 uModel;
uniform vec3 uTint;

void main() {
    vec3 normal = normalize(mat3(uModel) * aNormal.xyz);
    float lit = clamp(0.62 + normal.y * 0.45 + dot(normal, uToSun.xyz) * 0.2, 0.0, 1.0);
    vColor = mix(uHaze.rgb * vec3(0.88, 0.92, 1.0), uTint, lit);
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}

#else

void main() {
    oColor = vec4(vColor, 1.0);
}

#endif
