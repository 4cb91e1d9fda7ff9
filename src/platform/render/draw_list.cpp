/*
 * Gathers what one camera draws into a flat list of items, whose triangles and bones lie in shared
 * arrays. `Begin` stores the view that later calls measure against, so it comes first; the adding
 * methods then make items through `NewItem` and fill in what sets them apart. Geometry is stored
 * relative to the camera. The caller sets `isSeen` and `castsShadow` before adding, and `Begin`
 * does not reset them.
 */
#include "platform/render/draw_list.h"

#include "platform/render/texture.h"

namespace Varkel {
namespace {

DrawList::Surface SurfaceOf(const Material& material, const MaterialPropertyBlock* overrides, Color tint) {
    DrawList::Surface surface{&material,         material.GetShading(),  material.color,
                              material.emission, material.texture.Get(), material.blend,
                              material.cull,     material.depthTest};
    if (overrides) {
        surface.color = overrides->GetColor(kColorProperty, surface.color);
        surface.emission = overrides->GetColor(kEmissionProperty, surface.emission);
        surface.texture = overrides->GetTexture(kMainTextureProperty, material.texture.Get());
    }
    surface.color = surface.color * tint;
    if (surface.shading == Shading::Sprite) surface.cull = CullMode::Off;
    // `Auto` is settled after overrides and tint, since either can lower the alpha: an opaque
    // colour with a tint of alpha 0.5 becomes `Alpha`.
    if (surface.blend == BlendMode::Auto) {
        const bool isOverlaid = surface.shading == Shading::Sprite || surface.shading == Shading::Decal ||
                                surface.shading == Shading::Projector;
        surface.blend = isOverlaid || surface.color.a < 1 ? BlendMode::Alpha : BlendMode::Opaque;
    }
    return surface;
}

}  // namespace

void DrawList::Begin(const View& view, bool sortByDepth) {
    _view = view;
    _sortByDepth = sortByDepth;
    items.clear();
    vertices.clear();
    indices.clear();
    boneRows.clear();
}

DrawList::Item& DrawList::NewItem(int sortingOrder, Vector3 sortPoint) {
    const Vector3 offset = sortPoint - _view.position;
    const float distance = _sortByDepth ? Dot(offset, _view.forward) : Length(offset);
    Item& item = items.emplace_back();
    item.sortingOrder = sortingOrder;
    // NaN compares false with everything, which would leave a sort by distance without a
    // consistent order.
    item.distance = std::isnan(distance) ? 0 : distance;
    return item;
}

void DrawList::Add(const Batch& batch) {
    if (!isSeen || batch.indices.empty() || batch.vertices.empty()) return;
    Item& item = NewItem(batch.sortingOrder,
                         batch.sortPoint.value_or(MultiplyPoint(batch.transform, batch.vertices[0].position)));
    if (batch.material) item.surface = SurfaceOf(*batch.material, nullptr, kWhite);
    // `SurfaceOf` has already turned the material's `Auto` into a fixed mode, so the material
    // itself is asked, and its `Auto` yields to the batch's mode.
    if (!batch.material || batch.material->blend == BlendMode::Auto) item.surface.blend = batch.blend;
    if (batch.texture) item.surface.texture = batch.texture;
    item.surface.shading = Shading::Unlit;
    item.surface.cull = CullMode::Off;
    item.surface.depthTest &= batch.depthTest;
    item.surface.mask = batch.mask;
    item.firstIndex = static_cast<int>(indices.size());
    item.indexCount = static_cast<int>(batch.indices.size());

    // Indices count from the batch's own first vertex. They are shifted before its vertices are
    // appended, while the size is still the right offset: with 100 vertices in the list, index 2
    // becomes 102.
    for (const uint32_t index : batch.indices) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    const Matrix4 transform = _view.Relative(batch.transform);
    for (const BatchVertex& vertex : batch.vertices) {
        vertices.push_back({MultiplyPoint(transform, vertex.position), vertex.uv, vertex.color});
    }
}

void DrawList::Add(const MeshDraw& draw) {
    Item& item = NewItem(draw.sortingOrder, draw.sortPoint);
    item.surface = SurfaceOf(*draw.material, draw.properties, draw.tint);
    item.surface.receiveShadows = draw.receiveShadows;
    item.mesh = draw.mesh;
    item.subMesh = draw.subMesh;
    item.transform = _view.Relative(draw.transform);
    item.bones = draw.bones;
    // Unlike a batch, a mesh out of view is kept, because its shadow may still fall into view.
    item.isSeen = isSeen;
    item.castsShadow = castsShadow && item.surface.blend == BlendMode::Opaque;
}

void DrawList::AddCustom(int sortingOrder, Vector3 sortPoint, std::function<void(const View&)> draw) {
    if (isSeen) NewItem(sortingOrder, sortPoint).custom = std::move(draw);
}

void DrawList::AddJoinable(int sortingOrder, Vector3 sortPoint, const void* kind, void* what,
                           std::function<void(const View&, std::span<void* const>)> draw) {
    if (!isSeen) return;
    Item& item = NewItem(sortingOrder, sortPoint);
    item.joined = std::move(draw);
    item.joinKind = kind;
    item.joinWhat = what;
}

// The result counts rows, not bones: after a first skin of 20 bones the next one starts at 60.
// Transposing makes the rows indexable, and the fourth, 0 0 0 1 for an affine matrix, is dropped.
int DrawList::AddBones(std::span<const Matrix4> skin) {
    const int first = static_cast<int>(boneRows.size());
    for (const Matrix4& bone : skin) {
        const Matrix4 rows = Transpose(bone);
        boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    return first;
}

}  // namespace Varkel
