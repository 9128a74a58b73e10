/*
 * Builds a shader program by compiling one file twice, once per stage, and linking the results.
 * Each stage sees the same text except for the `VERTEX` or `FRAGMENT` define that selects its
 * part. A failure to compile or link throws a `FatalError` with the file and the log, so a
 * constructed program is ready for use.
 */
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"

namespace gl {

namespace {

void Compile(GLuint program, GLenum stage, const std::string& file, std::string_view switches) {
    // The version must come first, and the defines must precede both files so that either can test
    // them.
    std::string source = "#version 300 es\n";
    source += stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    for (const std::string_view word : SplitWords(switches)) {
        source += fmt::format("#define {}\n", word);
    }
    // Restarting the line count makes errors in the log point to lines of the file itself.
    source += Assets::ReadText("shaders/common.glsl") + "\n#line 1\n" + Assets::ReadText(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // An attached shader is only marked here and goes when the program does. Its log must be read
    // before this.
    glDeleteShader(shader);
    if (!isCompiled) {
        throw FatalError(fmt::format("{}: {}", file, Trim(log)));
    }
}

}  // namespace

Program::Program(const std::string& name, std::string_view switches) : _program(glCreateProgram()) {
    const std::string file = "shaders/" + name + ".glsl";
    Compile(_program, GL_VERTEX_SHADER, file, switches);
    Compile(_program, GL_FRAGMENT_SHADER, file, switches);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[1024] = "";
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        throw FatalError(fmt::format("{}: {}", file, Trim(log)));
    }
    // Uniforms are set on the current program, so it must be in use first. It stays in use
    // afterwards.
    Use();
    int slot = 0;
    // The order is that of `Slot`, giving units 0 to 3. A sampler the shader lacks has location
    // -1, which GL ignores.
    for (const char* sampler : {"uMain", "uSecond", "uShade", "uShadow"}) {
        glUniform1i(Find(sampler), slot++);
    }
}

}  // namespace gl
