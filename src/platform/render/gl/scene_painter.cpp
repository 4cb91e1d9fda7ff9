/*
 * Draws one camera's list: uploads the frame's uniforms, sorts what is seen into an opaque and a
 * transparent pass, gathers small meshes into shared calls, then paints shadows, opaque things,
 * sky and transparent things. Paint stores pointers to the list and lighting for its helpers, and
 * steps and merges point into that list, so it must stay unchanged until Paint returns. A
 * surface's features choose its shader program, built on first use and kept. Both passes read
 * batches from one index buffer through a running count, so painting must follow the order in
 * which the indexes were uploaded.
 */
#include "platform/render/gl/scene_painter.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/render/cubemap.h"
#include "platform/render/gl/scene_shaders.h"
#include "platform/render/mesh.h"

namespace Varkel::Gl {
namespace {

// Each bit sits at the position of its name in `kFeatureNames`, and ProgramFor turns set bits into
// definitions for the shaders. `kLit | kOpaque` is 4 + 256 = 260, which defines LIT and OPAQUE. A
// new bit needs its name at the same position.
enum Feature : unsigned {
    kSkinned = 1 << 0,
    kDepthOnly = 1 << 1,
    kLit = 1 << 2,
    kBasic = 1 << 3,
    kTextured = 1 << 4,
    kTiles = 1 << 5,
    kDecal = 1 << 6,
    kCutout = 1 << 7,
    kOpaque = 1 << 8,
    kHardShadows = 1 << 9,
    kSoftShadows = 1 << 10,
    kLamps = 1 << 11,
    kSky = 1 << 12,
};
constexpr std::string_view kFeatureNames[] = {"SKINNED",      "DEPTH_ONLY", "LIT",    "BASIC",  "TEXTURED",
                                              "TILES",        "DECAL",      "CUTOUT", "OPAQUE", "HARD_SHADOWS",
                                              "SOFT_SHADOWS", "LAMPS",      "SKY"};

// The values are the sampler bindings written in the shaders: 0 for the main texture, 1 for the
// shadow map, 2 and 3 for the two skies.
enum TextureUnit { kMainUnit, kShadowUnit, kSkyUnit, kNextSkyUnit };

constexpr float kShadowLiftInTexels = 1.5f;
constexpr float kMaskCutoff = 0.5f;
/// A mesh with more vertices is drawn by itself: moving it into place here would cost more than the call it saves.
constexpr int kMostMergedVertices = 2048;

// Must match the std140 block `Frame` in `kCommon` member by member. It holds nothing but
// four-float vectors and 4x4 matrices, so no padding comes between them; single numbers travel in
// spare fourth components. A lamp takes three vectors.
struct FrameUniforms {
    Matrix4 viewProjection, clipToWorld, sunProjection;
    Vector4 toSun, sunLight, skyLight, groundLight, skyTop, skyHorizon, skyBottom;
    std::array<Vector4, 3 * Lighting::kMostLamps> lamps;
};

// Indexes into the shader's `draw` array of 11 vectors. The model's rows fill 0 to 2, so `kTint`
// starts at 3. The 8 vectors from there on come from the surface and the eye, not from the
// transform, and are what merges compare.
enum DrawUniform {
    kModelRows,
    kTint = 3,
    kEmission,
    kTiling,
    kFinish,
    kTileColor,
    kSideColor,
    kMapU,
    kMapV,
    kDrawUniforms
};
using DrawUniforms = std::array<Vector4, kDrawUniforms>;
constexpr int kLookUniforms = kDrawUniforms - kTint;

void Enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// Blended things leave depth unwritten, so they do not hide what is drawn behind them later. The
// depth mask also governs glClear, which cannot clear depth while it is off. Coverage of 0.5 laid
// over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
void SetBlend(BlendMode mode) {
    Enable(GL_BLEND, mode != BlendMode::Opaque);
    glDepthMask(mode == BlendMode::Opaque);
    // Alpha accumulates as coverage, so that a render texture can be laid over a menu.
    glBlendFuncSeparate(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// A mask writes 1 to the stencil and no colour; later surfaces draw where that bit is set, or
// where it is not. GL_REPLACE is the action for a passed depth test, so hidden parts of a mask
// mark nothing.
void SetMask(MaskInteraction mask) {
    const bool writes = mask == MaskInteraction::Mask;
    Enable(GL_STENCIL_TEST, mask != MaskInteraction::None);
    glColorMask(!writes, !writes, !writes, !writes);
    glStencilFunc(writes ? GL_ALWAYS : mask == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

void SetCull(CullMode mode) {
    Enable(GL_CULL_FACE, mode != CullMode::Off);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
}

bool IsDecal(Shading shading) {
    return shading == Shading::Decal || shading == Shading::Projector;
}

// Builds two planes whose dot products with a camera-relative position give the decal's
// coordinates, -0.5 to 0.5 across its size. With a unit `_Right` and a size of 4, a point 1 to the
// right of the middle maps to 0.25; a projector doubles the size to 8, so the same point maps to
// 0.125.
void MapDecal(const Material& material, Vector3 eye, DrawUniforms& uniforms) {
    const float spans = material.GetShading() == Shading::Projector ? 2 : 1;
    const Vector4 size = material.GetVector("_Size") * spans;
    if (size.x <= 0 || size.y <= 0) return;  // Axes of zero face nothing.
    const Vector3 middle = Vector3(material.GetVector("_CurrentLocation")) - eye;
    const Vector3 u = Vector3(material.GetVector("_Right")) / size.x, v = Vector3(material.GetVector("_Up")) / size.y;
    uniforms[kMapU] = {u, -Dot(u, middle)};
    uniforms[kMapV] = {v, -Dot(v, middle)};
}

// Fills everything but the model's rows, which Prepare adds. StepsOf compares these same values to
// find surfaces that look alike. Without a material there is no emission, finish or mapping, and
// tiling stays at one with no offset.
DrawUniforms UniformsOf(const DrawList::Surface& surface, Vector3 eye) {
    DrawUniforms uniforms{};
    uniforms[kTint] = surface.color.ToVector4();
    uniforms[kTiling] = {1, 1, 0, 0};
    if (const Material* material = surface.material) {
        // Squared because the shader adds emission in linear light, before it takes the root.
        const Vector3 emission(surface.emission.ToVector4());
        uniforms[kEmission] = {emission * emission * material->glow, material->cutoff};
        uniforms[kTiling] = {material->tiling, material->offset};
        uniforms[kFinish] = {material->gloss * 2, material->rim * 2, 0, 0};
        uniforms[kTileColor] = material->tileColor.ToVector4();
        uniforms[kSideColor] = material->sideColor.ToVector4();
        if (IsDecal(surface.shading)) {
            MapDecal(*material, eye, uniforms);
        } else if (const float tile = material->tileSize; tile > 0) {
            // The checks repeat every two tiles, so whole pairs can be dropped from the eye's
            // position, which keeps the numbers small far from the origin. With tiles of 2 and the
            // eye at 1001 the remainder by 4 is 1, giving an offset of 0.5 instead of 500.5: the
            // same pattern.
            uniforms[kMapU] = Vector4(1, 0, 0, Repeat(eye.x, 2 * tile)) / tile;
            uniforms[kMapV] = Vector4(0, 0, 1, Repeat(eye.z, 2 * tile)) / tile;
        }
    }
    // Replaces any cutoff of the material, and goes with the `kCutout` that FeaturesOf gives every
    // mask. Discarded fragments do not reach the stencil, so the mask takes the shape of its
    // picture.
    if (surface.mask == MaskInteraction::Mask) uniforms[kEmission].w = kMaskCutoff;
    return uniforms;
}

}  // namespace

ScenePainter::ScenePainter(Device& device) : _device(device) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader's sampler2DShadow needs this: a lookup returns the outcome of a depth comparison
    // instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Name(), 0);

    // Attributes are recorded in the bound vertex array together with the buffer bound at that
    // moment, so both are bound before the attributes are described.
    _batchLayout.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _batchVertices.Name());
    VertexArray::Attribute(kPosition, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
    VertexArray::Attribute(kUv, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    VertexArray::Attribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));

    _mergedLayout.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _mergedVertexBuffer.Name());
    DescribeMeshVertices();
}

// Alpha blending also turns depth writes off here. A caller that goes on to clear or write depth
// must call SetBlend with Opaque first, as Paint does.
void ScenePainter::PrepareForCallback(bool depthTest) {
    SetBlend(BlendMode::Alpha);
    SetCull(CullMode::Off);
    SetMask(MaskInteraction::None);
    Enable(GL_DEPTH_TEST, depthTest);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0);
}

void ScenePainter::Paint(const DrawList& list, const Lighting& lighting, const Target& target,
                         std::optional<Color> background) {
    _list = &list;
    _lighting = &lighting;
    // The order matters: batches and merges are built from the sorted passes, and merging also
    // reads the lighting to work out features.
    UploadFrame();
    Sort();
    UploadBatches();
    MergeSmallMeshes();

    PrepareForCallback(/*depthTest=*/true);
    // Turns depth writes back on; without this neither the shadow map's clear nor the target's
    // would reset depth.
    SetBlend(BlendMode::Opaque);
    if (lighting.shadows) PaintShadows();

    // Comes after the shadows, which leave their own framebuffer bound.
    target.Bind();
    if (background) glClearColor(background->r, background->g, background->b, background->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
    PaintItems(_opaqueSteps);
    // Drawn at the far plane after the opaque things, the sky is shaded just where they left the
    // depth clear, and transparent things can then blend over it.
    if (lighting.sky) PaintSky();
    PaintItems(_transparentSteps);
    PrepareForCallback(/*depthTest=*/false);
}

void ScenePainter::UploadFrame() {
    const View& view = _list->GetView();
    const Lighting& lighting = *_lighting;
    // The rest starts at zero, and the shaders rely on it: an unused lamp adds no light, and
    // without a sky the fog's growth is 0, so no fog is mixed in.
    FrameUniforms frame{view.viewProjection, Inverse(view.viewProjection)};
    frame.toSun = {-lighting.sunDirection, 0};
    frame.sunLight = {lighting.sunLight, 1.f / kShadowMapSize};
    frame.skyLight = {lighting.skyLight, 0};
    frame.groundLight = {lighting.groundLight, 0};
    if (lighting.shadows) {
        frame.sunProjection = lighting.shadows->view.viewProjection;
        // The vertex shader moves a point this far along its normal before the shadow lookup, so
        // that a surface does not shade itself. A texel of 0.02 gives a lift of 0.03.
        frame.toSun.w = lighting.shadows->texel * kShadowLiftInTexels;
    }
    if (lighting.sky) {
        // Reads both skies, so whoever sets `sky` must set `nextSky` as well.
        const auto mixed = [&](Color Cubemap::*stop, float fourth) {
            return Lerp(lighting.sky->*stop, lighting.nextSky->*stop, lighting.skyMix).WithAlpha(fourth).ToVector4();
        };
        frame.skyTop = mixed(&Cubemap::top, lighting.fogStart);
        // Fog from 50 to 250 grows by 1 / 200 = 0.005 per unit, so at a distance of 150 it covers
        // (150 - 50) * 0.005 = half. The lower bound avoids dividing by zero when start and end
        // meet.
        frame.skyHorizon = mixed(&Cubemap::horizon, 1 / std::max(lighting.fogEnd - lighting.fogStart, kTinyLength));
        frame.skyBottom = mixed(&Cubemap::bottom, Clamp01(lighting.skyMix));
    }
    for (size_t i = 0; i < lighting.lamps.size(); ++i) {
        const Lighting::Lamp& lamp = lighting.lamps[i];
        // Storing 1 / range squared lets the shader fade the light without a root: for a range of
        // 5 it is 0.04, and at distance 5 the reach is 1 - 25 * 0.04 = 0.
        frame.lamps[3 * i] = {lamp.position - view.position, 1 / (lamp.range * lamp.range)};
        frame.lamps[3 * i + 1] = {lamp.light, 0};
        frame.lamps[3 * i + 2] = {lamp.direction, lamp.cosine};
    }
    _frame.Upload(GL_UNIFORM_BUFFER, std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frame.Name());
}

void ScenePainter::Sort() {
    _opaque.clear();
    _transparent.clear();
    for (const Item& item : _list->items) {
        // An unseen item is left out of both passes but may still cast a shadow, since the shadow
        // code walks the whole list.
        if (item.isSeen) (item.surface.blend == BlendMode::Opaque ? _opaque : _transparent).push_back(&item);
    }
    // Small things stand on large ones, so drawing the ground last saves shading what they hide.
    std::ranges::stable_sort(_opaque, {}, [](const Item* item) {
        const bool isGround = item->surface.material && item->surface.material->tileSize > 0;
        // False sorts before true, so things without the depth test come last and paint over the
        // others. Near things precede far ones, which lets the depth test reject more.
        return std::tuple(!item->surface.depthTest, isGround, item->distance);
    });
    // Masks come first, then decals, which belong to the opaque surfaces under them.
    std::ranges::stable_sort(_transparent, {}, [](const Item* item) {
        // Masks must precede whatever tests the stencil they write. Within one sorting order the
        // farthest comes first: distances 3 and 8 give keys -3 and -8, so 8 is drawn before 3.
        return std::tuple(item->surface.mask != MaskInteraction::Mask, !IsDecal(item->surface.shading),
                          item->sortingOrder, -item->distance);
    });
}

// Copies the indexes of both passes in drawing order, so neighbouring batches lie side by side and
// can share a call. PaintItems moves `_indicesDrawn` on for batches alone, so an item drawn in
// another way must have an `indexCount` of 0.
void ScenePainter::UploadBatches() {
    _sortedIndices.clear();
    _indicesDrawn = 0;
    for (const auto* pass : {&_opaque, &_transparent}) {
        for (const Item* item : *pass) {
            const auto first = _list->indices.begin() + item->firstIndex;
            _sortedIndices.insert(_sortedIndices.end(), first, first + item->indexCount);
        }
    }
    if (_sortedIndices.empty()) return;
    // The index buffer's binding belongs to the bound vertex array, so the layout has to be bound
    // before the indexes are uploaded.
    _batchLayout.Bind();
    _batchVertices.Upload(GL_ARRAY_BUFFER, _list->vertices);
    _batchIndices.Upload(GL_ELEMENT_ARRAY_BUFFER, _sortedIndices);
}

void ScenePainter::MergeSmallMeshes() {
    // The header spells out the array's length as a number; this ties it to the `DrawUniform`
    // list.
    static_assert(std::tuple_size_v<decltype(Merge::look)> == kLookUniforms);
    _merges.clear();
    _mergedVertices.clear();
    _mergedIndices.clear();
    _placed.clear();

    // Depth does not depend on the material, so every small caster with the same culling can share one call.
    const std::vector<Item>& items = _list->items;
    _mergedShadows.assign(items.size(), false);
    _shadowMerges.fill(-1);
    for (const Item& item : items) {
        if (!item.castsShadow || !IsMergeable(item)) continue;
        // The cull mode's value is the index here, so the array needs a slot for each mode.
        int& merge = _shadowMerges[static_cast<size_t>(item.surface.cull)];
        if (merge < 0) {
            merge = static_cast<int>(_merges.size());
            _merges.push_back({.features = kDepthOnly});
        }
        _merges[merge].members.push_back(&item);
    }
    // A lone caster gains nothing from being copied, so it goes back to PaintShadows, which draws
    // whatever `_mergedShadows` does not mark.
    for (int& merge : _shadowMerges) {
        if (merge < 0 || _merges[merge].members.size() < 2) {
            merge = -1;
            continue;
        }
        // Members point into the list's own vector, so the difference of pointers is the item's
        // index.
        for (const Item* item : _merges[merge].members) _mergedShadows[item - items.data()] = true;
    }

    _opaqueSteps = StepsOf(_opaque);
    _transparentSteps = StepsOf(_transparent);
    for (auto* steps : {&_opaqueSteps, &_transparentSteps}) {
        for (Step& step : *steps) {
            // The merge itself stays in `_merges`, unused, because removing it would shift the
            // indexes that other steps hold.
            if (step.merge >= 0 && _merges[step.merge].members.size() < 2) step = {_merges[step.merge].members[0]};
        }
    }

    for (Merge& merge : _merges) {
        if (merge.members.size() < 2) continue;
        merge.firstIndex = static_cast<int>(_mergedIndices.size());
        // A mesh in both a shadow merge and a visible one has its vertices placed once; each merge
        // adds its own run of indexes. Two members with 36 indexes each give an `indexCount` of
        // 72, and the next merge starts 72 further on.
        for (const Item* item : merge.members) Place(*item);
        merge.indexCount = static_cast<int>(_mergedIndices.size()) - merge.firstIndex;
    }
    if (_mergedIndices.empty()) return;
    _mergedLayout.Bind();
    _mergedVertexBuffer.Upload(GL_ARRAY_BUFFER, _mergedVertices);
    _mergedIndexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, _mergedIndices);
}

std::vector<ScenePainter::Step> ScenePainter::StepsOf(std::span<const Item* const> items) {
    std::vector<Step> steps;
    // Earlier merges belong to the shadows or to the other pass; joining one would draw the item
    // at the wrong time.
    const size_t firstMerge = _merges.size();
    const Vector3 eye = _list->GetView().position;
    for (const Item* item : items) {
        if (!IsMergeable(*item)) {
            steps.push_back({item});
            continue;
        }
        const unsigned features = FeaturesOf(item->surface);
        const DrawUniforms uniforms = UniformsOf(item->surface, eye);
        decltype(Merge::look) look{};
        std::copy(uniforms.begin() + kTint, uniforms.end(), look.begin());
        // PaintMerge draws all members with the first one's surface, so each piece of state that
        // differs between surfaces must be compared here or be covered by the features or the
        // look. Masks need no check, as IsMergeable turns them away.
        const auto isAlike = [&](int index) {
            const Merge& merge = _merges[index];
            const DrawList::Surface& first = merge.members[0]->surface;
            return merge.features == features && merge.look == look && first.texture == item->surface.texture &&
                   first.blend == item->surface.blend && first.cull == item->surface.cull &&
                   first.depthTest == item->surface.depthTest;
        };

        // What is drawn opaque with the depth test comes out the same in any order; anything else keeps its place.
        int found = -1;
        // For looks A A B A the opaque pass gets two steps, A with three members and then B. The
        // transparent pass gets three, since the last A may not move ahead of B.
        if (item->surface.blend == BlendMode::Opaque && item->surface.depthTest) {
            for (size_t merge = firstMerge; merge < _merges.size() && found < 0; ++merge) {
                if (isAlike(static_cast<int>(merge))) found = static_cast<int>(merge);
            }
        } else if (!steps.empty() && steps.back().merge >= 0 && isAlike(steps.back().merge)) {
            found = steps.back().merge;
        }
        if (found >= 0) {
            _merges[found].members.push_back(item);
            continue;
        }
        steps.push_back({.merge = static_cast<int>(_merges.size())});
        _merges.push_back({.members = {item}, .features = features, .look = look});
    }
    return steps;
}

bool ScenePainter::IsMergeable(const Item& item) const {
    if (!item.mesh || item.bones || IsDecal(item.surface.shading)) return false;
    if (item.surface.mask != MaskInteraction::None || item.subMesh >= item.mesh->SubMeshCount()) return false;
    // Place adds a base to each index, so an index beyond the mesh's own vertices would pick up
    // those of another mesh.
    const int vertexCount = item.mesh->VertexCount();
    // A mesh that names a vertex it lacks goes the usual way, which reports it.
    return vertexCount <= kMostMergedVertices &&
           std::ranges::all_of(item.mesh->subMeshes[item.subMesh], [&](int i) { return i >= 0 && i < vertexCount; });
}

void ScenePainter::Place(const Item& item) {
    const Matrix4& transform = item.transform;
    // Rows of the transform, as the vertex shader takes them.
    const Vector3 x(transform[0][0], transform[1][0], transform[2][0]);
    const Vector3 y(transform[0][1], transform[1][1], transform[2][1]);
    const Vector3 z(transform[0][2], transform[1][2], transform[2][2]);
    // A negative determinant means the transform mirrors. A scale of (-1, 1, 1) gives x = (-1, 0,
    // 0) and y × z = (1, 0, 0), so the product is -1.
    const bool isMirrored = Dot(x, Cross(y, z)) < 0;

    std::vector<std::pair<Matrix4, uint32_t>>& places = _placed[item.mesh];
    auto place = std::ranges::find(places, transform, &std::pair<Matrix4, uint32_t>::first);
    if (place == places.end()) {
        // The count is taken before the vertices are appended, which makes it the index of the
        // mesh's first vertex.
        places.emplace_back(transform, static_cast<uint32_t>(_mergedVertices.size()));
        place = places.end() - 1;
        const size_t first = _mergedVertices.size();
        AppendVertices(*item.mesh, _mergedVertices);
        // The same as the vertex shader does, so that a merged mesh looks as it would by itself.
        const Vector3 xx = Cross(y, z), yy = Cross(z, x), zz = Cross(x, y);
        // Cofactors tilt normals the right way under uneven scale. Scaling by (2, 1, 1) turns the
        // normal (1, 1, 0) into (1, 2, 0), still upright on the stretched surface. Mirroring flips
        // their sign, which the last factor undoes.
        for (MeshVertex& vertex : std::span(_mergedVertices).subspan(first)) {
            vertex.position = MultiplyPoint(transform, vertex.position);
            const Vector3 normal(Dot(vertex.normal, xx), Dot(vertex.normal, yy), Dot(vertex.normal, zz));
            vertex.normal = Normalize(normal) * (isMirrored ? -1.f : 1.f);
        }
    }

    // Merges are drawn unmirrored, so a mirrored mesh turns its triangles round instead.
    const std::vector<int>& triangles = item.mesh->subMeshes[item.subMesh];
    const uint32_t base = place->second;
    // With a base of 24 the triangle 0, 1, 2 becomes 24, 25, 26, or 24, 26, 25 when mirrored.
    // Indexes left over after the last whole triangle are dropped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = base + triangles[i], b = base + triangles[i + 1], c = base + triangles[i + 2];
        _mergedIndices.insert(_mergedIndices.end(), {a, isMirrored ? c : b, isMirrored ? b : c});
    }
}

