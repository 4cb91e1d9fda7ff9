/*
 * Mirrors meshes, textures and cubemaps on the graphics processor, draws, and reads pixels back.
 * The copies hang on the assets themselves. Those of textures and meshes are refreshed on use when
 * a version number differs, while a cubemap is filled just once. `DrawMesh` binds the mesh's
 * vertex array, uploads if needed, then draws through `DrawElements`. The upload helpers act on
 * whatever texture or vertex array their caller has bound, so binding comes first.
 */
#include "platform/render/gl/device.h"

#include <algorithm>
#include <bit>

#include "platform/base/log.h"
#include "platform/render/cubemap.h"
#include "platform/render/mesh.h"

namespace Varkel::Gl {
namespace {

// The caller has bound the copy's vertex array, which records the index buffer and the inputs set
// here. `starts` relies on `Triangles` joining the sub-meshes in order: sizes 6 and 9 give 0, 6,
// 15. After an error it holds just the 0, so `DrawMesh` finds no range to draw.
void UploadMesh(const Mesh& mesh, MeshCopy& copy) {
    const std::vector<int> indices = mesh.Triangles();
    copy.starts = {0};
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= mesh.VertexCount(); })) {
        Log::Error("A triangle of the mesh \"{}\" names a vertex that it does not have.", mesh.Name());
        return;
    }
    for (const std::vector<int>& subMesh : mesh.subMeshes) {
        copy.starts.push_back(copy.starts.back() + static_cast<int>(subMesh.size()));
    }
    copy.indices.Upload(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    std::vector<MeshVertex> vertices;
    AppendVertices(mesh, vertices);
    copy.vertices.Upload(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
    DescribeMeshVertices();
}

void Allocate(const Texture& texture) {
    const auto longest = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    // A full chain halves the longer side down to 1: 256 needs 9 levels, and so does 300.
    const int levels = texture.mipmaps ? static_cast<int>(std::bit_width(longest)) : 1;
    const TextureFormat format = texture.Format();
    const GLenum storage = format == TextureFormat::Alpha8      ? GL_R8
                           : format == TextureFormat::RgbaFloat ? GL_RGBA32F
                                                                : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, levels, storage, texture.Width(), texture.Height());
    if (format != TextureFormat::Alpha8) return;
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void UploadTexture(const Texture& texture) {
    // Not every graphics processor can filter floats.
    const bool smooth = texture.filter != FilterMode::Point && texture.Format() != TextureFormat::RgbaFloat;
    const GLint magnify = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth && texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (texture.Bytes().empty()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(),
                    texture.Format() == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.Bytes().data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void AppendVertices(const Mesh& mesh, std::vector<MeshVertex>& vertices) {
    const size_t first = vertices.size();
    vertices.resize(first + mesh.vertices.size());
    const std::span<MeshVertex> added = std::span(vertices).subspan(first);
    // Stops at the shorter of the two, so a channel with too few entries leaves defaults in the
    // rest, and one with too many writes nothing past the end.
    const auto fill = [&](const auto& channel, auto assign) {
        for (size_t i = 0; i < std::min(channel.size(), added.size()); ++i) assign(added[i], channel[i]);
    };
    fill(mesh.vertices, [](MeshVertex& vertex, Vector3 position) { vertex.position = position; });
    fill(mesh.normals, [](MeshVertex& vertex, Vector3 normal) { vertex.normal = normal; });
    fill(mesh.uvs, [](MeshVertex& vertex, Vector2 uv) { vertex.uv = uv; });
    fill(mesh.colors, [](MeshVertex& vertex, Color color) { vertex.color = ToColor32(color); });
    fill(mesh.boneWeights, [&](MeshVertex& vertex, const BoneWeight& weight) {
        // A bone that the mesh lacks is replaced by bone 0, and its weight is kept.
        for (int i = 0; i < 4; ++i)
            vertex.bones[i] = static_cast<uint8_t>(mesh.HasBone(weight.bones[i]) ? weight.bones[i] : 0);
        vertex.weights = weight.weights;
    });
}

void DescribeMeshVertices() {
    constexpr size_t kStride = sizeof(MeshVertex);
    VertexArray::Attribute(kPosition, 3, GL_FLOAT, kStride, offsetof(MeshVertex, position));
    VertexArray::Attribute(kNormal, 3, GL_FLOAT, kStride, offsetof(MeshVertex, normal));
    VertexArray::Attribute(kUv, 2, GL_FLOAT, kStride, offsetof(MeshVertex, uv));
    VertexArray::Attribute(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, color));
    // These are indexes, so 3 must arrive as 3 and not as 3/255.
    VertexArray::Attribute(kBones, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, bones), /*normalized=*/false);
    VertexArray::Attribute(kWeights, 4, GL_FLOAT, kStride, offsetof(MeshVertex, weights));
}

Device::Device() {
    // Rows are tightly packed. With GL's default of 4, an `Alpha8` row of 5 pixels would be read
    // as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Color32 white = ToColor32(kWhite);
    glBindTexture(GL_TEXTURE_2D, _white.Name());
    // One pixel is a complete mipmap chain, so the default filter can sample it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

void Device::Bind(const Texture* texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) {
        CopyOf(*texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, _white.Name());
    }
}

TextureCopy& Device::CopyOf(const Texture& texture) {
    std::shared_ptr<TextureCopy>& copy = texture._copy;
    // Storage from `glTexStorage2D` cannot change its size, so a resized texture gets a whole new
    // copy. That also lets go of `target`, which was made for the old one.
    const bool isNew = !copy || copy->size != texture.Size();
    if (isNew) copy = std::make_shared<TextureCopy>();
    glBindTexture(GL_TEXTURE_2D, copy->texture.Name());
    if (isNew) Allocate(texture);
    if (isNew || copy->version != texture._version) UploadTexture(texture);
    copy->size = texture.Size();
    copy->version = texture._version;
    return *copy;
}

void Device::BindCubemap(const Cubemap& cubemap, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool isNew = !cubemap._cube;
    if (isNew) cubemap._cube = std::make_shared<TextureName>();
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubemap._cube->Name());
    if (!isNew) return;
    // The default filter wants mipmaps; with level 0 alone the cube would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (int side = 0; side < Cubemap::kFaces; ++side) {
        const Bitmap face = cubemap.Face(side);
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + side, 0, GL_RGBA8, face.width, face.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, face.pixels.data());
    }
}

