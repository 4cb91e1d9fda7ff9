#pragma once

#include <utility>
#include <vector>

#include "characters/character/animation_modules.h"
#include "characters/character/body_references.h"
#include "characters/character/character_data.h"
#include "characters/character/hold_module.h"
#include "characters/character/look_at_module.h"
#include "characters/driver/ragdoll_character.h"
#include "characters/holdable.h"
#include "kits/health/health.h"
#include "platform/math/color.h"

namespace Varkel {
class AReusableItem;
class BaseLevelPlayer;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacterAI;
class CharacterBones;
class CharacterHeadBar;
class MovePresetHolder;

/// A ragdoll person whom the hand can grab, carry and kill. Its `ragdoll` moves it; everything else goes through here.
class HoldableCharacter : public Holdable, public IComponentExtension {
    VARKEL_TYPE(HoldableCharacter, Holdable);

    using AnimationModule = BodyAnimationModule;
    using BodyReferences = CharacterBodyReferences;
    using CharacterData = Kolvark::CharacterData;
    using FaceAnimationModule = CharacterFaceModule;
    using HoldModule = CharacterHoldModule;
    using LookAtModule = CharacterLookAtModule;

    /// Keys of remote values.
    static constexpr std::string_view kChangeColorAfterDeath = "change_color_after_death";
    static constexpr std::string_view kStunAnimationEnabledAfterDeath = "stun_enabled_after_death";

    /// Only a `Normal` character can be grabbed or thinks for itself. `Busy` is taken over by something, or dead.
    enum class Mode { Normal, Carried, Busy, Custom };

    /// Indexes into `dragModes`.
    enum DragMode { kNormalDrag, kCutDrag, kFloatingDrag };

    struct PuppetWeights {
        VARKEL_RECORD(PuppetWeights);

        float pinWeight = 0;
        float muscleWeight = 0;

        void CopyFrom(const Puppet& puppet);
        void CopyTo(Puppet& puppet) const;
    };

    /// A character dies once it is `fallHeight` below where it started and dropping at `fallVelocity`.
    struct FallChecker {
        VARKEL_RECORD(FallChecker);

        float fallVelocity = 0;
        float fallHeight = 0;

        void Init(const HoldableCharacter& character);
        void Update(HoldableCharacter& character) const;

    private:
        float _startHeight = 0;
    };

    /// Leads from each body back to its character. It is disabled on a body that has been cut off.
    class BodyPiece : public Component {
        VARKEL_TYPE(BodyPiece, Component);

        Ref<HoldableCharacter> character;
    };

    Ref<MovePresetHolder> movePresetHolder;
    Ref<RagdollCharacter> ragdoll;
    /// What `SetColor` paints.
    std::vector<Ref<SkinnedMeshRenderer>> renderers;
    Color deadColor;
    int team = 0;
    BodyReferences bodyReferences;
    std::vector<float> dragModes = {0.2f, 2};
    /// Templates of the skeleton that a cut lays bare, and of the bar over the head.
    Ref<CharacterBones> bones;
    Ref<CharacterHeadBar> headBarRes;
    /// Played when a dead character sits up dazed.
    Ref<AReusableItem> stunEffect;
    /// What its death adds to the level's score and challenge count.
    float scoreValue = 10;
    int challengeValue = 0;
    HoldModule holdModule;
    PuppetWeights carryWeights;
    FaceAnimationModule faceAnimationModule;
    AnimationModule animationModule;
    FallChecker fallChecker;
    LookAtModule lookAtModule;

    /// The character, dead or alive, that `body` is still a part of; else null.
    static HoldableCharacter* TryGetCharacter(const Rigidbody* body);
    /// The living character of which `body` is a hold piece; else null.
    static HoldableCharacter* TryGetPiece(const Rigidbody* body, HoldPiece* piece = nullptr);

    void Start(const BaseComponent::InitArgs& args) override;

    bool IsActive() const override { return !IsDead(); }
    bool CanBeHolded() const override { return _mode == Mode::Normal; }
    void Holded(HandCharacter& hand) override;
    void Released() override;

    Animator& GetAnimator() const { return ragdoll->GetAnimator(); }
    BaseLevelPlayer& Player() const;
    /// Null when it has none.
    HoldableCharacterAI* AI() const;
    void SetAI(HoldableCharacterAI* ai);
    CharacterBones* Bones() const;
    void SetBones(CharacterBones* instance);

