/*
 * Draws canvas meshes with one program that handles boxes, pictures and glyphs. The constructor
 * fixes the vertex layout and the texture units; `DrawFlat` and `DrawInWorld` then supply a matrix
 * to `Draw`. That uploads the vertices once and, for each batch, sets the depth test, binds the
 * pictures and issues one call. Batches go out in the mesh's order, which keeps later shapes on
 * top.
 */
#include "platform/ui/draw/canvas_shader.h"

#include <GLES3/gl31.h>
#include <fmt/core.h>

#include <string>

#include "platform/render/gl/device.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/ui/draw/canvas_mesh.h"
#include "platform/ui/text/font_library.h"

namespace Varkel {
namespace {

/// The pictures take the units before it.
constexpr int kGlyphUnit = CanvasMesh::kPictureSlots;

// Shape, style and slot are flat, so they reach the pixels without interpolation and can be
// compared exactly.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndLocal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec3 style;
layout(location = 5) in float slot;
uniform mat4 toClip;
out vec4 vUvAndLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec3 vStyle;
flat out int vSlot;

void main() {
    vUvAndLocal = uvAndLocal;
    vColor = color;
    vShape = shape;
    vStyle = style;
    vSlot = int(slot);
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// Turns a signed distance to the shape's edge, negative inside, into alpha. With half size 50 by
// 20 and radius 5, the point (52, 0) gives `beyond` (7, -15) and a distance of 7 - 5 = 2. A ring
// of 3 keeps distances from -3 to 0: at -5 the other term is 5 - 3 = 2, which is outside. `pixel`
// is a screen pixel in local units, so an edge without softness fades over 0.7 pixels to either
// side. The floor of 1e-6 keeps the two ends of `smoothstep` apart.
constexpr const char* kFragmentSource = R"(
uniform sampler2D pictures[PICTURE_SLOTS];
uniform sampler2D glyphs;
in vec4 vUvAndLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec3 vStyle;
flat in int vSlot;
out vec4 result;

const float kPicture = 1.0;
const float kGlyph = 2.0;

vec4 Picture(vec2 uv) {
    vec4 texel = vec4(1.0);
    // The bias keeps small icons sharp.
    PICK_PICTURE
    return texel;
}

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

    vec4 color = vStyle.x == kPicture ? vColor * Picture(uv) : vColor;
    float grey = mix(dot(color.rgb, vec3(0.3, 0.59, 0.11)), 0.92, 0.45);
    result = vec4(mix(color.rgb, grey * vec3(0.95, 0.99, 1.07), vStyle.z),
                  max(color.a, 0.0) * (1.0 - smoothstep(-fade, fade, outside)));
}
)";

/// The fragment program, with a picture lookup for each slot: an array of samplers takes only constant indexes.
std::string FragmentSource() {
    std::string pick;
    for (size_t slot = 0; slot < CanvasMesh::kPictureSlots; ++slot)
        pick += fmt::format("if (vSlot == {0}) texel = texture(pictures[{0}], uv, -0.5);\n    ", slot);
    std::string source = kFragmentSource;
    source.replace(source.find("PICK_PICTURE"), std::string_view("PICK_PICTURE").size(), pick);
    source.replace(source.find("PICTURE_SLOTS"), std::string_view("PICTURE_SLOTS").size(),
                   std::to_string(CanvasMesh::kPictureSlots));
    return source;
}

void BindAttribute(GLuint location, int floats, size_t offset) {
    Gl::VertexArray::Attribute(location, floats, GL_FLOAT, sizeof(CanvasVertex), offset);
}

}  // namespace

struct CanvasShader::Resources {
    Gl::Program program{"canvas", kVertexSource, FragmentSource()};
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
};

CanvasShader::CanvasShader() : _resources(std::make_unique<Resources>()) {
    _resources->layout.Bind();
    // Attribute pointers record the array buffer that is bound at the time, so this comes before
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, _resources->vertices.Name());
    BindAttribute(0, 3, offsetof(CanvasVertex, position));
    // Four floats take in `uv` and `local` together, so the two must stay next to each other in
    // `CanvasVertex`.
    BindAttribute(1, 4, offsetof(CanvasVertex, uv));
    BindAttribute(2, 4, offsetof(CanvasVertex, color));
    BindAttribute(3, 4, offsetof(CanvasVertex, shape));
    BindAttribute(4, 3, offsetof(CanvasVertex, style));
    BindAttribute(5, 1, offsetof(CanvasVertex, slot));
    for (size_t slot = 0; slot < CanvasMesh::kPictureSlots; ++slot)
        _resources->program.Set(fmt::format("pictures[{}]", slot), int(slot));
    _resources->program.Set("glyphs", kGlyphUnit);
}

// Defaulted here, where `Resources` is complete, as `unique_ptr` needs that to delete it.
CanvasShader::~CanvasShader() = default;

void CanvasShader::DrawFlat(const CanvasMesh& mesh, const Rect& area) {
    // For an area from 0 to 1920 the scale is 2 / 1920 and the offset -960 * 2 / 1920 = -1, so x
    // runs from -1 to 1 in clip space.
    const Vector2 scale = 2.f / area.Size();
    Draw(mesh, Trs(ToVector3(-area.Center() * scale), kIdentity, ToVector3(scale)), false);
}

void CanvasShader::Draw(const CanvasMesh& mesh, const Matrix4& toClip, bool depthTest) {
    if (mesh.Batches().empty()) return;
    Gl::Device& device = *Engine::Get<Graphics>().GetDevice();
    const int drawnBefore = device.drawCalls;

    _resources->program.Use();
    _resources->program.Set("toClip", toClip);
    device.Bind(&Engine::Get<FontLibrary>().Atlas(), kGlyphUnit);
    _resources->layout.Bind();
    _resources->vertices.Upload(GL_ARRAY_BUFFER, mesh.Vertices());

    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        depthTest&& batch.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        // The loop below passes over unit 0 when there are no pictures, so it is dealt with here.
        if (batch.pictures.empty()) device.Bind(nullptr, 0);
        for (size_t slot = 0; slot < CanvasMesh::kPictureSlots; ++slot) {
            if (slot < batch.pictures.size()) {
                device.Bind(batch.pictures[slot], int(slot));
            } else if (slot > 0) {
                // No texture at all: cheap to sample, and no slot keeps a picture that may be being drawn into.
                glActiveTexture(GL_TEXTURE0 + GLenum(slot));
                glBindTexture(GL_TEXTURE_2D, 0);
            }
        }
        // The element buffer binding belongs to the vertex array, so `layout` has to be bound by
        // now.
        _resources->indices.Upload(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
        device.DrawElements(int(batch.indices.size()), 0);
    }
    device.canvasDrawCalls += device.drawCalls - drawnBefore;
}

}  // namespace Varkel
