#pragma once

#include <string>

#include "engine/render/gl/Objects.h"

namespace gl {

// A shader from assets/shaders. One file holds both stages, and common.glsl goes before it.
class Program {
public:
    // `switches` are words to #define.
    Program(const std::string& name, std::string_view switches);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_program); }

    void Use() const { glUseProgram(_program); }

    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Color value) const { Set(name, value.Rgb()); }
    void Set(const char* name, const Mat4& value) const {
        glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(_program, name); }

    GLuint _program;
};

}  // namespace gl
