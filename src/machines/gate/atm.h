#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hand/hand_character.h"
#include "minigame/mini_game.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class AReusableItem;
class Animator;
class Collider;
class Material;
class Renderer;
class RoutineManager;
class Sprite;
}  // namespace Varkel

namespace Varkel::Kolvark {

class MiniGameHelper;

enum class ATMScreen { Accept, Decline, Base };

/// The curtain in front of a machine behind a cash machine.
class ATMCurtain : public Behaviour {
    VARKEL_TYPE(ATMCurtain, Behaviour);

public:
    Ref<Animator> animator;
    AnimatorId open, close;

    void PlayCurtainAnimation(AnimatorId state) const;
};

/// The bills that the hand carries to a cash machine: the shown children of `moneyHolder`, one bill each. It sits on
/// the hand's object, or on the carried weapon whose pile of notes it counts.
class ATMHand : public Behaviour {
    VARKEL_TYPE(ATMHand, Behaviour);

public:
    /// Not read.
    Ref<SceneObject> moneyPrefab;
    Ref<Transform> moneyHolder;
    /// Where the bills ride; they stay where they are when it is not set.
    Ref<Transform> handBasic;

    /// The one on the hand, or on the weapon that the hand carries; null when it has none.
    static ATMHand* Of(HandCharacter& hand);

    /// Counts the bills anew: every shown child of `moneyHolder`, in child order.
    void MoneyInit();
    void HandIdleAnimation() const;
    void SetMoneysTransform() const;
    void HideAllMoney() const;
    void ShowAllMoney() const;
    /// Shows only the last `count` bills, or all of them when there are fewer.
    void ShowDepositMoney(int count) const;
    /// The owned bills that are shown, in order.
    std::vector<Ref<Transform>> DepositMoneys() const;
    /// Destroys the last `count` bills and says true; with fewer than that it destroys them all, turns the hand angry
    /// and says false.
    bool SpendMoney(int count);
    void HandAngryAnimation() const;

    /// Whether any bill is shown on the hand now, counted or not.
    bool HasBills() const;
    int MaximumMoneyCount() const { return _maximumMoneyCount; }
    int CurrentMoneyCount() const { return _currentMoneyCount; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Bind(HandCharacter& hand);
    /// The hand's idle pose and the bills' place follow a moment later.
    void Settle();
    void DestroyLast(int count);

    int _maximumMoneyCount = 0;
    int _currentMoneyCount = 0;
    std::vector<Ref<Transform>> moneyList;
    Ref<HandCharacter> _hand;
    bool _bound = false;
};

/// A cash machine in front of a machine: the hand that flies in is held while the machine takes `fatalityCost` of its
/// bills. Enough bills open the curtain; too few are all taken, and the hand is sent away angry.
class ATM : public Behaviour, public IMiniGame {
    VARKEL_TYPE(ATM, Behaviour);

public:
    Ref<Material> atmScreenMat;
    Ref<Sprite> atmBaseSprite, atmSuccessSprite, atmFailSprite;
    /// Draws the screen. When set, the screen shows this renderer's own copy of `atmScreenMat`, so that what it shows
    /// goes with the level.
    Ref<Renderer> screen;
    Ref<Transform> handHolder;
    Ref<Transform> moneyHolder;
    /// Plays the deposit, whose clip calls `DepositMoney` once, and the click on the screen.
    Ref<Animator> handAnimator;
    int fatalityCost = 1;
    /// Holds the camera and the level while the hand pays.
    Ref<MiniGameHelper> atmCamera;
    Ref<ATMCurtain> atmCurtain;
    float waitForCurtainOpenTime = 1;
    AnimatorId handAtmMoneyDepositAnimation, handAtmScreenClickAnimation;
    Ref<AReusableItem> tikEffect, angryEffect;
    bool atmSectionIsFinished = false;

    bool AtmSectionIsFinished() const { return atmSectionIsFinished; }
    bool AtmDecline() const { return _atmDecline; }

    BaseLevelPlayer& Player() const override;
    HoldableCharacter* Character() const override { return nullptr; }
    /// None: the gate reports nothing of its own.
    const std::string& Name() const override;
    /// Not supported.
    void SetName(std::string name) override;

    void Init(HandCharacter& handCharacter);
    void ShowDepositMoney() const;
    void PlayHandAtmMoneyDepositAnimation() const;
    void PlayHandAtmScreenClickAnimation();
    void HideMoney();
    /// The payment, called by the deposit clip.
    void DepositMoney();
    void ATMSectionFinished() { atmSectionIsFinished = true; }
    void AtmScreenChange(ATMScreen screenState);
    void ShowCurrentMoney() const;
    ATMHand* Hand() const { return _atmHand.Get(); }
    ATMScreen Screen() const { return _screen; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<HandCharacter> _hand;
    Ref<ATMHand> _atmHand;
    bool _atmDecline = false;
    ATMScreen _screen = ATMScreen::Base;
};

/// What the machines behind a cash machine share: the hand's entry, its deposit, the decline that sends it off, the
/// hand-over to the machine once it has paid, and the end of the machine's scene.
class AtmGate {
    VARKEL_RECORD(AtmGate);

public:
    /// What the owning machine does at each turn.
    struct Steps {
        /// The payment went through: the machine takes over.
        std::function<void()> handOver;
    };

    /// Pinned during the deposit, then kept still until the end of the machine's scene.
    HandCharacter* RealHand() const { return _hand.Get(); }
    ATMHand* AtmHand() const { return _atmHand.Get(); }
    bool Flag() const { return _flag; }
    bool Started() const { return _started; }
    void SetStarted(bool started) { _started = started; }

    /// A collider entered the machine's trigger. Only a hand counts, and only while the gate is idle: says whether
    /// the gate took it.
    bool Enter(Collider& other, ATM& atm, Collider* atmCollider, const Steps& steps, RoutineManager& physics);
    /// Gives the hand back at the end of the machine's scene, where it is, facing the way it came unless not
    /// `turnBack`.
    void ReleaseHand(ATM& atm, bool turnBack = true);
    /// The curtain closes a second later, and `curtainCloseWaitTimeForEnd` after that `helperOff` runs.
    void CloseLater(ATM& atm, RoutineManager& physics, float curtainCloseWaitTimeForEnd,
                    std::function<void()> helperOff);

private:
    void Update(ATM& atm, Collider* atmCollider, const Steps& steps, RoutineManager& physics);
    void DeclineRelease(ATM& atm, Collider* atmCollider);
    void FreeHand();

    Ref<HandCharacter> _hand;
    Ref<ATMHand> _atmHand;
    std::vector<Ref<Transform>> depositMoneys;
    bool _flag = false;
    bool _started = false;
};

}  // namespace Varkel::Kolvark