Bitmap Device::Read(const Texture& texture) {
    return Read(CopyOf(texture).texture.Name(), texture.Size(), texture.Format() == TextureFormat::RgbaFloat);
}

Bitmap Device::Read(GLuint texture, Vector2Int size, bool isFloat) {
    // Deleted on return, which puts the read binding back to the default framebuffer, not to what
    // was bound before.
    const Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bitmap bitmap(size.x, size.y);
    if (isFloat) {
        std::vector<Color> colors(bitmap.pixels.size());
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, colors.data());
        std::ranges::transform(colors, bitmap.pixels.begin(), ToColor32);
    } else {
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    return bitmap;
}

void Device::DrawElements(int indexCount, int firstIndex) {
    if (indexCount == 0) return;
    // GL wants the offset in bytes: index 6 begins at 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++drawCalls;
    triangles += indexCount / 3;
}

void Device::DrawMesh(const Mesh& mesh, int subMesh, int count) {
    if (!mesh._copy) mesh._copy = std::make_shared<MeshCopy>();
    MeshCopy& copy = *mesh._copy;
    copy.layout.Bind();
    // The new version is stored even if the upload fails, so a faulty mesh is reported once per
    // version and not at each draw.
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version()) UploadMesh(mesh, copy);
    // With `starts` 0, 6, 15, sub-mesh 1 draws 9 indices from 6 on. Two sub-meshes from there
    // would need entry 3, which does not exist, so nothing is drawn.
    if (subMesh + count >= std::ssize(copy.starts)) return;
    DrawElements(copy.starts[subMesh + count] - copy.starts[subMesh], copy.starts[subMesh]);
}

void Device::DrawOneTriangle() {
    // An array without enabled inputs, so that those of the last mesh play no part.
    _noInputs.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    ++triangles;
}

}  // namespace Varkel::Gl
