/*
 * Builds a flat strip skinned to a column of bones. ReConstruct replaces the child objects, one
 * bone per piece, puts the renderer on the first and calls ReconstructMesh, which fills the mesh
 * through InitIndexes and AddRect. A new piece length or texture centre rebuilds the bones as
 * well; width and texture scale refill the mesh alone, and a colour is written onto the mesh in
 * place. After the bones are rebuilt, ControlTransforms must be fetched again, since the earlier
 * ones belong to removed objects.
 */
#include "visuals/effects/skinned_procedural.h"

#include "core/glue/engine_extensions.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel {
namespace {

/// A write closer than this to the stored value changes nothing.
constexpr float kSettingTolerance = 0.01f;

bool Differs(float a, float b) {
    return std::abs(a - b) > kSettingTolerance;
}

}  // namespace

VARKEL_FIELDS(SkinnedProcedural::Piece, tr, _height);
VARKEL_FIELDS(SkinnedProcedural, _material, _skin, pieces, _pieceLength, _numberOfPieces, _uvXCenter, _color,
              _textureScale, _width);

SkinnedProcedural::Piece::Piece(Transform& parent, Vector2 pos, Vector2 nextPos, int index)
    : _height(Distance(pos, nextPos)) {
    SceneObject& object = SceneObject::Create(std::to_string(index));
    tr = object.GetTransform();
    tr->SetParent(&parent, Keep::World);
    tr->SetLocalPosition(ToVector3(pos));
    tr->SetLocalScale(kOne);
}

std::vector<Ref<Transform>> SkinnedProcedural::ControlTransforms() const {
    return _skin ? _skin->bones : std::vector<Ref<Transform>>{};
}

void SkinnedProcedural::ReConstruct() {
    EngineExtensions::DestroyAllChildren(&GetTransform());
    pieces.clear();
    // The renderer sits on the first piece's object and goes with the children. With fewer than
    // two pieces the strip then stays empty.
    _skin = nullptr;
    if (_numberOfPieces < 2) return;

    std::vector<Vector2> points;
    for (int i = 0; i < _numberOfPieces; ++i) points.emplace_back(0, _pieceLength * static_cast<float>(i));
    const int n = _numberOfPieces;
    for (int i = 0; i + 1 < n; ++i) pieces.emplace_back(GetTransform(), points[i], points[i + 1], i);
    // The last bone stands on the one before it, with the same height, so that the strip ends a piece further on.
    pieces.emplace_back(GetTransform(), points[n - 2], points[n - 1], n - 1);

    SkinnedMeshRenderer& skin = pieces.front().tr->GetSceneObject().AddComponent<SkinnedMeshRenderer>();
    _skin = skin;
    skin.SetSharedMaterial(_material);
    skin.rootBone = pieces.front().tr;
    for (const Piece& piece : pieces) skin.bones.push_back(piece.tr);
    ReconstructMesh();
}

void SkinnedProcedural::ReconstructMesh() {
    if (!_skin) return;
    InputParams params;
    params.material = _skin->SharedMaterial();
    params.boneWidth = _width;
    params.pieceLength = _pieceLength;
    params.textureScale = _textureScale;
    params.uvxCenter = _uvXCenter;
    const float length = ReconstructMesh(
        *_skin, static_cast<int>(pieces.size()), [this](int k) { return pieces[k].Height(); }, params, false, _color);
    // The strip is `length` long from the origin and its bones can turn it either way, so the box
    // reaches that far both ways in x and y.
    _skin->localBounds = Bounds::FromCenterAndSize(kZero, {2 * length, 2 * length, 0});
}

void SkinnedProcedural::SetPieceLength(float value) {
    // A small step is dropped, not stored, so the next is again measured from the old value: from
    // 1, writes of 1.005 and 1.009 both do nothing.
    if (!Differs(value, _pieceLength)) return;
    _pieceLength = value;
    ReConstruct();
}

void SkinnedProcedural::SetNumberOfPieces(int value) {
    if (_numberOfPieces <= 2) return;
    _numberOfPieces = value;
    ReConstruct();
}

void SkinnedProcedural::SetUVXCenter(float value) {
    if (!Differs(value, _uvXCenter)) return;
    _uvXCenter = value;
    ReConstruct();
}

void SkinnedProcedural::SetColor(Color value) {
    if (value == _color) return;
    _color = value;
    if (_skin && _skin->mesh) SetColors(*_skin->mesh, _color);
}

void SkinnedProcedural::SetTextureScale(float value) {
    // The scale divides the texture coordinates, so it must not be 0. Without a built strip the
    // value is not stored.
    if (!Differs(value, _textureScale) || !_skin) return;
    _textureScale = value;
    ReconstructMesh();
}

void SkinnedProcedural::SetWidth(float value) {
    // Stored even without a strip or for a small step, unlike the piece length, so the next build
    // uses it.
    const float previous = std::exchange(_width, value);
    if (Differs(value, previous) && _skin) ReconstructMesh();
}

