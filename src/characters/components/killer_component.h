#pragma once

#include "level/components/spawners/prefab_spawner_component.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Places an object that kills the characters who hit it often enough.
class KillerComponent : public ComponentKind<KillerComponent> {
    VARKEL_TYPE(KillerComponent, ComponentDefinition);

    class Data : public PrefabSpawnerComponent::BaseData, public IParent {
        VARKEL_TYPE(Data, PrefabSpawnerComponent::BaseData);

        /// Any component of the template.
        Ref<Component> res;
        int collisionCountForKill = 0;
        /// Seconds after a hit during which further ones do not count.
        float nextCollisionDelay = 0;
        bool changeColor = true;
        /// Whether the victim is spread flat.
        bool paper = false;

        void Start(const InitArgs& args) override;
        Transform* PrefabReference() const override;
        Transform* GetTransform() const override { return GetInstance(); }
    };

    class CharacterCollisionListener : public Behaviour {
        VARKEL_TYPE(CharacterCollisionListener, Behaviour);

        Ref<Data> data;

    private:
        struct TimeCollisionCounter {
            float time = -kInfinity;
            int count = 0;
        };

        void OnCollisionEnter(const Collision& collision) override;

        OrderedMap<Ref<HoldableCharacter>, TimeCollisionCounter> _characters;
    };
};

}  // namespace Varkel::Kolvark
