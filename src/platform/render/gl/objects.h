#pragma once

#include <GLES3/gl31.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace Varkel::Gl {

/// Owns one GL name. One that outlives its context does no harm: without a context GL ignores every call.
template <auto& generate, auto& release>
class Handle {
public:
    Handle() { generate(1, &_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { release(1, &_name); }

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

class Framebuffer : public Handle<glGenFramebuffers, glDeleteFramebuffers> {};
class Renderbuffer : public Handle<glGenRenderbuffers, glDeleteRenderbuffers> {};
class TextureName : public Handle<glGenTextures, glDeleteTextures> {};

class Buffer : public Handle<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds the buffer to `target` and replaces all it holds by `items`, a vector or a span.
    template <class Items>
    void Upload(GLenum target, const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        const auto bytes = std::as_bytes(std::span(items));
        glBindBuffer(target, Name());
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }
};

class VertexArray : public Handle<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Name()); }

    /// Feeds an input of the bound array from the bound buffer. Bytes arrive as fractions unless `normalized` is off.
    static void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset,
                          bool normalized = true);
};

/// Linked shaders. Their sources need no version or precision lines. Throws `Error` with the compiler's message.
class Program {
public:
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    Program(std::string_view name, std::string_view computeSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    GLuint Name() const { return _name; }
    void Use() const { glUseProgram(_name); }

    /// Setting a uniform that the program does not use does nothing.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vector2 value) const;
    void Set(std::string_view uniform, Vector3 value) const;
    void Set(std::string_view uniform, Vector4 value) const;
    void Set(std::string_view uniform, const Matrix4& value) const;
    void Set(std::string_view uniform, std::span<const Vector4> values) const;

    /// -1 for a uniform that the program does not use.
    GLint Locate(std::string_view uniform) const;

private:
    Program() : _name(glCreateProgram()) {}

    void Attach(GLenum stage, std::string_view name, std::string_view source);
    void Link(std::string_view name);

    GLuint _name;
    mutable std::map<std::string, GLint, std::less<>> _locations;
};

/// Where a camera draws: colour, depth and stencil, multisampled.
class Target {
public:
    Target(Vector2Int size, int samples);

    Vector2Int Size() const { return _size; }
    /// Directs drawing to the whole of it.
    void Bind() const;
    /// Averages the samples into `texture`, which has the same size, and leaves that bound for reading.
    void ResolveInto(GLuint texture) const;

private:
    Vector2Int _size;
    Renderbuffer _color, _depth;
    Framebuffer _drawn, _resolved;
};

}  // namespace Varkel::Gl
