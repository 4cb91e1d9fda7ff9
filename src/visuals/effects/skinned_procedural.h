#pragma once

#include <functional>

#include "platform/render/mesh_data.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

class Material;
class Mesh;
class SkinnedMeshRenderer;

/// A textured strip skinned over a row of bones ("pieces") up its local y axis: moving the bones bends and stretches
/// it. Each piece's own quad covers the middle half of its height, and a joint quad bridges it to the next.
class SkinnedProcedural : public Behaviour {
    VARKEL_TYPE(SkinnedProcedural, Behaviour);

public:
    struct Piece {
        VARKEL_RECORD(Piece);

        Piece() = default;
        /// Makes the bone, named by its index, at `pos` under `parent`.
        Piece(Transform& parent, Vector2 pos, Vector2 nextPos, int index);

        Ref<Transform> tr;

        /// To the next bone.
        float Height() const { return _height; }

    private:
        float _height = 0;
    };

    struct BoneIndexes {
        int previous = 0;
        int current = 0;
        int next = 0;
    };

    /// The settings and running state of the mesh builder.
    struct InputParams {
        Material* material = nullptr;
        BoneIndexes bi;
        int pieceIndex = 0;
        /// Of the nearer bone; below 0.5 it is taken from the other end.
        float weightValue = 0.8f;
        float boneWidth = 0;
        float pieceLength = 0;
        /// The current piece's height.
        float phe = 0;
        float startY = 0;
        Vector3 surfaceNormal{1, 0, 0};
        float surfaceOffset = 0;
        float textureHeightMultiplayer = 1;
        /// World units per repeat of the texture.
        float textureScale = 1;
        float uvxCenter = 0.5f;
        /// The running v.
        float uvyStart = 0;
    };

    /// The bones, in piece order.
    std::vector<Ref<Transform>> ControlTransforms() const;
    /// Empty with fewer than two.
    const std::vector<Piece>& Pieces() const { return pieces; }

    /// Makes the bones, the skin and the mesh anew.
    void ReConstruct();
    /// Makes the mesh anew over the bones as they are.
    void ReconstructMesh();

    Material* GetMaterial() const { return _material.Get(); }
    /// Takes effect at the next `ReConstruct`.
    void SetMaterial(Material* material) { _material = material; }
    SkinnedMeshRenderer* Skin() const { return _skin.Get(); }

    float PieceLength() const { return _pieceLength; }
    void SetPieceLength(float value);
    int NumberOfPieces() const { return _numberOfPieces; }
    void SetNumberOfPieces(int value);
    float UVXCenter() const { return _uvXCenter; }
    void SetUVXCenter(float value);
    Color GetColor() const { return _color; }
    void SetColor(Color value);
    float TextureScale() const { return _textureScale; }
    void SetTextureScale(float value);
    float Width() const { return _width; }
    void SetWidth(float value);

    /// Builds the mesh of `pieceCount` pieces into `skin` and returns the strip's length.
    static float ReconstructMesh(SkinnedMeshRenderer& skin, int pieceCount, const std::function<float(int)>& height,
                                 InputParams inputParams, bool useColor, Color color);
    /// The four vertices of the current piece.
    static void InitIndexes(InputParams& p, std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                            std::vector<Vector3>& normals, std::vector<BoneWeight>& weights);
    static void AddRect(std::vector<int>& tris, int triStart, int vertStart);
    static void SetColors(Mesh& mesh, Color color);

private:
    Ref<Material> _material;
    Ref<SkinnedMeshRenderer> _skin;
    std::vector<Piece> pieces;
    float _pieceLength = 0.5f;
    int _numberOfPieces = 10;
    float _uvXCenter = 0.5f;
    Color _color{0.5f, 0.5f, 0.5f, 0.5f};
    float _textureScale = 1;
    float _width = 0;
};

}  // namespace Varkel
