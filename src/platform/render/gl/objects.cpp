/*
 * Wraps shader programs, vertex inputs and camera framebuffers of OpenGL ES. A `Program` is
 * compiled stage by stage and linked, then takes uniforms by name, with locations looked up once
 * and remembered. A `Target` is drawn into after `Bind`, and `ResolveInto` then copies its colour
 * into a plain texture. A failure to compile, link or complete the framebuffer throws from the
 * constructor.
 */
#include "platform/render/gl/objects.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/errors.h"

namespace Varkel::Gl {
namespace {

constexpr std::string_view kPreamble = R"(#version 310 es
precision highp float;
precision highp int;
precision highp image2D;
precision highp sampler2DShadow;
#line 1
)";

template <class GetLog>
std::string LogOf(GLuint object, GetLog getLog) {
    // Longer logs are cut to 2047 characters and a terminator.
    char text[2048] = "";
    getLog(object, sizeof text, nullptr, text);
    return text;
}

}  // namespace

// GL records the buffer bound to `GL_ARRAY_BUFFER` at this moment along with the input, so bind
// the buffer before the call.
void VertexArray::Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool normalized) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Once the delegated constructor has finished, the destructor runs even if `Attach` or `Link`
// throws, so the GL program is freed.
Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) : Program() {
    Attach(GL_VERTEX_SHADER, name, vertexSource);
    Attach(GL_FRAGMENT_SHADER, name, fragmentSource);
    Link(name);
}

Program::Program(std::string_view name, std::string_view computeSource) : Program() {
    Attach(GL_COMPUTE_SHADER, name, computeSource);
    Link(name);
}

void Program::Attach(GLenum stage, std::string_view name, std::string_view source) {
    const std::string text = std::string(kPreamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.

    // Checked after the deletion so that a throw does not leak the shader. Being attached, it can
    // still be asked for its status and log.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Error(fmt::format("{} does not compile: {}", name, LogOf(shader, glGetShaderInfoLog)));
}

void Program::Link(std::string_view name) {
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) throw Error(fmt::format("{} does not link: {}", name, LogOf(_name, glGetProgramInfoLog)));
}

GLint Program::Locate(std::string_view uniform) const {
    // A result of -1 is remembered too, so an unused uniform costs one GL query. Locations hold
    // until a relink, and linking happens only in the constructors.
    if (const auto known = _locations.find(uniform); known != _locations.end()) return known->second;
    const std::string name(uniform);
    return _locations[name] = glGetUniformLocation(_name, name.c_str());
}

// `glProgramUniform` names its program, so none of these setters needs `Use` first or changes what
// is in use.
void Program::Set(std::string_view uniform, int value) const {
    glProgramUniform1i(_name, Locate(uniform), value);
}

void Program::Set(std::string_view uniform, float value) const {
    glProgramUniform1f(_name, Locate(uniform), value);
}

void Program::Set(std::string_view uniform, Vector2 value) const {
    glProgramUniform2fv(_name, Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vector3 value) const {
    glProgramUniform3fv(_name, Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vector4 value) const {
    glProgramUniform4fv(_name, Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Matrix4& value) const {
    glProgramUniformMatrix4fv(_name, Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vector4> values) const {
    glProgramUniform4fv(_name, Locate(uniform), static_cast<GLsizei>(values.size()), &values.data()->x);
}

Target::Target(Vector2Int size, int samples) : _size(size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // 0 means no multisampling. Asking for 1 gives 0, and asking for 8 where the driver allows 4
    // gives 4.
    samples = samples > 1 ? std::min(samples, mostSamples) : 0;

    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Name());
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error(fmt::format("The graphics driver cannot draw {} x {} pixels.", size.x, size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Name());
    glViewport(0, 0, _size.x, _size.y);
}

// From a multisampled source GL resolves only between equal rectangles and equal formats, so
// `texture` must be `GL_RGBA8` like `_color`. The draw binding stays on `_resolved`: call `Bind`
// before drawing into the target again.
void Target::ResolveInto(GLuint texture) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Name());
}

}  // namespace Varkel::Gl
