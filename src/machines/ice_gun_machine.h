#pragma once

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "machines/cement_machine.h"
#include "machines/cooldown_taps.h"
#include "machines/machine.h"

namespace Varkel {
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class SecondHandSkinManager;

/// A model hand with an ice gun freezes the figure part by part while the screen is held, then shatters one part a
/// tap. The figure goes, and the machine waits for the next one.
class IceGunMachine : public Machine {
    VARKEL_TYPE(IceGunMachine, Machine);

    enum class Mode { Start, Freeze, Break, Complete };
    /// Legs, hip, arms and head.
    static constexpr int kPartCount = 6;

    /// Holding the screen sprays one part after another.
    class FreezingModule {
        VARKEL_RECORD(FreezingModule);

        /// Parts to freeze, at most `kPartCount`.
        int tapCount = kPartCount;
        /// Seconds from the take-over until the spraying may begin.
        float freezeCooldown = 0;
        /// Carried for the template's sake; the spraying does not use it.
        Ref<AReusableItem> vibration;

        void Init(IceGunMachine& owner);
        void Update(IceGunMachine& owner);

    private:
        void PinToDance(IceGunMachine& owner) const;
        void FreezeStep(IceGunMachine& owner);

        int _currentTapCount = 0;
        /// Gathers twice the held seconds; a part freezes each time it reaches 1.
        float _currentTapTime = 0;
        CooldownTaps _taps;
    };

    /// Each tap shatters one frozen part, the head first.
    class BreakingModule {
        VARKEL_RECORD(BreakingModule);

        Ref<AReusableItem> vibration;
        /// Taps to shatter the figure, one part each, at most `kPartCount`.
        int tapCount = kPartCount;
        /// Seconds from the end of the freezing until taps count.
        float breakCooldown = 0;
        ReusableReference characterLingBreakSoundEffect;

        void Init(IceGunMachine& owner);
        void Update(IceGunMachine& owner);

    private:
        void Shatter(IceGunMachine& owner);

        int _currentTapCount = 0;
        CooldownTaps _taps;
    };

    /// The gun hand's animation; "Shoot" on every shattering tap.
    Ref<Animator> animator;
    /// What the frozen parts fade to.
    Color characterColor;
    FreezingModule freezingModule;
    BreakingModule breakingModule;
    CementMachine::HoldModule holdModule;
    Ref<AReusableItem> tapEffect;
    Ref<AReusableItem> holdEffect;
    /// The model hand with the gun, shown from the take-over to the finish.
    Ref<SceneObject> visual;
    /// The muzzle: the model hand turns so that it points from here at the part it works on.
    Ref<Transform> attackPoint;
    Ref<ParticleSystem> iceGunFreezeEffeck;
    Ref<ParticleSystem> iceGunBreakEffeck;
    Ref<ParticleSystem> donmaEffeck;
    /// Copied for every part that shatters.
    Ref<ParticleSystem> icebreakEffeck;

    IceGunMachine() : Machine("IceGunMachine") {}

    Mode CurrentMode() const { return _mode; }
    /// Whether the screen was held at the last spraying step.
    bool IsHolding() const { return _isHolding; }

private:
    HandAway HandDuringScene() const override { return HandAway::HiddenInFlight; }
    void Init(const BaseComponent::InitArgs&) override;
    void TakeOver() override;
    void UpdateModes() override;

    /// Ends that phase and enters the next.
    void CompleteMode(Mode mode);
    void FinishSequence();

    /// The part's mesh and body, in the order of `kPartCount`.
    void CollectParts();
    void FreezePart(int index);
    void FadeToIce(Ref<Material> material, float t);
    void Aim(Vector3 target) const;
    Vector3 PartCentre(int index) const;
    void PaintIce() const;

    Mode _mode = Mode::Freeze;
    bool _isHolding = false;
    Ref<SecondHandSkinManager> _secondHand;
    std::vector<Ref<SkinnedMeshRenderer>> _characterMeshRenderers;
    std::vector<Ref<Rigidbody>> _characterRigidbodies;
};

}  // namespace Varkel::Kolvark
