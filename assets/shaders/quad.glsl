// Rounded boxes, glyphs, pictures and stars. Colours have their alpha multiplied in.
varying vec2 vUv;
varying vec4 vFill;
flat varying vec4 vShape;
flat varying vec4 vEdge;
flat varying vec2 vModeAndBlur;

#ifdef VERTEX

layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aFill;
layout(location = 4) in vec4 aEdge;
layout(location = 5) in vec2 aModeAndBlur;
uniform mat4 uProjection;

void main() {
    vUv = aUv;
    vFill = aFill;
    vShape = aShape;
    vEdge = aEdge;
    vModeAndBlur = aModeAndBlur;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uMain;
uniform sampler2D uSecond;

// The shape is the half size, the corners' radius and the border's width.
vec4 Box(float pixel) {
    vec2 corner = abs(vUv) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    float blur = max(vModeAndBlur.y, pixel * 0.7);
    vec4 color = vShape.w > 0.0 ? mix(vFill, vEdge, Ramp(-blur, blur, outside + vShape.w)) : vFill;
    return color * (1.0 - smoothstep(-blur, blur, outside));
}

// The shape is the distance that counts as the glyph's edge.
vec4 Glyph(float pixel) {
    // A texel of the 2048 atlas changes the stored distance by a twentieth.
    float blur = pixel * 2048.0 / 20.0 * 0.6;
    return vFill * Ramp(vShape.x - blur, vShape.x + blur, textureLod(uMain, vUv, 0.0).r);
}

vec4 Star() {
    vec2 root = sqrt(abs(vUv));
    float glow = max(1.0 - length(vUv), 0.0);
    return vFill * vec4(1.0, 1.0, 1.0, 0.6) * min(Ramp(1.0, 0.85, root.x + root.y) + glow * glow * 0.5, 1.0);
}

void main() {
    vec2 alongX = dFdx(vUv);
    vec2 alongY = dFdy(vUv);
    float pixel = sqrt((dot(alongX, alongX) + dot(alongY, alongY)) * 0.5);
    float mode = vModeAndBlur.x;
    if (mode < 0.5) {
        oColor = Box(pixel);
    } else if (mode < 1.5) {
        oColor = Glyph(pixel);
    } else if (mode < 2.5) {
        oColor = vFill * textureGrad(uSecond, vUv, alongX, alongY);
    } else {
        oColor = Star();
    }
}

#endif
