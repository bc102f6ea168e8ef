/*
 * Builds a program from two sources: each stage is compiled and attached, then the whole is
 * linked, and a failure at either step throws GraphicsError with up to 1023 characters of the
 * driver's log.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>

#include "engine/render/graphics_error.h"

namespace gl {

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble)
    : id(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, preamble, vertexSource);
    Attach(GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> problem{};
    glGetProgramInfoLog(id, problem.size(), nullptr, problem.data());
    throw GraphicsError(fmt::format("The graphics driver could not link a shader: {}", problem.data()));
}

void Program::Attach(GLenum stage, std::string_view preamble, std::string_view source) const {
    // GLSL ES accepts the version directive only at the very start, so neither the preamble nor
    // anything else may come before it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", preamble, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(id, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.

    // The shader is marked for deletion but still attached, so its status and its log can still be
    // read here.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> problem{};
    glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
    throw GraphicsError(fmt::format("The graphics driver could not compile a shader: {}", problem.data()));
}

}  // namespace gl