void ScenePainter::PaintMerge(const Merge& merge, unsigned features) {
    Item placed = *merge.members[0];
    // The vertices are already in place, so the identity keeps the shader from moving them again
    // and makes Prepare choose the unmirrored winding.
    placed.transform = Matrix4(1);
    Prepare(placed, features);
    _mergedLayout.Bind();
    _device.DrawElements(merge.indexCount, merge.firstIndex);
}

bool ScenePainter::CastsTheSameShadow(const Item& item, const Item& next, int subMesh) {
    return next.castsShadow && next.mesh == item.mesh && next.subMesh == subMesh && next.bones == item.bones &&
           next.surface.cull == item.surface.cull && next.transform == item.transform;
}

void ScenePainter::PaintShadows() {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget.Name());
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depth away from the sun, so that lit surfaces do not shade themselves.
    glPolygonOffset(1.5f, 2);
    const std::vector<Item>& items = _list->items;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!item.castsShadow || _mergedShadows[i]) continue;
        // Depth does not depend on the material, so the sub-meshes of one draw that follow each other go in one call.
        int count = 1;
        // Sub-meshes 0, 1 and 2 of one draw, listed in a row, become a single call with a count of
        // 3. A gap in the numbers or a change of transform, bones or culling ends the run.
        while (i + 1 < items.size() && CastsTheSameShadow(item, items[i + 1], item.subMesh + count)) {
            ++i;
            ++count;
        }
        SetCull(item.surface.cull);
        Prepare(item, kDepthOnly);
        _device.DrawMesh(*item.mesh, item.subMesh, count);
    }
    for (const int merge : _shadowMerges) {
        if (merge < 0) continue;
        SetCull(_merges[merge].members[0]->surface.cull);
        PaintMerge(_merges[merge], kDepthOnly);
    }
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
}

