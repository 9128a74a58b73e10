// Brightness and contrast over the finished picture.
#ifdef VERTEX

void main() {
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
}

#else

uniform sampler2D uMain;
uniform float uBrightness;
uniform float uContrast;

void main() {
    vec3 color = texelFetch(uMain, ivec2(gl_FragCoord.xy), 0).rgb;
    oColor = vec4((color - 0.5) * (1.0 + uContrast) + 0.5 + uBrightness, 1.0);
}

#endif
