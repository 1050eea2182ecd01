#pragma once

#include <map>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/math/quaternion.h"
#include "platform/gl/shaders.h"

namespace Platform {

/// A linked shader. It lasts as long as its context.
class Program {
public:
    /// Throws with the compiler's log.
    Program(const Shaders::Source& source, unsigned switches);

    void Use() const { glUseProgram(_name); }

    /// Names must be literals. One that the shader does not use is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Engine::Vector2& value);
    void Set(const char* name, const Engine::Vector3& value);
    void Set(const char* name, const Engine::Vector4& value);
    void Set(const char* name, const Engine::Matrix4& value);

private:
    GLint Find(const char* name);

    GLuint _name;
    std::map<std::string_view, GLint> _locations;
};

/// Compiles each variant of a shader when it is first used.
class Programs {
public:
    Program& Use(const Shaders::Source& source, unsigned switches = 0);

private:
    std::map<std::pair<const Shaders::Source*, unsigned>, Program> _programs;
};

} // namespace Platform