float SkinnedProcedural::ReconstructMesh(SkinnedMeshRenderer& skin, int pieceCount,
                                         const std::function<float(int)>& height, InputParams p, bool useColor,
                                         Color color) {
    if (skin.mesh) {
        skin.mesh->Clear();
    } else {
        skin.mesh = NewOwned<Mesh>(skin);
    }
    Mesh& mesh = *skin.mesh;

    std::vector<Vector3> vertices(4 * pieceCount), normals(4 * pieceCount);
    std::vector<Vector2> uvs(4 * pieceCount);
    std::vector<BoneWeight> weights(4 * pieceCount);
    // Two quads a piece: its own and the one joining it to the next. The last piece has no join,
    // so its six spare indexes stay 0 and form empty triangles.
    std::vector<int> tris(12 * pieceCount);
    std::vector<Matrix4> bindPoses(pieceCount);

    // The ends reach a quarter of a piece past the first and last quads; so does the texture.
    const float a = p.textureHeightMultiplayer * p.pieceLength * 0.25f / p.textureScale;
    p.uvyStart += a;
    float sum = 0;
    for (int k = 0; k < pieceCount; ++k) {
        // Undoes the bone's rest height: `sum` is where piece `k` starts, so in the bone's own
        // space that start lies at 0.
        bindPoses[k] = Trs({0, -sum, 0}, kIdentity, kOne);
        p.pieceIndex = k;
        p.bi.current = k;
        p.bi.next = k + 1;
        AddRect(tris, 12 * k, 4 * k);
        if (p.bi.next < pieceCount) {
            AddRect(tris, 12 * k + 6, 4 * k + 2);
        } else {
            // The upper row of the last piece names this bone twice, which keeps the index in
            // range and the weights adding up to 1.
            p.bi.next = pieceCount - 1;
        }
        p.phe = height(k);
        InitIndexes(p, vertices, uvs, normals, weights);
        p.bi.previous = k;
        sum += p.phe;
        p.startY = sum;
    }
    if (pieceCount > 0) {
        // Three pieces of height 1, with no height scaling, have rows from 0.25 to 2.75; this
        // pulls the outer rows to 0 and 3.
        vertices[0].y = vertices[1].y = 0;
        uvs[0].y -= a;
        uvs[1].y -= a;
        const size_t last = vertices.size() - 1;
        vertices[last].y = vertices[last - 1].y = sum;
        uvs[last].y += a;
        uvs[last - 1].y += a;
    }

    mesh.vertices = std::move(vertices);
    mesh.SetTriangles(tris);
    mesh.normals = std::move(normals);
    mesh.uvs = std::move(uvs);
    mesh.bindPoses = std::move(bindPoses);
    mesh.boneWeights = std::move(weights);
    if (useColor) mesh.colors.assign(mesh.vertices.size(), color);
    mesh.MarkChanged();
    return sum;
}

void SkinnedProcedural::InitIndexes(InputParams& p, std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                    std::vector<Vector3>& normals, std::vector<BoneWeight>& weights) {
    const int k = p.pieceIndex;
    const float h = p.phe, y0 = p.startY, w = p.boneWidth, o = p.surfaceOffset;
    const Vector3 n = p.surfaceNormal;
    // The two edges across the strip: a width of 0.3 and no offset give -0.15 and 0.15, laid along
    // the x and z of `surfaceNormal`.
    const float e = w * (o - 0.5f), f = w * (o + 0.5f);
    vertices[4 * k] = {e * n.x, y0 + 0.25f * h, e * n.z};
    vertices[4 * k + 1] = {f * n.x, y0 + 0.25f * h, f * n.z};
    vertices[4 * k + 2] = {e * n.x, y0 + 0.75f * h, e * n.z};
    vertices[4 * k + 3] = {f * n.x, y0 + 0.75f * h, f * n.z};

    p.phe = h * p.textureHeightMultiplayer;
    const float s = p.phe * 0.5f / p.textureScale;
    const float u0 = p.uvyStart;
    p.uvyStart = u0 + 2 * s;
    const float half = w * 0.5f / p.textureScale;
    uvs[4 * k] = {p.uvxCenter - half, u0};
    uvs[4 * k + 1] = {p.uvxCenter + half, u0};
    uvs[4 * k + 2] = {p.uvxCenter - half, u0 + s};
    uvs[4 * k + 3] = {p.uvxCenter + half, u0 + s};

    for (int i = 0; i < 4; ++i) normals[4 * k + i] = {0, 0, -1};

    // The bone named first gets the larger share: 0.3 and 0.7 both give 0.7. The lower row leans
    // on the previous bone, the upper on the current one.
    const float weight = p.weightValue < 0.5f ? 1 - p.weightValue : p.weightValue;
    const BoneWeight lower{{p.bi.previous, p.bi.current, 0, 0}, {weight, 1 - weight, 0, 0}};
    const BoneWeight upper{{p.bi.current, p.bi.next, 0, 0}, {weight, 1 - weight, 0, 0}};
    weights[4 * k] = weights[4 * k + 1] = lower;
    weights[4 * k + 2] = weights[4 * k + 3] = upper;
}

void SkinnedProcedural::AddRect(std::vector<int>& tris, int triStart, int vertStart) {
    // Both triangles share the edge between the second and third vertex and turn the same way, so
    // the quad faces one side.
    const int quad[] = {vertStart, vertStart + 1, vertStart + 2, vertStart + 2, vertStart + 1, vertStart + 3};
    std::ranges::copy(quad, tris.begin() + triStart);
}

void SkinnedProcedural::SetColors(Mesh& mesh, Color color) {
    mesh.colors.assign(mesh.vertices.size(), color);
    mesh.MarkChanged();
}

}  // namespace Varkel