void ScenePainter::PaintSky() {
    PrepareForCallback(/*depthTest=*/true);
    // Goes around SetBlend on purpose of state: depth writes stay off, as PrepareForCallback left
    // them, while its GL_LEQUAL lets the sky's depth of 1 pass against a cleared depth of 1.
    glDisable(GL_BLEND);
    const bool hasPictures = !_lighting->sky->faces.empty() || !_lighting->nextSky->faces.empty();
    if (hasPictures) {
        _device.BindCubemap(*_lighting->sky, kSkyUnit);
        _device.BindCubemap(*_lighting->nextSky, kNextSkyUnit);
    }
    ProgramFor(hasPictures ? kSky | kTextured : kSky).Use();
    _device.DrawOneTriangle();
}

void ScenePainter::PaintItems(std::span<const Step> steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const Item& item = steps[i].merge >= 0 ? *_merges[steps[i].merge].members[0] : *steps[i].item;
        if (item.custom || item.joined) {
            PrepareForCallback(/*depthTest=*/true);
            if (item.custom) {
                item.custom(_list->GetView());
            } else {
                _joined.assign({item.joinWhat});
                // Only neighbours are joined, so the sorted order holds: kinds A A B A make three
                // calls, with 2, 1 and 1 things. A merge has no `item` and ends the run.
                while (i + 1 < steps.size() && steps[i + 1].item && steps[i + 1].item->joined &&
                       steps[i + 1].item->joinKind == item.joinKind) {
                    _joined.push_back(steps[++i].item->joinWhat);
                }
                item.joined(_list->GetView(), _joined);
            }
            // A callback may have bound its own textures over the shadow map.
            glActiveTexture(GL_TEXTURE0 + kShadowUnit);
            glBindTexture(GL_TEXTURE_2D, _shadowMap.Name());
            PrepareForCallback(/*depthTest=*/true);
            continue;
        }

        const DrawList::Surface& surface = item.surface;
        SetBlend(surface.blend);
        SetCull(surface.cull);
        SetMask(surface.mask);
        Enable(GL_DEPTH_TEST, surface.depthTest);
        Enable(GL_POLYGON_OFFSET_FILL, IsDecal(surface.shading));
        // Pulls decals towards the eye so that they win the depth test against the surface they
        // lie on. Set anew here because the shadow pass leaves its own values behind.
        glPolygonOffset(-1, -4);
        // The decal shader samples the main texture whether or not TEXTURED is defined, so a decal
        // binds one in every case.
        if (surface.texture || IsDecal(surface.shading)) _device.Bind(surface.texture, kMainUnit);
        if (steps[i].merge >= 0) {
            PaintMerge(_merges[steps[i].merge], _merges[steps[i].merge].features);
            continue;
        }
        Prepare(item, FeaturesOf(surface));
        if (item.mesh) {
            _device.DrawMesh(*item.mesh, item.subMesh);
            continue;
        }

        // Neighbouring batches with equal surfaces go in one call, as their indexes are
        // contiguous: runs of 6, 6 and 12 are drawn as 24, and `_indicesDrawn` moves on by 24.
        int indexCount = item.indexCount;
        while (i + 1 < steps.size() && steps[i + 1].item && steps[i + 1].item->indexCount > 0 &&
               steps[i + 1].item->surface == surface) {
            indexCount += steps[++i].item->indexCount;
        }
        _batchLayout.Bind();
        _device.DrawElements(indexCount, _indicesDrawn);
        _indicesDrawn += indexCount;
    }
}

