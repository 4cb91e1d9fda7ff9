#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/device.h"
#include "platform/render/lighting.h"

namespace Varkel::Gl {

/// Turns one camera's draw list into GL calls: shadow map, opaque things, sky, transparent things.
class ScenePainter {
public:
    static constexpr int kShadowMapSize = 2048;

    explicit ScenePainter(Device& device);

    /// Without `background` the target keeps what earlier cameras drew.
    void Paint(const DrawList& list, const Lighting& lighting, const Target& target, std::optional<Color> background);

    /// The state that drawing callbacks are promised.
    static void PrepareForCallback(bool depthTest);

private:
    using Item = DrawList::Item;

    /// Small meshes that look alike, moved into place here and drawn in one call.
    struct Merge {
        std::vector<const Item*> members;
        unsigned features = 0;
        /// Of the draw uniforms, those after the model's rows.
        std::array<Vector4, 8> look{};
        int firstIndex = 0;
        int indexCount = 0;
    };
    /// What a pass draws next: an item of the list, or a merge of several.
    struct Step {
        const Item* item = nullptr;
        int merge = -1;
    };

    void UploadFrame();
    void Sort();
    void UploadBatches();
    void MergeSmallMeshes();
    std::vector<Step> StepsOf(std::span<const Item* const> items);
    bool IsMergeable(const Item& item) const;
    /// Adds the triangles of `item`'s sub-mesh, in the camera's space, to the merged ones.
    void Place(const Item& item);
    void PaintMerge(const Merge& merge, unsigned features);
    /// Whether `next` is sub-mesh `subMesh` of the same draw as `item`, as the shadow map sees it.
    static bool CastsTheSameShadow(const Item& item, const Item& next, int subMesh);
    void PaintShadows();
    void PaintSky();
    void PaintItems(std::span<const Step> steps);
    void Prepare(const Item& item, unsigned features);
    unsigned FeaturesOf(const DrawList::Surface& surface) const;
    const Program& ProgramFor(unsigned features);

    Device& _device;
    std::map<unsigned, Program> _programs;
    Buffer _frame;
    TextureName _shadowMap;
    Framebuffer _shadowTarget;
    VertexArray _batchLayout;
    Buffer _batchVertices, _batchIndices;
    VertexArray _mergedLayout;
    Buffer _mergedVertexBuffer, _mergedIndexBuffer;

    const DrawList* _list = nullptr;
    const Lighting* _lighting = nullptr;
    std::vector<const Item*> _opaque, _transparent;
    /// The batches' indexes in drawing order, and how many of them have been drawn.
    std::vector<uint32_t> _sortedIndices;
    int _indicesDrawn = 0;
    std::vector<Merge> _merges;
    std::vector<Step> _opaqueSteps, _transparentSteps;
    /// For each item of the list, whether its shadow is drawn in a merge.
    std::vector<bool> _mergedShadows;
    /// One for each cull mode, if there is one.
    std::array<int, 3> _shadowMerges{};
    /// What a run of joinable things is drawn with.
    std::vector<void*> _joined;
    std::vector<MeshVertex> _mergedVertices;
    std::vector<uint32_t> _mergedIndices;
    /// Where each mesh's vertices went, by the transform that placed them.
    std::unordered_map<const Mesh*, std::vector<std::pair<Matrix4, uint32_t>>> _placed;
};

}  // namespace Varkel::Gl
