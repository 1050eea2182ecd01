/*
 * Builds OpenGL programs from shader text and hands them out by source and switches.
 * `Programs::Use` looks a variant up, compiles and links it on a miss, and makes it current. The
 * `Set` overloads write to whichever program is current, so they must follow `Use` of the same
 * program.
 */
#include "platform/gl/programs.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Platform {
using namespace Engine;
namespace {

/// Throws with the driver's log unless the shader or program has that status.
void Require(GLuint name, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint hasStatus = 0;
    query(name, status, &hasStatus);
    if (hasStatus) return;
    char log[1024] = {};
    readLog(name, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", log));
}

void Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion merely marks the shader while it is attached, so the status query below still works
    // and the shader goes when its program does.
    glDeleteShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

Program::Program(const Shaders::Source& source, unsigned switches) : _name(glCreateProgram()) {
    std::string head = "#version 300 es\nprecision highp float;\n";
    for (size_t bit = 0; bit < std::size(Shaders::SwitchNames); ++bit) {
        // Bit n picks name n: switches of 9, binary 1001, define LIT and TEXTURED.
        if (switches >> bit & 1) head += fmt::format("#define {}\n", Shaders::SwitchNames[bit]);
    }
    Attach(_name, GL_VERTEX_SHADER, head + source.vertex);
    Attach(_name, GL_FRAGMENT_SHADER, head + source.fragment);
    glLinkProgram(_name);
    Require(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

GLint Program::Find(const char* name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // A name the program lacks yields -1, which is cached as well and which glUniform ignores.
    if (isNew) entry->second = glGetUniformLocation(_name, name);
    return entry->second;
}

void Program::Set(const char* name, int value) { glUniform1i(Find(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Find(name), value); }
void Program::Set(const char* name, const Vector2& value) { glUniform2fv(Find(name), 1, &value.x); }
void Program::Set(const char* name, const Vector3& value) { glUniform3fv(Find(name), 1, &value.x); }
void Program::Set(const char* name, const Vector4& value) { glUniform4fv(Find(name), 1, &value.x); }
void Program::Set(const char* name, const Matrix4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

Program& Programs::Use(const Shaders::Source& source, unsigned switches) {
    // The key holds the source's address, not its text. Map nodes stay put, so a returned
    // reference survives later insertions.
    Program& program = _programs.try_emplace({&source, switches}, source, switches).first->second;
    program.Use();
    return program;
}

} // namespace Platform
