#pragma once

#include <span>

#include "platform/math/color_gradient.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class CapsuleCollider2D;
class Mesh;
class MeshBuilder;
class Rigidbody2D;
class SkinnedMeshRenderer;
class Sprite;

/// Draws a flexible strip, such as a rope, from sprites. It is built straight up the y axis and skinned to a row of
/// child objects, the pieces, so whatever moves those bends it. Changes are gathered into one rebuild a frame.
class LineRendererPlus : public Behaviour {
    VARKEL_TYPE(LineRendererPlus, Behaviour);

public:
    /// How many pieces may pull on one vertex.
    enum class QualityMode { Bone2, Bone4 };
    /// Each does all that the ones before it do.
    enum class ReconstructMode { None, ReconstructColors, ReconstructMesh, ReconstructPieces, ReconstructAll };

    struct Piece {
        VARKEL_RECORD(Piece);

        float length = 0;
    };

    /// All from the main texture of the skin's material. The caps are optional.
    struct Sprites {
        VARKEL_RECORD(Sprites);

        Ref<Sprite> middle;
        Ref<Sprite> bottom;
        Ref<Sprite> top;
        /// Repeats the texture in one run instead of laying tiles; the middle must fill the texture's height.
        bool loopMiddle = false;

        bool operator==(const Sprites&) const = default;
    };

    struct PhysicalProperties {
        VARKEL_RECORD(PhysicalProperties);

        float pieceMass = 0;
        /// The collider's width as a share of the strip's.
        float thicknessMultiplayer = 0;
        float pieceDrag = 0;
        bool hasCollider = false;
    };

    struct PiecePhysics {
        Ref<Rigidbody2D> body;
        Ref<CapsuleCollider2D> collider;
    };

    bool reconstructOnAwake = true;
    /// Along the length. After a change call `RefreshColors`.
    ColorGradient color;

    /// Asks for a rebuild in the next frame.
    void Reconstruct(ReconstructMode value);
    /// Does the rebuild that was asked for, or logs why it cannot.
    void ReconstructImmediate();
    void RefreshColors();

    /// Rebuilds now, with one piece on each segment of a polyline.
    void Initialize(std::span<const Vector2> positions, float width);
    /// Makes the pieces a chain of hinged 2D bodies.
    std::vector<PiecePhysics> AddPhysics(const PhysicalProperties& properties);

    /// The rising fractions of each piece at which the strip can bend.
    const std::vector<float>& StitchPositions() const { return _stitchPositions; }
    /// Ignores an empty list.
    void SetStitchPositions(std::vector<float> value);
    QualityMode Quality() const { return _quality; }
    void SetQuality(QualityMode value);
    bool HasColors() const { return _hasColors; }
    void SetHasColors(bool value);
    const Sprites& SpriteSet() const { return _sprites; }
    void SetSpriteSet(const Sprites& value);
    float Width() const { return _width; }
    void SetWidth(float value);

    /// Changing either of these discards the lengths given to single pieces.
    float PieceLength() const { return _pieceLength; }
    void SetPieceLength(float value);
    int PieceCount() const { return _pieceCount; }
    void SetPieceCount(int value);

    Piece operator[](int index) const;
    void Set(int index, Piece value);
    /// Gives each piece a length of its own, starting from `PieceLength`.
    void ValidateProperties();

    /// These two are as of the last rebuild.
    float TotalLength() const { return _totalLength; }
    float MiddleUVHeight() const { return _middleUvHeight; }

    SkinnedMeshRenderer* Skin() const;
    Transform& GetPiece(int index) const;
    const std::vector<Ref<Transform>>& GetPieces() const { return _pieces; }

    bool IsValuesValid(std::string& error) const;
    /// Shrinks the skin's bounds to the straight strip.
    void CalculateBoundingBoxTight();

private:
    void OnCreate() override;
    void OnFrame() override { ReconstructImmediate(); }

    template <class T>
    void Change(T& field, T value, ReconstructMode mode);
    const char* FindFault() const;
    void RecreatePieces();
    void PlacePieces();
    void RebuildMesh();
    void PutSprites(MeshBuilder& builder);
    void FillColors(Mesh& mesh) const;

    Ref<SkinnedMeshRenderer> _skin;
    std::vector<Ref<Transform>> _pieces;
    std::vector<float> _stitchPositions{1};
    QualityMode _quality = QualityMode::Bone2;
    bool _hasColors = false;
    float _pieceLength = 1;
    int _pieceCount = 5;
    bool _isPropertiesValid = false;
    std::vector<Piece> _pieceProperties;
    Sprites _sprites;
    float _width = 1;
    float _totalLength = 0;
    float _middleUvHeight = 0;

    ReconstructMode _reconstructMode = ReconstructMode::ReconstructAll;
    Ref<Mesh> _mesh;
};

}  // namespace Varkel
