#include "platform/ui/draw/canvas_shader.h"

#include <GLES3/gl31.h>

#include "platform/render/gl/device.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/ui/draw/canvas_mesh.h"
#include "platform/ui/text/font_library.h"

namespace Varkel {
namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndLocal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec3 style;
uniform mat4 toClip;
out vec4 vUvAndLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec3 vStyle;

void main() {
    vUvAndLocal = uvAndLocal;
    vColor = color;
    vShape = shape;
    vStyle = style;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
in vec4 vUvAndLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec3 vStyle;
out vec4 result;

const float kPicture = 1.0;
const float kGlyph = 2.0;

float DistanceToBox(vec2 point) {
    vec2 beyond = abs(point) - vShape.xy + vShape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
    return vShape.w > 0.0 ? max(outside, -outside - vShape.w) : outside;
}

void main() {
    vec2 uv = vUvAndLocal.xy;
    vec2 local = vUvAndLocal.zw;
    float outside = vStyle.x == kGlyph ? (0.5 - textureLod(glyphs, uv, 0.0).a) * vShape.x - vShape.z
                                       : DistanceToBox(local);
    float pixel = length(vec4(dFdx(local), dFdy(local))) * 0.7071;
    float fade = max(max(0.7 * pixel, vStyle.y), 1e-6);

    // The bias keeps small icons sharp.
    vec4 texel = texture(picture, uv, -0.5);
    vec4 color = vStyle.x == kPicture ? vColor * texel : vColor;
    float grey = mix(dot(color.rgb, vec3(0.3, 0.59, 0.11)), 0.92, 0.45);
    result = vec4(mix(color.rgb, grey * vec3(0.95, 0.99, 1.07), vStyle.z),
                  max(color.a, 0.0) * (1.0 - smoothstep(-fade, fade, outside)));
}
)";

void BindAttribute(GLuint location, int floats, size_t offset) {
    Gl::VertexArray::Attribute(location, floats, GL_FLOAT, sizeof(CanvasVertex), offset);
}

}  // namespace

struct CanvasShader::Resources {
    Gl::Program program{"canvas", kVertexSource, kFragmentSource};
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
};

CanvasShader::CanvasShader() : _resources(std::make_unique<Resources>()) {
    _resources->layout.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _resources->vertices.Name());
    BindAttribute(0, 3, offsetof(CanvasVertex, position));
    BindAttribute(1, 4, offsetof(CanvasVertex, uv));
    BindAttribute(2, 4, offsetof(CanvasVertex, color));
    BindAttribute(3, 4, offsetof(CanvasVertex, shape));
    BindAttribute(4, 3, offsetof(CanvasVertex, style));
}

CanvasShader::~CanvasShader() = default;

void CanvasShader::DrawFlat(const CanvasMesh& mesh, const Rect& area) {
    const Vector2 scale = 2.f / area.Size();
    Draw(mesh, Trs(ToVector3(-area.Center() * scale), kIdentity, ToVector3(scale)), false);
}

void CanvasShader::Draw(const CanvasMesh& mesh, const Matrix4& toClip, bool depthTest) {
    if (mesh.Batches().empty()) return;
    Gl::Device& device = *Engine::Get<Graphics>().GetDevice();
    const int drawnBefore = device.drawCalls;

    _resources->program.Use();
    _resources->program.Set("toClip", toClip);
    _resources->program.Set("picture", 0);
    _resources->program.Set("glyphs", 1);
    device.Bind(&Engine::Get<FontLibrary>().Atlas(), 1);
    _resources->layout.Bind();
    _resources->vertices.Upload(GL_ARRAY_BUFFER, mesh.Vertices());

    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        depthTest&& batch.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        device.Bind(batch.picture, 0);
        _resources->indices.Upload(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
        device.DrawElements(int(batch.indices.size()), 0);
    }
    device.canvasDrawCalls += device.drawCalls - drawnBefore;
}

}  // namespace Varkel