    int Team() const { return team; }
    void SetTeam(int value) { team = value; }
    /// The highest level that the player has reached.
    int CurrentLevel() const;
    /// Whether detectors and influencers list it.
    bool CanBeDetected() const { return _canDetect; }
    void SetCanBeDetected(bool value) { _canDetect = value; }

    Vector2 MoveSpeed() const { return ragdoll->moveModule.speed; }
    float TurnSpeed() const { return ragdoll->moveModule.turnSpeed; }
    Vector2 MoveInput() const { return ragdoll->moveModule.Input; }
    void SetMoveInput(Vector2 input) { ragdoll->moveModule.Input = input; }
    float TurnInput() const { return ragdoll->moveModule.TurnInput; }
    void SetTurnInput(float input) { ragdoll->moveModule.TurnInput = input; }
    Pose CurrentPosition() const { return {ragdoll->CharacterPosition(), ragdoll->CharacterCurrentRotation()}; }

    Mode CurrentMode() const { return _mode; }
    /// Also ends the driver's stun and idle override.
    void SwitchMode(Mode mode);
    /// Becomes `Custom` with the settings of `referenceMode`.
    void SwitchToCustomMode(Mode referenceMode);

    /// Whether a hazard or station keeps some of its limbs in places of its own, pulling its joints apart on purpose.
    /// Each holder says so once, and takes it back once when it lets go.
    bool AreLimbsHeld() const { return _limbHolders > 0; }
    void HoldLimbs(bool hold) { _limbHolders += hold ? 1 : -1; }
    /// For a holder of one figure at a time: holds `figure`'s limbs, noted in `held`, unless it already does.
    static void HoldLimbsOf(Ref<HoldableCharacter>& held, HoldableCharacter& figure) {
        if (held.Get() == &figure) return;
        LetLimbsGo(held);
        figure.HoldLimbs(true);
        held = figure;
    }
    /// Lets go of the figure noted in `held`, if any.
    static void LetLimbsGo(Ref<HoldableCharacter>& held) {
        if (const Ref<HoldableCharacter> figure = std::exchange(held, nullptr)) figure->HoldLimbs(false);
    }

    float MaxHealth() const { return _health.Max(); }
    /// Current health keeps its share of the maximum.
    void SetMaxHealth(float value);
    float CurrentHealth() const { return _health.Current(); }
    bool IsDead() const { return !_health.Alive(); }

    /// False when already dead. Throws unless `damage` is positive.
    bool Damage(float damage);
    /// Nothing when already dead. `deactivate` hides the body; `keepState` leaves its mode, pose and face alone.
    void Die(bool deactivate = false, bool changeColor = true, bool keepState = false);
    /// `Die` for a character known to be alive.
    void DieInternal(bool deactivate, bool changeColor, bool keepState);

    /// Makes the puppet kinematic either way; `freeze` decides whether the driver stops.
    void Freeze(bool freeze);
    void SetDragMode(int mode);
    void UpdateRunAwaySpeedIfNecessary();

    /// Plays `state` and makes it the driver's idle override, so that the character keeps returning to it.
    void PlayAsIdle(AnimatorId state);
    /// Short for `faceAnimationModule.PlayAnim`.
    void PlayFace(AnimatorId state, int priority = 0) { faceAnimationModule.PlayAnim(*this, state, priority); }

    void SetColor(Color newColor, bool changeMeshRenderers);
    /// An emission colour that is all zero stands for the colour itself.
    void SetBodyColor(Color newColor, Color maskAccentColor, Color emissionColor, Color maskAccentEmissionColor);

protected:
    void OnCreate() override;

private:
    void MarkBodies();
    void FUpdate();
    void Collapse();
    void SitUpDazed();

    Health _health{1};
    PuppetWeights _defaultWeights;
    Mode _mode = Mode::Normal;
    Ref<BaseLevelPlayer> _player;
    Ref<HoldableCharacterAI> _ai;
    Ref<CharacterBones> _bonesInstance;
    bool _canDetect = true;
    bool _speedUpdated = false;
    int _limbHolders = 0;
};

}  // namespace Varkel::Kolvark
