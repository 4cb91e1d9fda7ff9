#pragma once

#include <typeinfo>
#include <vector>

#include "platform/assets/asset.h"
#include "visuals/interfaces/piece_visualizer.h"

namespace Varkel {

class Material;
class SceneObject;
class Sprite;

/// The collider shapes that a tile rule may ask for.
struct TileCollider {
    enum class ColliderTypes {
        None = 0,
        Collider1 = 1,
        Collider2 = 2,
        Collider3 = 4,
        Collider4 = 8,
        Collider5 = 16,
        Collider6 = 32,
        Collider7 = 64,
        Collider8 = 128,
    };

    /// For tools: one box of `tileSize` for each cell of the grid, merged into a composite collider on `object`.
    static void PrepareCollidersFromGridInfo(const GridInfo& grid, SceneObject& object, Vector2 tileSize);
};

/// Draws every cell of its decoration id with its default sprite, into one mesh. The rules travel with the asset for
/// the level tools; drawing does not apply them.
class RuleTile : public Asset, public IPieceVisualizer {
    VARKEL_TYPE(RuleTile, Asset);

public:
    static constexpr int c_Neighbor = 8;

    struct Rule {
        VARKEL_RECORD(Rule);

        /// What a neighbour must be for the rule to match.
        struct Neighbor {
            static constexpr int DontCare = 0;
            static constexpr int This = 1;
            static constexpr int NotThis = 2;
        };
        enum class OutputSprite { Single, Random, Animation };
        enum class Transform { Fixed, Rotated, MirrorX, MirrorY };

        Ref<Sprite> sprite;
        std::vector<int> neighbors = std::vector<int>(c_Neighbor, Neighbor::DontCare);
        std::vector<Ref<Sprite>> sprites{Ref<Sprite>()};
        OutputSprite outputSprite = OutputSprite::Single;
        float m_PerlinScale = 0.5f;
        Transform m_RuleTransform = Transform::Fixed;
        Transform m_RandomTransform = Transform::Fixed;
        float m_AnimationSpeed = 1;
        TileCollider::ColliderTypes m_ColliderType = TileCollider::ColliderTypes::None;
    };

    std::vector<Rule> rules;
    Ref<Material> material;
    Ref<Sprite> m_DefaultSprite;

    IPieceRenderer* Visualize(const GridInfo& grid, Vector3 offset, int decorationIndex, bool final,
                              Transform* parent) override;
    /// Not supported: throws.
    void UpdateVisuals(IPieceRenderer* renderer, const GridInfo& grid, int decorationIndex) override;
    bool SupportCollider() const override { return false; }
    void UpdateCollider(IPieceRenderer*) override {}

    /// Redraws `renderer` from the cells of one id, as `Visualize` does.
    void UpdateData(IPieceRenderer* renderer, const GridInfo& grid, Vector3 offset, int decorationIndex, bool final);
    /// Redraws `renderer` from every cell of the grid with the sprite it last drew.
    void UpdateVisuals(IPieceRenderer* renderer, const GridInfo& grid);

    /// Where the neighbour constants are, for tools.
    const std::type_info& m_NeighborType() const { return typeid(Rule::Neighbor); }
};

}  // namespace Varkel
