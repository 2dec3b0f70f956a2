// Repeats u_terrain along the strip (x) and spans it once across (y). The wrap is made here, not by
// the sampler, so that a picture of any size repeats; the coordinates keep half a texel inside the
// picture, so that the linear filter never blends in its opposite edge.
uniform sampler2D u_terrain;
uniform vec2 u_texSize;

varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec2 halfTexel = 0.5 / max(u_texSize, vec2(1.0));
    vec2 uv = clamp(vec2(fract(v_texCoord.x), v_texCoord.y), halfTexel, 1.0 - halfTexel);
    gl_FragColor = texture2D(u_terrain, uv) * v_color;
}
