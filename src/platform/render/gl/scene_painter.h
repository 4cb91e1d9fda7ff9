#pragma once

#include <map>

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

    void UploadFrame();
    void Sort();
    void UploadBatches();
    /// Whether `next` is sub-mesh `subMesh` of the same draw as `item`, as the shadow map sees it.
    static bool CastsTheSameShadow(const Item& item, const Item& next, int subMesh);
    void PaintShadows();
    void PaintSky();
    void PaintItems(std::span<const Item* const> items);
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

    const DrawList* _list = nullptr;
    const Lighting* _lighting = nullptr;
    std::vector<const Item*> _opaque, _transparent;
    /// The batches' indexes in drawing order, and how many of them have been drawn.
    std::vector<uint32_t> _sortedIndices;
    int _indicesDrawn = 0;
};

}  // namespace Varkel::Gl
