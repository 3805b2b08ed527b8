/*
 * Builds a GL program for one choice of mask and grey filter, and sets its uniforms before
 * drawing. Both choices are made by the preprocessor, so a variant without them does no work for
 * them. Greyed repeats the filter's sum on the CPU, for a colour that does not pass through the
 * shader.
 */
#include "platform/render/gl/sprite_shader.h"

#include <string>

#include "platform/log.h"

namespace {

// Positions are pixels from the bottom left: on a screen 800 wide, x = 400 lands at 0 and x = 800
// at 1.
constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
attribute vec2 position, coordinates;
attribute vec4 color, team;
varying vec2 vCoordinates;
varying vec4 vColor;
varying vec3 vTeam;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vCoordinates = coordinates;
    vColor = color;
    vTeam = team.rgb;
})";

// The mask may be shorter than the colours, hence the stretch: with 2048 rows of colour and 512 of
// mask, row 256 is 0.125 in the one and 0.5 in the other.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define PRECISION highp
#else
#define PRECISION mediump
#endif
precision PRECISION float;
uniform PRECISION sampler2D colours, mask;
uniform float grayScale, maskStretch;
varying vec2 vCoordinates;
varying vec4 vColor;
varying vec3 vTeam;

// Leans to the larger of the two nearest mipmaps, so that a sprite is hardly ever blown up from a smaller one.
const float sharpen = -0.4;

void main() {
    vec4 texel = texture2D(colours, vCoordinates, sharpen);
#if MASKED
    texel.rgb += vTeam * texture2D(mask, vCoordinates * vec2(1.0, maskStretch), sharpen).r;
#endif
    texel *= vColor;
#if GREY
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), grayScale);
#endif
    gl_FragColor = texel;
})";

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as the program has it attached.
    glDeleteShader(shader);
}

}  // namespace

SpriteShader::SpriteShader(bool masked, bool grey) : program_(glCreateProgram()) {
    // The flags print as 0 or 1. The newline that opens the fragment source ends the last define.
    const std::string variant = "#define MASKED " + std::to_string(masked) + "\n#define GREY " + std::to_string(grey);
    Attach(program_, GL_VERTEX_SHADER, kVertexShader);
    Attach(program_, GL_FRAGMENT_SHADER, variant + kFragmentShader);
    // Locations take effect at the next link, so they are bound before it. All variants then share
    // one vertex layout.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kCoordinates, "coordinates");
    glBindAttribLocation(program_, kColor, "color");
    glBindAttribLocation(program_, kTeam, "team");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[1024] = "";
        glGetProgramInfoLog(program_, sizeof reason, nullptr, reason);
        LogError(std::string("The sprite shader does not build: ") + reason);
    }
    glUseProgram(program_);
    // Uniforms go to the program in use. The colours sampler keeps its initial unit 0; without a
    // mask the location is -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program_, "mask"), 1);
    screenSize_ = glGetUniformLocation(program_, "screenSize");
    grayScale_ = glGetUniformLocation(program_, "grayScale");
    maskStretch_ = glGetUniformLocation(program_, "maskStretch");
}

void SpriteShader::Use(Vec2 screenSize, float grayScale, float maskStretch) const {
    glUseProgram(program_);
    glUniform2f(screenSize_, screenSize.x, screenSize.y);
    glUniform1f(grayScale_, grayScale);
    glUniform1f(maskStretch_, maskStretch);
}

// The weights must match those in the fragment shader. Pure red at a scale of 0.5 becomes about
// (0.65, 0.15, 0.15), with its alpha kept.
Color Greyed(Color color, float grayScale) {
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return Lerp(color, {luma, luma, luma, color.a}, grayScale);
}
