#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Material;
class MeshRenderer;
class Shader;
class Texture;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;
class MeleeWeapon;

/// Paints an armed enemy's reach on the ground, by drawing each ground mesh near it again with a projector material.
class MeleeWeaponRangeVisualizer : public Behaviour {
    VARKEL_TYPE(MeleeWeaponRangeVisualizer, Behaviour);

    static constexpr const char* kMeshParentName = "RangeVisualizerMeshParent";
    static constexpr const char* kColliderName = "RangeVisualizerCollider";

    /// Keeps the box that finds the ground level, and on the enemy's hip.
    class AffixTransform : public Behaviour {
        VARKEL_TYPE(AffixTransform, Behaviour);

        Ref<MeleeWeaponRangeVisualizer> Owner;
        Ref<Transform> AffixTo;

    private:
        void OnFrame() override;
    };

    Ref<MeleeWeapon> weapon;
    /// Added to the radius.
    float rangeCircleSafeZone = 0;
    Ref<Shader> projectorShader;
    /// The tags of the ground.
    std::vector<std::string> projectableTags = {"Ground"};

    Texture* RangeCircleTexture() const;
    void SetRangeCircleTexture(Texture* texture);
    Color RangeCircleColor() const { return rangeCircleColor; }
    void SetRangeCircleColor(Color color);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CreateMaterial();
    MeshRenderer& Duplicate(const MeshRenderer& ground);
    HoldableCharacter* Wielder() const;

    Ref<Texture> rangeCircleTexture;
    Color rangeCircleColor = kWhite;
    Ref<Material> _projectorMaterial;
    Ref<Transform> _meshParent;
    /// From each ground object to its duplicate.
    OrderedMap<Ref<SceneObject>, Ref<MeshRenderer>> _instantiated;
};

}  // namespace Varkel::Kolvark
