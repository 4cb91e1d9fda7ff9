#pragma once

#include "characters/body/character_stretcher_module.h"
#include "fatalities/modules/grab_body_part_with_hand.h"
#include "fatalities/modules/hammer_module.h"
#include "fatalities/single_character_fatality.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class Animator;
class MeshCollider;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// What the tearing stations have in common: the carried character is stretched out by its limbs, each tap sends the
/// striker to one stretched part picked at random, and when the hit lands that part is let go. When enough are gone
/// the stretcher reports the end of the resistance, and the station takes it from there.
class BeastTearing : public SingleCharacterFatality {
    VARKEL_TYPE(BeastTearing, SingleCharacterFatality);

public:
    enum class State { Resist, TakenByBeast, KillTheCharacter };

    /// The beast and the names of its clips.
    struct BeastModule {
        VARKEL_RECORD(BeastModule);
        Ref<Animator> animator;
        AnimatorId attack, idle, dance, laugh;

        void PlayAnimation(AnimatorId state) const;
    };

    /// Carries the torso to the beast: the hip is pulled toward `holdPose`, in the station's space, for `time` seconds.
    struct HoldModule {
        VARKEL_RECORD(HoldModule);
        Vector3 holdPose = kZero;
        float time = 0;

        void StartHold(BeastTearing& station) const;
    };

    CharacterStretcherModule strechingModule;

    State GetState() const { return _state; }
    int SelectedIndex() const { return selectedIndex; }
    bool IsFinished() const { return _isFinished; }

protected:
    using SingleCharacterFatality::SingleCharacterFatality;

    bool FinishCondition() override { return _isFinished; }

    /// The hand is this much smaller while it tears by hand, so that it does not hide the limbs.
    static constexpr float kHandShrink = 1.3f;

    /// Lays the character out on the stretcher, takes the level and leaves the hand to the member.
    void StretchCharacter();
    /// Stretches the character for the hand to tear: the hand shrinks and takes its place, and a finger that is down
    /// already is not a tap.
    void StartByHand(GrabBodyPartWithHand& grab, MeshCollider& col);
    /// A tap sends the hand to a part picked anew; a hand that is busy refuses it, and the pick is undone.
    void TapByHand(GrabBodyPartWithHand& grab, std::string_view sound);
    /// The hand rides the hammer.
    void StartByHammer(HammerModule& hammer);
    /// Each tap picks a part anew and swings at it; a hammer still swinging ignores the swing, not the pick.
    void TapByHammer(HammerModule& hammer);
    /// The hand faces the other way, and grows back when it was shrunk.
    void TurnHandAround(bool growBack) const;
    virtual void OnHit() { ReleaseSelected(); }
    /// The beast takes the torso: the hip is carried to `hold`, and the station may finish `finishAfter` seconds
    /// later, with a slam when `slam`.
    void TakeTorso(const HoldModule& hold, float finishAfter, bool slam);
    /// The stretcher pulls while the body resists.
    void DuringFatality() override;
    /// A press that was not down in the previous frame, remembered for the next.
    bool NewPress();
    /// One of the stretched parts but the first, which is the pinned hip.
    int PickPart() const;
    Rigidbody* PartAt(int index) const;
    /// Lets the picked part go, and the face shows it.
    void ReleaseSelected();
    /// The stretcher has let enough parts go.
    virtual void OnResistEnd() = 0;

    State _state = State::Resist;
    int selectedIndex = 0;
    bool _lastInput = false;
    bool _isFinished = false;
};

}  // namespace Varkel::Kolvark
