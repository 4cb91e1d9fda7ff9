#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/character/character_detector.h"
#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "flow/context/a_game_context.h"
#include "minigame/mini_game_behaviour.h"
#include "minigame/mini_game_helper.h"

namespace Varkel {
class Material;
class MeshRenderer;
class SphereCollider;
class Text3D;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// An arcade booth that picks the finish. The hand brings a figure; after a rewarded ad, unless that was watched once
/// already, the figure is put on a stand and the hand punches a strength tester. Then the player's taps drive an arrow
/// up a column of lit slots, each showing a station; when the time is up the slot under the arrow is chosen, and that
/// station is set up in front of the booth and handed the figure in the hand.
class FunFair : public MiniGameBehaviour, public IComponentExtension {
    VARKEL_TYPE(FunFair, MiniGameBehaviour);

    enum class State : int32_t { Waiting, CharacterPlacing, Punching, FatalitySelecting, PlayingFatality, Ignored };

    /// One station on offer, and the picture its slot shows.
    struct FatalitySlot {
        VARKEL_RECORD(FatalitySlot);

        Ref<SceneObject> fatalityRes;
        Ref<Material> material;
    };

    /// Puts the figure on the stand.
    struct CharacterPlaceModule {
        VARKEL_RECORD(CharacterPlaceModule);

        /// In the booth's space; only the position counts.
        Pose hipPose;
        float time = 0;
        float velocityFactor = 0;

        void Init(FunFair& funFair, std::function<void()> onHoldEnd);
        void OnPlacementEnd();

    private:
        Vector3 Target() const;

        std::function<void()> _onHoldEnd;
        FunFair* funFair = nullptr;
    };

    /// The hand's punch on the strength tester's pad.
    struct PunchModule {
        VARKEL_RECORD(PunchModule);

        /// In the booth's space; only the position counts.
        Pose punchPose;
        Ref<Transform> punchBar;
        Ref<Transform> cameraTarget;
        float handUpTime = 0, punchTime = 0, startDelay = 0, downAmount = 0;
        ReusableReference punchSoundEffect;

        void Init(FunFair& station, std::function<void()> onPunchEnd);
        void HandUp(float progress);
        void PunchUpdate(float progress);

    private:
        /// Moves the hand's body by `fraction` of the way to `target`.
        void MoveHand(Vector3 target, float fraction) const;
        Vector3 PunchPoint() const;

        FunFair* FunFair_ = nullptr;
        Vector3 basePunchBarPos = kZero;
    };

    /// The column of slots with their lamps, and the arrow the taps drive.
    struct FatalityBarModule {
        VARKEL_RECORD(FatalityBarModule);

        /// The two lights beside a slot.
        class Lamp : public Behaviour {
            VARKEL_TYPE(Lamp, Behaviour);

            Ref<MeshRenderer> left, right;

        private:
            void OnFirstFrame() override;
        };

        Ref<SceneObject> slotRes, lampRes, arrow;
        Ref<AReusableItem> tapTapVibration, fatalitySelectVibration, taptap;
        Ref<Transform> cameraTarget, slotParent, punchBar;
        Ref<Material> lampOpen, lampClose, questionMark;
        float endDelay = 1.5f;
        float zoomFactor = 5;
        int slotCount = 0;
        /// Whole seconds of tapping.
        int time = 0;
        float arrowDecreaseSpeed = 0, tapIncreaseSpeed = 0, arrowSpeed = 0;

        void Init(FunFair& station);
        void CreateSlots();
        bool FatalityUsedBefore(const SceneObject& fatality, const Material* material) const;
        void StartSequence(std::function<void()> callback);
        void UpdateLamps();
        void MoveArrow();
        void EndSequence();
        const FatalitySlot& GetSelectedSlot();
        void WaitingLampUpdate();

        /// Slot transforms from the top, with their stations and their lamps.
        const std::vector<std::pair<Ref<Transform>, FatalitySlot>>& Slots() const { return slotInfo; }
        float TargetArrowHeight() const { return _targetArrowHeight; }
        float MinArrowHeight() const { return _minArrowHeight; }
        float MaxArrowHeight() const { return _maxArrowHeight; }
        float Pitch() const { return _height; }
        Lamp* LampOf(const Transform& slot) const;

