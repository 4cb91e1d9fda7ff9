#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/gl/objects.h"

namespace Varkel {
class Cubemap;
class Mesh;
class Texture;
}  // namespace Varkel

namespace Varkel::Gl {

/// The inputs of the scene's vertex shader.
enum Input : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights };

/// A vertex of a mesh as the scene's shader reads it.
struct MeshVertex {
    Vector3 position;
    Vector3 normal = kBack;
    Vector2 uv{0};
    Color32 color{255, 255, 255, 255};
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{1};
};

/// Adds one for each vertex of `mesh`, in its own space; missing channels keep the defaults.
void AppendVertices(const Mesh& mesh, std::vector<MeshVertex>& vertices);
/// Points the inputs of the bound vertex array at the bound buffer, which holds `MeshVertex`es.
void DescribeMeshVertices();

/// A texture's copy on the graphics processor.
struct TextureCopy {
    TextureName texture;
    Vector2Int size{0};
    unsigned version = 0;
    /// Made when a camera first draws into the texture.
    std::unique_ptr<Target> target;
};

/// A mesh's copy on the graphics processor.
struct MeshCopy {
    VertexArray layout;
    Buffer vertices, indices;
    /// Where each sub-mesh's indexes begin, and then where the last one's end.
    std::vector<int> starts;
    unsigned version = 0;
};

/// Keeps the graphics processor's copies of textures and meshes up to date, and counts what is drawn.
class Device {
public:
    Device();

    /// Null is plain white. An `Alpha8` texture samples as (1, 1, 1, alpha).
    void Bind(const Texture* texture, int unit = 0);
    void BindCubemap(const Cubemap& cubemap, int unit);
    /// Binds `texture` to the active unit.
    TextureCopy& CopyOf(const Texture& texture);
    /// What the graphics processor holds of a colour texture.
    Bitmap Read(const Texture& texture);
    Bitmap Read(GLuint texture, Vector2Int size, bool isFloat = false);

    /// Draws triangles of the bound vertex array, whose indexes have 32 bits.
    void DrawElements(int indexCount, int firstIndex = 0);
    /// Draws `count` sub-meshes from `subMesh` on, which lie one after the other, in one call.
    void DrawMesh(const Mesh& mesh, int subMesh, int count = 1);
    /// Draws vertices 0, 1 and 2 with no inputs.
    void DrawOneTriangle();

    /// Since the frame began.
    int drawCalls = 0;
    int triangles = 0;
    /// Of `drawCalls`, those that drew canvases.
    int canvasDrawCalls = 0;

private:
    TextureName _white;
    VertexArray _noInputs;
};

}  // namespace Varkel::Gl
