// Turf over strata over bedrock. LAWN is the short way for ground that is only turf.
varying vec3 vPoint;
#ifndef LAWN
varying vec3 vNormal;
varying vec3 vGround;  // The layer, how open the place is, and how much it is bedrock.
#endif

#ifdef VERTEX

layout(location = 1) in vec4 aNormal;
layout(location = 3) in vec4 aPaint;

void main() {
    vPoint = aPosition;
#ifndef LAWN
    vNormal = aNormal.xyz;
    vGround = vec3(aPaint.r * 255.0, aPaint.g / 0.75, aPaint.b);
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else

uniform sampler2DArray uMain;
uniform float uStrata;
uniform float uRepeatFrom;
uniform float uStripes;

const float TilesPerMetre = 0.5;

// From -1 to 1, with corners like torn paper.
float Zigzag(float along) {
    return abs(fract(along) * 4.0 - 2.0) - 1.0;
}

// The slopes of the turf's texture are taken by the caller, so that it may skip the turf where the
// earth covers it.
vec3 Turf(vec2 slopeX, vec2 slopeY) {
    vec3 color = textureGrad(uMain, vec3(vPoint.xz * TilesPerMetre, 0.0), slopeX, slopeY).rgb;
    float patches = Zigzag(vPoint.x * 0.043 + Zigzag(vPoint.z * 0.05) * 0.2) * Zigzag(vPoint.z * 0.037 + 0.3);
    float stripes = clamp(Zigzag(vPoint.x * 0.25) * 9.0, -1.0, 1.0) * uStripes;
    stripes *= Ramp(30.0, 27.0, max(abs(vPoint.x), abs(vPoint.z)));
    return color * (1.0 + stripes + patches * vec3(0.1, 0.04, 0.0));
}

#ifdef LAWN

void main() {
    vec3 up = vec3(0.0, 1.0, 0.0);
    vec2 shade = TurfShade(vPoint);
    vec3 light = Light(vPoint, up, Sunlit(vPoint, up, shade.x), mix(0.6, 1.0, shade.y));
    vec2 uv = vPoint.xz * TilesPerMetre;
    oColor = vec4(Fog(Turf(dFdx(uv), dFdy(uv)) * light, vPoint), 1.0);
}

#else

vec3 Earth(vec3 normal, float ragged) {
    float layer = floor(vGround.x + 0.5 + ragged * 0.3);
    // Below the last stratum they come round again, as the look's StratumOf says.
    if (layer > uStrata) {
        layer = uRepeatFrom + mod(layer - uStrata - 1.0, uStrata - uRepeatFrom + 1.0);
    }
    layer = vGround.z + ragged * 0.2 > 0.6 ? uStrata + 1.0 : layer;
    vec3 uv = vPoint * TilesPerMetre;
#ifdef ONE_FACE
    // The face of a cube that the ground mostly looks along projects the texture.
    vec3 facing = abs(normal);
    vec2 face = facing.x > max(facing.y, facing.z) ? uv.zy : (facing.y > facing.z ? uv.xz : uv.xy);
    return texture(uMain, vec3(face, layer)).rgb;
#else
    // Each face of a cube projects the texture; they blend over a narrow band to keep stones crisp.
    vec3 weights = max(abs(normal) - 0.42, 0.0);
    weights *= weights;
    weights *= weights;
    vec3 color = texture(uMain, vec3(uv.zy, layer)).rgb * weights.x +
                 texture(uMain, vec3(uv.xz, layer)).rgb * weights.y +
                 texture(uMain, vec3(uv.xy, layer)).rgb * weights.z;
    return color / (weights.x + weights.y + weights.z);
#endif
}

void main() {
    vec3 normal = normalize(vNormal);
    float ragged = Zigzag(vPoint.x * 5.3 + Zigzag(vPoint.z * 1.9) * 0.4) * 0.5 +
                   Zigzag(vPoint.z * 6.1 + Zigzag(vPoint.x * 2.3) * 0.4) * 0.5;
    float belowLip = -0.04 + ragged * 0.02 - vPoint.y;
    // The lip of the turf throws a thin shadow on the earth just under it.
    vec3 color = Earth(normal, ragged) * mix(0.55, 1.0, Ramp(0.0, 0.06, belowLip));
    float cut = Ramp(0.0, 0.004, belowLip);
    vec2 turfUv = vPoint.xz * TilesPerMetre;
    vec2 turfSlopeX = dFdx(turfUv);
    vec2 turfSlopeY = dFdy(turfUv);
    if (cut < 1.0) {
        vec3 turf = Turf(turfSlopeX, turfSlopeY) * mix(1.0, 0.8, Ramp(-0.005, -0.05, vPoint.y));
        color = mix(turf, color, cut);
    }

    // Deep enough down, nothing of the turf's shade is left to look up.
    float sunk = Ramp(-0.1, -2.5, vPoint.y);
    vec2 shade = sunk < 1.0 ? mix(TurfShade(vPoint), vec2(1.0), sunk) : vec2(1.0);
    float sun = Sunlit(vPoint, normal, shade.x) * mix(1.0, 0.7, sunk) * min(vGround.y, 1.0);
    // Some of each triangle's own slope makes the earth look cut, where smooth it would look melted.
    vec3 facet = normalize(cross(dFdy(vPoint), dFdx(vPoint)));
    normal = normalize(mix(normal, facet, 0.8 * Ramp(0.0, 0.05, belowLip)));
    vec3 light = Light(vPoint, normal, sun, mix(0.6, 1.0, shade.y) * vGround.y);
    oColor = vec4(Fog(color * light, vPoint), 1.0);
}

#endif
#endif
