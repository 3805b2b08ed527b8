// The one shader, compiled in variants so that a batch pays only for what it uses.
#pragma once

#include <GLES2/gl2.h>

#include "platform/geometry.h"

class SpriteShader {
public:
    enum Attribute : GLuint { kPosition, kCoordinates, kColor, kTeam };

    SpriteShader(bool masked, bool grey);  // a failure is logged, and the shader then draws nothing
    SpriteShader(const SpriteShader&) = delete;
    SpriteShader& operator=(const SpriteShader&) = delete;
    ~SpriteShader() { glDeleteProgram(program_); }

    // Colours are read from texture unit 0 and the mask from unit 1. The former is `maskStretch` times as tall.
    void Use(Vec2 screenSize, float grayScale, float maskStretch) const;

private:
    GLuint program_;
    GLint screenSize_, grayScale_, maskStretch_;
};

// What the grey filter makes of a colour.
Color Greyed(Color color, float grayScale);
