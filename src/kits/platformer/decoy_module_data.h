#pragma once

#include "core/animation/animation_spliter.h"
#include "core/effects/reusable_reference.h"
#include "kits/input/character_mappings.h"
#include "kits/platformer/character_2d.h"

namespace Varkel {

/// Grants a decoy skill: a cast, at whose release a tougher, harder-hitting copy of the character appears where it
/// stands, run by its AI, while the caster hops away. The copy vanishes after `duration`, which is also the
/// cool-down.
class DecoyModuleData : public StateModuleData {
    VARKEL_TYPE(DecoyModuleData, StateModuleData);

public:
    /// The state module that does the work, one for each character.
    class Module : public Asset, public IStateModule {
        VARKEL_TYPE(Module, Asset);

    public:
        Ref<CharacterMappings> mappings;
        Ref<DecoyModuleData> data;

        bool Expired() const;
        Character2D* Decoy() const { return _decoy.Get(); }

        bool UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) override;
        bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
        void Interrupted(Character2D&) override {}
        int ActionCount() const override { return 1; }
        void Attached(Character2D& character) override;
        void Deattached() override;

    private:
        friend DecoyModuleData;

        void EnsureDecoy(Character2D& caster);
        AnimationSpliter* CastSplitter(int& track);
        void Release(Character2D& caster);
        void DestroyDecoy();

        AnimationSpliter::Updater _updater;
        Ref<Character2D> _decoy;
        float _spawnTime = -kInfinity;
    };

    /// Seconds a decoy lives; also the cool-down.
    float duration = 5;
    /// On the decoy's maximum health, relative to the caster's.
    float defansMultiplayer = 1;
    /// On every damage of the decoy's attacks.
    float attackMultiplayer = 1;
    /// The decoy's control module to enable: its AI.
    int aiControlModuleIndex = 0;
    /// Where the decoy appears and where it vanishes.
    ReusableReference _spawnEffect;
    /// Given to the caster at the release; x is mirrored by its facing.
    Vector2 spawnVelocity{0, 0};
    AnimationSplitDurations castDurations;

    /// A fresh module for each call.
    IStateModule* GetModule(Character2D& character, CharacterMappings* mappings) override;
};

}  // namespace Varkel