void ScenePainter::Prepare(const Item& item, unsigned features) {
    const Program& program = ProgramFor(item.bones ? features | kSkinned : features);
    program.Use();
    // Mirroring reverses the winding of triangles on screen, so the front face is reversed with it
    // to keep culling right.
    glFrontFace(glm::determinant(glm::mat3(item.transform)) < 0 ? GL_CCW : GL_CW);

    DrawUniforms uniforms = UniformsOf(item.surface, _list->GetView().position);
    const Matrix4 rows = Transpose(item.transform);
    for (int row = 0; row < 3; ++row) uniforms[kModelRows + row] = rows[row];
    program.Set("draw", std::span<const Vector4>(uniforms));
    if (item.bones) {
        // `bones` counts vectors, not bones: each bone takes three rows, so a mesh with 20 bind
        // poses reads 60 from there. The skinned shader uses these in place of the model's rows.
        program.Set("boneRows", std::span(_list->boneRows).subspan(*item.bones, 3 * item.mesh->bindPoses.size()));
    }
}

unsigned ScenePainter::FeaturesOf(const DrawList::Surface& surface) const {
    unsigned features = 0;
    const auto add = [&](Feature feature, bool wanted) { features |= wanted ? feature : 0u; };
    add(kTextured, surface.texture);
    add(kOpaque, surface.blend == BlendMode::Opaque);
    add(kCutout, surface.mask == MaskInteraction::Mask || (surface.material && surface.material->cutoff > 0));
    add(kTiles, surface.material && surface.material->tileSize > 0);
    add(kBasic, surface.shading == Shading::Basic);
    add(kDecal, IsDecal(surface.shading));
    // Leaving out lamps and shadows here lets unlit surfaces share one program whatever the
    // lighting is.
    if (surface.shading != Shading::Lit) return features;

    add(kLit, true);
    add(kLamps, !_lighting->lamps.empty());
    // A surface that receives no shadows gets neither bit, and its shader then counts the sun as
    // unblocked.
    if (_lighting->shadows)
        add(_lighting->sunShadows == LightShadows::Soft ? kSoftShadows : kHardShadows, surface.receiveShadows);
    return features;
}

const Program& ScenePainter::ProgramFor(unsigned features) {
    if (const auto known = _programs.find(features); known != _programs.end()) return known->second;
    std::string header = fmt::format("#define MOST_BONES {}\n", DrawList::kMostBones);
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) header += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    header += SceneShaders::kCommon;
    const bool isSky = features & kSky;
    const std::string vertex = header + std::string(isSky ? SceneShaders::kSkyVertex : SceneShaders::kVertex);
    const std::string fragment = header + std::string(isSky ? SceneShaders::kSkyFragment : SceneShaders::kFragment);
    // A std::map does not move its entries, so references returned earlier stay valid as programs
    // are added.
    return _programs.try_emplace(features, "The scene's shader", vertex, fragment).first->second;
}

}  // namespace Varkel::Gl
