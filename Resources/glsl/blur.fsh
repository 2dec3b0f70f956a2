// Blur of a sprite's texture: a tent-weighted average over a square of samples around each pixel.
// sampleNum samples lie on each side of the pixel (at most MAX_STEPS), spread over blurRadius pixels;
// resolution is the texture's size in pixels. A radius or sample count below one draws the texture
// as it is.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

// Loops in GLSL ES need constant bounds; the sample count only shortens them.
const int MAX_STEPS = 8;

void main() {
    if (blurRadius < 1.0 || sampleNum < 1.0) {
        gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
        return;
    }
    float steps = min(floor(sampleNum), float(MAX_STEPS));
    vec2 stride = vec2(blurRadius / steps) / resolution;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -MAX_STEPS; i <= MAX_STEPS; ++i) {
        float dx = abs(float(i));
        if (dx > steps) continue;
        for (int j = -MAX_STEPS; j <= MAX_STEPS; ++j) {
            float dy = abs(float(j));
            if (dy > steps) continue;
            float weight = (steps + 1.0 - dx) * (steps + 1.0 - dy);
            sum += weight * texture2D(u_texture0, v_texCoord + vec2(float(i), float(j)) * stride);
            total += weight;
        }
    }
    gl_FragColor = v_fragmentColor * (sum / total);
}
