// Whatever nothing else has covered: the sky, or the dark of a deep shaft.
varying vec3 vDirection;

#ifdef VERTEX

uniform mat4 uToWorld;

void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    vDirection = (uToWorld * gl_Position).xyz;
}

#else

uniform vec3 uColorTop;
uniform vec3 uColorMiddle;
uniform vec3 uSunColor;

void main() {
    vec3 direction = normalize(vDirection);
    float low = Ramp(0.0, 0.24, direction.y);
    vec3 color = mix(uHaze.rgb, uColorMiddle, low * (2.0 - low));
    color = mix(color, uColorTop, Ramp(0.1, 0.7, direction.y));
    float towardsSun = dot(direction, uToSun.xyz);
    float halo = Ramp(0.9, 1.0, towardsSun);
    color = mix(color, uSunColor, max(halo * halo * halo * 0.6, Ramp(0.9975, 0.9981, towardsSun)));
    float dark = max(Ramp(-0.04, -0.08, direction.y), Ramp(-16.0, -30.0, uEye.y));
    oColor = vec4(mix(color, uCave.rgb, dark), 1.0);
}

#endif
