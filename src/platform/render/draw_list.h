#pragma once

#include <bit>
#include <functional>
#include <span>

#include "platform/render/material.h"
#include "platform/render/view.h"

namespace Varkel {

class Mesh;

inline uint32_t PackColor(Color color) {
    return std::bit_cast<uint32_t>(ToColor32(color));
}

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    /// See `PackColor`.
    uint32_t color = 0xFFFFFFFF;
};

/// How sprite masks affect a sprite. `Mask` is for the masks themselves.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask, Mask };

/// Unlit triangles that are made anew each frame and seen from both sides.
struct Batch {
    std::span<const BatchVertex> vertices;
    std::span<const uint32_t> indices;
    /// Null for the material's, or plain white.
    const Texture* texture = nullptr;
    /// If given, its colour, tiling and depth test apply, and its blend mode unless that is `Auto`.
    const Material* material = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    /// From the vertices' space to the world.
    Matrix4 transform{1};
    /// Transparent things are drawn by rising order, then from far to near by this point (else the first vertex).
    int sortingOrder = 0;
    std::optional<Vector3> sortPoint;
    MaskInteraction mask = MaskInteraction::None;
};

/// One sub-mesh in one place.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const MaterialPropertyBlock* properties = nullptr;
    Color tint = kWhite;
    Matrix4 transform{1};
    /// From `DrawList::AddBones`. A skinned mesh has no other transform.
    std::optional<int> bones;
    int sortingOrder = 0;
    Vector3 sortPoint = kZero;
    bool receiveShadows = true;
};

/// What one camera will draw. Everything added is copied, and batches that end up next to each other are merged.
class DrawList {
public:
    /// A mesh with more bones is skinned before it is added.
    static constexpr int kMostBones = 48;

    /// What the shader needs to know of a material.
    struct Surface {
        const Material* material = nullptr;
        Shading shading = Shading::Unlit;
        Color color = kWhite;
        Color emission = kBlack;
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        CullMode cull = CullMode::Off;
        bool depthTest = true;
        bool receiveShadows = false;
        MaskInteraction mask = MaskInteraction::None;

        bool operator==(const Surface&) const = default;
    };

    /// A mesh, a run of `indices`, or a callback.
    struct Item {
        Surface surface;
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        /// Relative to the camera, like `vertices` and `boneRows`.
        Matrix4 transform{1};
        std::optional<int> bones;
        int firstIndex = 0;
        int indexCount = 0;
        std::function<void(const View&)> custom;
        /// See `AddJoinable`.
        std::function<void(const View&, std::span<void* const>)> joined;
        const void* joinKind = nullptr;
        void* joinWhat = nullptr;
        int sortingOrder = 0;
        float distance = 0;
        bool isSeen = true;
        bool castsShadow = false;
    };

    /// Empties the list but keeps its memory.
    void Begin(const View& view, bool sortByDepth);
    const View& GetView() const { return _view; }

    void Add(const Batch& batch);
    void Add(const MeshDraw& draw);
    /// Calls `draw` among the transparent things, with blending and the depth test on, and culling and depth writes
    /// off.
    void AddCustom(int sortingOrder, Vector3 sortPoint, std::function<void(const View&)> draw);
    /// The same for things of one `kind` that can be drawn together: where several come one after the other in the
    /// drawing order, the first one's `draw` is called once with all their `what`s, in that order.
    void AddJoinable(int sortingOrder, Vector3 sortPoint, const void* kind, void* what,
                     std::function<void(const View&, std::span<void* const> what)> draw);
    /// Takes each bone's matrix from the mesh's space to one with world axes and the camera at its origin.
    int AddBones(std::span<const Matrix4> skin);

    /// Whether what is added next is in view, and whether it may shade something that is.
    bool isSeen = true;
    bool castsShadow = false;

    std::vector<Item> items;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    /// Three for each bone.
    std::vector<Vector4> boneRows;

private:
    Item& NewItem(int sortingOrder, Vector3 sortPoint);

    View _view;
    bool _sortByDepth = false;
};

/// Something that draws without being a renderer: see `Graphics::AddSource`. Never called without a window.
class DrawSource {
public:
    virtual ~DrawSource() = default;

    /// Once for each camera.
    virtual void DrawWorld(DrawList&) {}
    /// After all cameras, with the screen bound, blending on, and culling and depth off.
    virtual void DrawOverlay(const View&) {}
};

}  // namespace Varkel
