#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/base/math.h"

namespace gl {

// A vertex and a fragment shader, linked. The version line and the precision are put before both sources.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble = "");
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }

    // These set a uniform of the program in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id, name); }
    void Attach(GLenum stage, std::string_view preamble, std::string_view source) const;

    GLuint id;
};

}  // namespace gl