    private:
        float ArrowHeight() const;

        std::vector<std::pair<Ref<Transform>, FatalitySlot>> slotInfo;
        std::vector<std::pair<Ref<Transform>, Ref<Lamp>>> slotLamps;
        FunFair* funFair = nullptr;
        std::function<void()> onSequenceEnd;
        float _height = 0;
        bool _lastInput = false;
        float _targetArrowHeight = 0, _minArrowHeight = 0, _maxArrowHeight = 0;
        float lastLampUpdateTime = 0;
        bool left = true;
    };

    /// Sets the chosen station up in front of the booth.
    struct FatalityModule {
        VARKEL_RECORD(FatalityModule);

        /// In the booth's space; only the position counts.
        Pose spawnPose;

        void InstantiateFatality(FunFair& station, const SceneObject& fatality) const;
    };

    static constexpr const char* save_FunFairUsed = "save_FunFairUsed";
    static constexpr const char* save_FatalityPrefix = "save_FunFairFatalityUsed_";

    /// Names of remote values kept with the booth; none of them is read.
    static constexpr const char* remote_Enabled = "funfair_enabled";
    static constexpr const char* remote_StartLevel = "funfair_start_level";
    static constexpr const char* remote_EndLevel = "funfair_end_level";
    static constexpr const char* remote_RewardedEnabled = "funfair_rewarded_enabled";

    /// Kept for the levels that might show the booth; the booth is shown wherever a level places it.
    int enabled = 1;
    int startLevel = 3;
    int endLevel = 20;
    /// The ad is asked for only when this is 1.
    int rewardedEnabled = 1;
    /// The claim's event, also sent to analytics.
    std::string event_FunFair;
    std::vector<FatalitySlot> fatalities;
    FatalityBarModule fatalityBarModule;
    FatalityModule fatalityModule;
    CharacterPlaceModule characterPlaceModule;
    PunchModule punchModule;
    /// Its transform is the camera's anchor, which the punch and the bar move.
    Ref<MiniGameHelper> miniGame;
    /// The decoration of the ad offer.
    Ref<Transform> environment;
    Ref<SphereCollider> characterDetectCollider;
    Vector3 detectColliderPositionAfterRewarded = kZero;
    float detectColliderRadiusAfterRewarded = 0;
    /// The countdown after a refused ad.
    Ref<Text3D> timeText;
    float waitTimeForNextRewarded = 0;

    FunFair() = default;

    void Start(const BaseComponent::InitArgs& args) override;

    State CurrentState() const { return state; }
    HandCharacter* GetHandCharacter() const { return HasHand() ? &Hand() : nullptr; }
    void SetHandCharacter(HandCharacter& hand) { SetHand(hand); }
    bool UsedBefore() const;
    void SetUsedBefore(bool used) const;
    bool RewardedEnabled() const { return rewardedEnabled == 1; }
    /// The station set up for the chosen slot, once there is one.
    SceneObject* Fatality() const { return _fatality.Get(); }

private:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    AGameContext& Context() const;
    void StoreFlag(const std::string& key) const;

    void OnDestroy() override;
    void FUpdate();
    void OnClaim(AGameContext::ClaimResult result);
    void InitSequence();
    void StartRewardedTimer();
    void OnPlacementEnd();
    void OnPunchEnd();
    void OnBarSequenceEnd();

    void OnTriggerEnter(Collider& other) override { _characterDetector.OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { _characterDetector.OnTriggerExit(other); }

    CharacterDetector _characterDetector;
    State state = State::Waiting;
    BaseComponent::InitArgs initData;
    Ref<SceneObject> _fatality;
    /// The figure on the stand, which the booth moves by the hip alone until the chosen station has it.
    Ref<HoldableCharacter> _stretched;
};

}  // namespace Varkel::Kolvark
