#pragma once

#include <memory>

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

namespace Platform {

/// Expires with a GL context, whose objects need no deleting from then on.
using ContextLife = std::weak_ptr<const void>;

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class GlName {
public:
    explicit GlName(ContextLife context) : _context(std::move(context)) { Generate(1, &_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() {
        if (!_context.expired()) Delete(1, &_name);
    }

    operator GLuint() const { return _name; }

private:
    ContextLife _context;
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

/// Replaces the contents of a buffer, and leaves it bound.
template <class Range>
void Upload(GLenum target, GLuint buffer, const Range& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds an attribute from the bound array buffer. Bytes are read as 0..1.
inline void SetAttribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(index);
    // GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    glVertexAttribDivisor(index, divisor);
}

inline void SetSwitch(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

/// Sets how the bound texture is sampled.
inline void SetSampling(GLint shrinking, GLint enlarging, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

} // namespace Platform
