// A window onto another camera's view: its picture is laid over the screen, and shows where the
// mesh covers it, over the mesh's own unlit paint.
varying vec3 vPaint;

#ifdef VERTEX

layout(location = 3) in vec4 aPaint;
uniform mat4 uModel;
uniform vec3 uTint;
uniform vec3 uGlow;

void main() {
    vPaint = aPaint.rgb * uTint + uGlow;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uMain;
// One over the width and the height of what is drawn into.
uniform vec3 uPixelSize;
uniform float uViewShare;

void main() {
    vec3 view = texture(uMain, gl_FragCoord.xy * uPixelSize.xy).rgb;
    oColor = vec4(mix(vPaint, view, uViewShare), 1.0);
}

#endif
