// Source text of the engine's built-in shaders and the keys they are cached under.
#include "engine/render/gl_program.h"

namespace engine {

const char* const kShaderPositionTextureColor = "ShaderPositionTextureColor";
const char* const kShaderPositionTextureColorNoMVP = "ShaderPositionTextureColor_noMVP";
// The string contains "Color" although the constant's name does not, so a lookup by literal text
// must use the string's spelling.
const char* const kShaderPositionTextureAlphaTest = "ShaderPositionTextureColorAlphaTest";
const char* const kShaderPositionColor = "ShaderPositionColor";
const char* const kShaderPositionColorLengthTexture = "ShaderPositionColorLengthTexture";

const char* const kEventRendererRecreated = "event_renderer_recreated";

// u_MVPMatrix is used but not declared in this text, so its declaration has to be put in front
// before the shader can compile. The same holds for the other uniforms in these sources.
const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Applies only the projection, so the vertices must already carry their node's transform.
const char* const kPositionTextureColorNoMVPVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Texel and vertex colour are multiplied channel by channel: alpha 0.5 in both gives 0.25.
const char* const kPositionTextureColorFrag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
}
)";

// The test reads the texture's own alpha, before the vertex colour is applied, so fading a node
// does not change which pixels are cut. A texel exactly at the limit is discarded.
const char* const kPositionTextureAlphaTestFrag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    vec4 texColor = texture2D(u_texture0, v_texCoord);
    if (texColor.a <= u_alphaValue) discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* const kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

// The varying must keep the name and type used in the vertex shader, or the two will not link.
const char* const kPositionColorFrag = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

}  // namespace engine
