/*
 * Keeps a strip mesh and the piece transforms that bend it in step with the line's properties.
 * Setters store a value and raise the pending mode; the next frame, or a direct call, then creates
 * the pieces, places them, builds the mesh and fills the colours, as far as the mode asks. The
 * order matters, because each step reads what the one before leaves: the piece list, then
 * _totalLength, then the vertices of _mesh.
 */
#include "core/geometry/line_renderer_plus.h"

#include "core/geometry/mesh_builder.h"
#include "core/geometry/stich_progress.h"
#include "core/glue/engine_extensions.h"
#include "platform/base/log.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"

namespace Varkel {
namespace {

using enum LineRendererPlus::ReconstructMode;

constexpr float kMinSize = 0.001f;
/// Only a sprite with next to no height needs more tiles than this.
constexpr int kMaxTiles = 100'000;

struct SharedBuilder : MeshBuilder {};

// No sprite gives a rect without height, so a missing cap takes up no length and PutSprite skips
// it.
Rect GetUvRect(const Ref<Sprite>& sprite) {
    return sprite ? sprite->UvRect() : Rect{0, 0, 1, 0};
}

}  // namespace

VARKEL_FIELDS(LineRendererPlus, reconstructOnAwake, _middleUvHeight, _skin, _pieces, _stitchPositions, _quality,
              _hasColors, color, _pieceLength, _pieceCount, _isPropertiesValid, _pieceProperties, _totalLength,
              _sprites, _width);
VARKEL_FIELDS(LineRendererPlus::Piece, length);
VARKEL_FIELDS(LineRendererPlus::Sprites, middle, bottom, top, loopMiddle);
VARKEL_FIELDS(LineRendererPlus::PhysicalProperties, pieceMass, thicknessMultiplayer, pieceDrag, hasCollider);

void LineRendererPlus::Reconstruct(ReconstructMode value) {
    // The strongest request wins: a colour refresh asked for after a new piece count still leaves
    // ReconstructAll pending.
    _reconstructMode = std::max(value, _reconstructMode);
    SetEnabled(true);
}

void LineRendererPlus::ReconstructImmediate() {
    SetEnabled(false);
    if (_reconstructMode == None) return;
    // Returns before the mode is reset, so the work stays pending. The component is already
    // disabled, so the fault is not logged again each frame; the next Reconstruct tries once more.
    if (const char* fault = FindFault()) return Log::Error("{} (in \"{}\")", fault, GetSceneObject().Path());

    const ReconstructMode mode = std::exchange(_reconstructMode, None);
    if (mode >= ReconstructAll) RecreatePieces();
    if (mode >= ReconstructPieces) PlacePieces();
    if (mode >= ReconstructMesh) RebuildMesh();
    if (_hasColors) FillColors(*_mesh);
}

void LineRendererPlus::RefreshColors() {
    if (_hasColors) Reconstruct(ReconstructColors);
}

void LineRendererPlus::Initialize(std::span<const Vector2> positions, float width) {
    const int segments = static_cast<int>(positions.size()) - 1;
    SetPieceCount(segments);
    SetWidth(width);
    for (int i = 0; i < segments; ++i) Set(i, {Distance(positions[i], positions[i + 1])});
    // Has to come before the posing below, since PlacePieces lays the pieces out straight. Points
    // (0,0), (3,4) and (3,6) give lengths 5 and 2; piece 1 then moves to (3,4) with its y axis
    // toward (3,6).
    ReconstructImmediate();
    for (int i = 0; i < segments; ++i) {
        const Vector3 along = ToVector3(positions[i + 1] - positions[i]);
        GetPiece(i).SetLocalPose({ToVector3(positions[i]), LookRotation(kForward, along)});
    }
}

std::vector<LineRendererPlus::PiecePhysics> LineRendererPlus::AddPhysics(const PhysicalProperties& properties) {
    // The bodies go on the piece objects, so pending work has to finish first. A later
    // RecreatePieces destroys those objects, and the chain with them.
    ReconstructImmediate();
    ValidateProperties();

    std::vector<PiecePhysics> chain(_pieceCount);
    const float thickness = _width * properties.thicknessMultiplayer;
    for (int i = 0; i < _pieceCount; ++i) {
        SceneObject& piece = GetPiece(i).GetSceneObject();
        auto& [body, collider] = chain[i];
        body = piece.AddComponent<Rigidbody2D>();
        body->SetMass(properties.pieceMass);
        body->SetDrag(properties.pieceDrag);
        body->SetCollisionDetection(CollisionDetection2D::Continuous);
        if (!properties.hasCollider) continue;
        collider = piece.AddComponent<CapsuleCollider2D>();
        collider->SetOffset({0, (*this)[i].length / 2});
        // Length 2 and thickness 0.5 give a height of 2.5 centred at 1, so the capsule reaches
        // 0.25 past both ends of its piece.
        collider->SetSize({thickness, thickness + (*this)[i].length});
    }
    // A second pass, because each hinge needs the body of the piece after it; the last piece gets
    // no hinge of its own.
    for (int i = 0; i + 1 < _pieceCount; ++i) {
        auto& hinge = GetPiece(i).GetSceneObject().AddComponent<HingeJoint2D>();
        hinge.SetAutoConfigureConnectedAnchor(false);
        hinge.SetAnchor({0, (*this)[i].length});
        hinge.SetConnectedBody(chain[i + 1].body);
    }
    return chain;
}

template <class T>
void LineRendererPlus::Change(T& field, T value, ReconstructMode mode) {
    if (field == value) return;
    field = std::move(value);
    Reconstruct(mode);
}

void LineRendererPlus::SetStitchPositions(std::vector<float> value) {
    if (!value.empty()) Change(_stitchPositions, std::move(value), ReconstructMesh);
}

void LineRendererPlus::SetQuality(QualityMode value) {
    Change(_quality, value, ReconstructMesh);
}

void LineRendererPlus::SetHasColors(bool value) {
    // Needs the mesh pass, not just the colour one: turning colours off has to drop those already
    // in the mesh, which BuildMesh does when the builder holds none.
    Change(_hasColors, value, ReconstructMesh);
}

void LineRendererPlus::SetSpriteSet(const Sprites& value) {
    Change(_sprites, value, ReconstructMesh);
}

void LineRendererPlus::SetWidth(float value) {
    value = std::max(kMinSize, value);
    if (!Approximately(value, _width)) Change(_width, value, ReconstructMesh);
}

void LineRendererPlus::SetPieceLength(float value) {
    value = std::max(kMinSize, value);
    if (Approximately(value, _pieceLength)) return;
    _isPropertiesValid = false;
    Change(_pieceLength, value, ReconstructPieces);
}

void LineRendererPlus::SetPieceCount(int value) {
    value = std::max(1, value);
    if (value == _pieceCount) return;
    _isPropertiesValid = false;
    Change(_pieceCount, value, ReconstructAll);
}

LineRendererPlus::Piece LineRendererPlus::operator[](int index) const {
    if (!_isPropertiesValid) return {_pieceLength};
    CheckIndex(index, static_cast<int>(_pieceProperties.size()));
    return _pieceProperties[index];
}

void LineRendererPlus::Set(int index, Piece value) {
    // Fills the list first so that the other pieces keep the common length: 3 pieces of length 2
    // become 2, 5, 2 after Set(1, {5}).
    ValidateProperties();
    CheckIndex(index, static_cast<int>(_pieceProperties.size()));
    Change(_pieceProperties[index].length, value.length, ReconstructPieces);
}

void LineRendererPlus::ValidateProperties() {
    if (!std::exchange(_isPropertiesValid, true)) _pieceProperties.assign(_pieceCount, {_pieceLength});
}

SkinnedMeshRenderer* LineRendererPlus::Skin() const {
    return _skin.Get();
}

Transform& LineRendererPlus::GetPiece(int index) const {
    CheckIndex(index, static_cast<int>(_pieces.size()));
    return *_pieces[index];
}

bool LineRendererPlus::IsValuesValid(std::string& error) const {
    const char* fault = FindFault();
    error = fault ? fault : "";
    return !fault;
}

void LineRendererPlus::CalculateBoundingBoxTight() {
    // Lasts until the next RebuildMesh, which puts the wide bounds back.
    _skin->localBounds = _skin->mesh->GetBounds();
}

void LineRendererPlus::OnCreate() {
    SetEnabled(false);
    if (reconstructOnAwake) Reconstruct(ReconstructAll);
}

const char* LineRendererPlus::FindFault() const {
    if (!_skin) return "Skin must be set.";
    const Material* material = _skin->SharedMaterial();
    if (!material) return "Material of skin must be set.";
    if (_stitchPositions.empty()) return "_stitchPositions must have more than 0 elements.";
    if (!material->texture) return "Material of skin must have a main texture";
    if (!_sprites.middle) return "Middle sprite must be set.";
    for (const Ref<Sprite>& sprite : {_sprites.middle, _sprites.bottom, _sprites.top}) {
        if (sprite && sprite->texture != material->texture) {
            return "Textures of all sprites must be the same with main texture of material.";
        }
    }
    return nullptr;
}

void LineRendererPlus::RecreatePieces() {
    EngineExtensions::DestroyAllChildren(&GetTransform());
    _pieces.clear();
    for (int i = 0; i < _pieceCount; ++i) {
        _pieces.push_back(SceneObject::Create(fmt::format("p {}", i), &GetTransform()).GetTransform());
    }
    _skin->bones = _pieces;
    _skin->rootBone = GetPiece(0);
}

void LineRendererPlus::PlacePieces() {
    _totalLength = 0;
    for (int i = 0; i < _pieceCount; ++i) {
        // The pieces are siblings, so each position counts from the strip's own origin: lengths 1,
        // 2 and 1.5 give 0, 1 and 3, and a total of 4.5.
        GetPiece(i).SetLocalPosition({0, _totalLength, 0});
        _totalLength += (*this)[i].length;
    }
}

void LineRendererPlus::RebuildMesh() {
    MeshBuilder& builder = Engine::Get<SharedBuilder>();
    builder.Clear();
    PutSprites(builder);
    float y = 0;
    for (int i = 0; i < _pieceCount; ++i) {
        // Taken from the lengths and not from the transforms, so the mesh can be rebuilt while the
        // strip is bent. Lengths 1, 2 and 1.5 give offsets 0, -1 and -3.
        builder.bindposes.push_back(Trs({0, -y, 0}, kIdentity, kOne));
        y += (*this)[i].length;
    }

    // Never the mesh that the skin came with: the line this one was copied from shares that.
    if (!_mesh) _mesh = NewOwned<Mesh>(*this);
    builder.BuildMesh(*_mesh);
    _skin->mesh = _mesh;
    // However it bends, the strip stays within its length of the first piece.
    _skin->localBounds = Bounds{kZero, {_totalLength, _totalLength, 0}};
}

void LineRendererPlus::PutSprites(MeshBuilder& builder) {
    const Rect bottom = GetUvRect(_sprites.bottom), middle = GetUvRect(_sprites.middle), top = GetUvRect(_sprites.top);
    // The widest rect takes the full width and the same factor sizes the others: width 2 over uv
    // widths 0.25, 0.5 and 0.25 gives 4, so the caps come out 1 wide.
    const float unitsPerUv = _width / std::max({bottom.width, middle.width, top.width});
    const float caps = (bottom.height + top.height) * unitsPerUv;
    // A strip shorter than its caps squeezes both alike and leaves nothing for the middle: caps of
    // 1 on a length of 0.5 are halved.
    const float capSqueeze = _totalLength < caps ? _totalLength / caps : 1;
    const float tile = middle.height * unitsPerUv;
    float rest = std::max(0.f, _totalLength - caps);
    _middleUvHeight = rest / unitsPerUv;

    StichProgress progress(*this, builder);
    const auto put = [&](Rect uv, float length) { progress.PutSprite(uv, uv.width * unitsPerUv, length); };
    put(bottom, bottom.height * unitsPerUv * capSqueeze);
    if (_sprites.loopMiddle) {
        // v runs from minus the height up to 0, so the texture meets the top on a whole repeat at
        // any length, and a partial repeat falls at the bottom.
        put({middle.x, -_middleUvHeight, middle.width, _middleUvHeight}, rest);
    } else {
        // With tile 1 and rest 4.5 this lays four full tiles, and the put after it squeezes a
        // whole one into the last 0.5. A tile of zero height would never reduce rest, so the count
        // limit ends the loop.
        for (int i = 0; i < kMaxTiles && tile < rest; ++i, rest -= tile) put(middle, tile);
        put(middle, rest);
    }
    put(top, top.height * unitsPerUv * capSqueeze);
}

void LineRendererPlus::FillColors(Mesh& mesh) const {
    mesh.colors.clear();
    // Reads the straight heights back from the mesh, so a colour pass needs no builder: y 1.5 on a
    // length of 6 takes the gradient at 0.25.
    for (const Vector3& vertex : mesh.vertices) mesh.colors.push_back(color.Evaluate(vertex.y / _totalLength));
    mesh.MarkChanged();
}

}  // namespace Varkel
