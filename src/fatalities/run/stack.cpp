/*
 * Builds the heap from copies of one item, lets gates change their number, and throws them all at
 * the target. `OnTriggerEnter` drives it: a gate leads to `IncreaseStack` or `DecreaseStack`, a
 * target to the camera move and `FinishSequence`, which starts `Throw` and `Slash` on timers.
 * Gates reckon with `stackNumber`, while drawing and throwing go by `stacks`, and the two can
 * differ once the count has reached zero. Until they are thrown, the items are scaled, spun and
 * wobbled every frame.
 */
#include "fatalities/run/stack.h"

#include "core/effects/a_reusable_item.h"
#include "fatalities/run/fest_finish.h"
#include "fatalities/run/multiplier.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kWobble = 0.2f;
constexpr float kSpinDegreesPerSecond = 500;
constexpr float kThrowSpeed = 50;
constexpr int kItemsPerVolley = 3;
constexpr float kRepeatSeconds = 0.01f;
constexpr float kFinishWait = 0.5f;
constexpr float kSlashWait = 0.3f;
constexpr float kWholeThrowSeconds = 1.5f;
// These names tie each repeating call to the `CancelInvoke` that ends it.
constexpr const char* kBackOff = "BackOff";
constexpr const char* kFollowStacks = "FollowStacks";

/// Moves a target by at most `maxDelta`, and says whether it has arrived.
bool MoveTowardsGoal(Transform& target, Vector3 goal, float maxDelta) {
    const Vector3 next = MoveTowards(target.Position(), goal, maxDelta);
    target.SetPosition(next);
    // Compared before the transform stores it, which may round it in the parent's space.
    return next == goal;
}

void PlayCopy(SceneObject& copy) {
    if (auto* item = copy.GetComponent<AReusableItem>()) item->Play();
}

}  // namespace

VARKEL_FIELDS(Stack, fatalityEndSequence, line, maxLine, column, stackNumber, stack, startStackNumber, isPiercing,
              stackText, cameraTarget, stackForward, forwardSpeed, throwTime, backoffWaitTime, backoffSpeed,
              cmforwardSpeed, throwEffect);

void Stack::OnFirstFrame() {
    IncreaseStack(startStackNumber);
    // Null when the heap is not under a hand; the finale then goes without its camera and the
    // throwing animation.
    hand = GetComponentInParent<HandCharacter>();
}

void Stack::IncreaseStack(int number) {
    stackNumber += number;
    if (stackText) stackText->text = ToText(stackNumber);
    for (int made = 0; made < number; ++made) {
        Transform& item = Instantiate(*stack, &GetTransform()).GetTransform();
        stacks.emplace_back(item);
        // Whole degrees, as the slots have always been laid.
        const int angle = line * 360 / maxLine;
        // The turn is about the x axis and each ring lies a third of a unit further out: slot 3 of
        // 12 on ring 2 is at 90 degrees, 2/3 of a unit from the middle. The division drops
        // fractions, so slot 1 of 14 is at 25 degrees.
        const Quaternion rotation = Euler(static_cast<float>(angle), 0, 0);
        item.SetLocalRotation(rotation);
        item.SetLocalPosition(rotation * (GetTransform().Up() / 3.f) * static_cast<float>(column));
        if (line > maxLine) {
            line = 1;
            maxLine += 2;
            column += 1;
        } else {
            line += 1;
        }
    }
}

void Stack::DecreaseStack(int number) {
    stackNumber -= number;
    if (stackText) stackText->text = ToText(stackNumber);
    // The items stay where they are in this case, so `stacks` can hold more than the count says.
    // `FinishSequence` allows for that when it works out the pause.
    if (stackNumber <= 0) {
        Log::Error("You Lose The Game");
        return;
    }
    for (int removed = 0; removed < number && !stacks.empty(); ++removed) {
        // Newest first, so the outer ring empties before those inside it. An item that is already
        // gone still leaves the list.
        if (stacks.back()) stacks.back()->GetSceneObject().Destroy();
        stacks.pop_back();
        if (line != 0) {
            line -= 1;
        } else {
            maxLine -= 2;
            column -= 1;
            line = maxLine;
        }
    }
}

void Stack::OnFrame() {
    const Transform* parent = GetTransform().Parent();
    const float parentX = parent ? parent->Position().x : 0;
    // The heap gets thinner as its parent moves off the middle, and the items grow by the inverse:
    // at x = 2 the depth is 0.6 and an item's height 1 / 0.6, about 1.67.
    GetTransform().SetLocalScale({1, 1, 1 - std::abs(parentX) / 5});

    const float depth = GetTransform().LocalScale().z;
    const Quaternion spin = AngleAxis(kSpinDegreesPerSecond * Time::Delta(), kForward);
    for (const Ref<Transform>& item : stacks) {
        if (!item) continue;
        // Flat at five units off the middle: the items keep their height rather than grow without end.
        const float height = depth != 0 ? 1 / depth : item->LocalScale().y;
        item->SetLocalScale({item->LocalScale().x, height, 1});
        if (item->ChildCount() > 0) {
            Transform& blade = item->GetChild(0);
            blade.SetLocalRotation(blade.LocalRotation() * spin);
        }
    }
    Wobble();
}

void Stack::Wobble() {
    const float step = forwardSpeed * Time::Delta();
    for (std::size_t index = 0; index < stacks.size(); ++index) {
        if (index % 3 == 2 || !stacks[index]) continue;
        // The first of each three leads; the second mirrors it. Once the leader turns, so do the items after it.
        const float lead = stackForward ? kWobble : -kWobble;
        Transform& item = *stacks[index];
        Vector3 position = item.LocalPosition();
        position.x = MoveTowards(position.x, index % 3 == 0 ? lead : -lead, step);
        item.SetLocalPosition(position);
        // The equality relies on `MoveTowards` ending exactly on the goal once it is within one
        // step. The value is compared before the transform has a chance to round it.
        if (index % 3 == 0 && position.x == lead) stackForward = !stackForward;
    }
}

void Stack::OnTriggerEnter(Collider& other) {
    if (auto* gate = other.GetComponentInParent<Multiplier>()) {
        // Each change is worked out from the count before the gate. With 10 items, times 3 adds 20
        // to make 30; divided by 3 it removes 7, since 10 / 3 rounds down to 3.
        const int count = stackNumber;
        switch (gate->process) {
            case Multiplier::Process::Multiplier: IncreaseStack(count * (gate->number - 1)); break;
            case Multiplier::Process::Divider:
                if (gate->number == 0) {
                    Log::Warning("The gate {} divides by zero and is let through.", gate->GetSceneObject().Name());
                    break;
                }
                DecreaseStack(count - count / gate->number);
                break;
            case Multiplier::Process::Addition: IncreaseStack(gate->number); break;
            case Multiplier::Process::Subtract: DecreaseStack(gate->number); break;
        }
    }
    if (auto* target = other.GetComponentInParent<FestFinish>()) {
        if (hand && cameraTarget) {
            // Held by pointer, so the updater registered with the controller keeps its address
            // when the vector grows.
            _cameras.push_back(std::make_unique<EndSequenceCamera>());
            _cameras.back()->InitCamera(hand->Player(), *cameraTarget, *this);
        }
        FinishSequence(*target, kFinishWait);
    }
}

void Stack::StartFollowStacks() {
    if (stackText && stackText->GetTransform().Parent()) {
        stackText->GetTransform().Parent()->GetSceneObject().SetActive(false);
    }
    // `cameraTarget` must be set and already stand where the camera is, because both goals are
    // measured from this point. `InitCamera` sees to that before it calls here.
    startCameraPos = cameraTarget->Position();
    goalPos = startCameraPos + Vector3(0, 5, -15);
    InvokeRepeating(kBackOff, 0, kRepeatSeconds, [this] { BackOff(); });
}

void Stack::BackOff() {
    const bool arrived = MoveTowardsGoal(*cameraTarget, goalPos, Time::Delta() * backoffSpeed);
    backoffSpeed += Time::Delta() * 10;
    if (!arrived) return;
    // Five units past the starting point along z: from a start at z = 0 the camera backs off to
    // -15, then closes in to 5.
    goalPos = startCameraPos + Vector3(0, 0, 5);
    // Without this the backing off would go on beside the closing in, and both would pull at the
    // same target.
    CancelInvoke(kBackOff);
    InvokeRepeating(kFollowStacks, backoffWaitTime, kRepeatSeconds, [this] { FollowStacks(); });
}

void Stack::FollowStacks() {
    const bool arrived = MoveTowardsGoal(*cameraTarget, goalPos, Time::Delta() * cmforwardSpeed);
    cmforwardSpeed += Time::Delta() * 20;
    if (!arrived) return;
    goalPos = startCameraPos;
    CancelInvoke(kFollowStacks);
}

void Stack::FinishSequence(FestFinish& target, float wait) {
    // The target is held as a `Ref` because it may be gone when the wait is over; the heap is
    // thrown even then.
    After(wait, [this, target = Ref(&target)] {
        if (hand) {
            hand->animationModule.OverrideIdleAnim(hand->animationModule.throwAnim);
            hand->animationModule.PlayAnim(hand->animationModule.throwAnim);
        }
        // A heap that gates have counted down to nothing still leaves in the same time.
        const int count = stackNumber > 0 ? stackNumber : std::max<int>(1, static_cast<int>(stacks.size()));
        throwTime = kWholeThrowSeconds / static_cast<float>(count);
        if (throwEffect) {
            Transform* level = hand ? hand->GetTransform().Parent() : nullptr;
            // Placed under the hand's parent rather than under the heap, so the effect does not
            // move along with the hand.
            tempEffect = Instantiate(*throwEffect,
                                     {level, Pose{GetTransform().Position(), throwEffect->GetTransform().Rotation()}});
            PlayCopy(*tempEffect);
        }
        Throw(0);
        // Counted from the start of the throw: the target breaks 0.5 + 0.3 = 0.8 seconds after the
        // heap touched it.
        if (target) Slash(*target, kSlashWait);
    });
}

void Stack::Throw(float wait) {
    // One volley for each call, which then books the next: 7 items leave as 3, 3 and 1.
    After(wait, [this] {
        for (int thrown = 0; thrown < kItemsPerVolley; ++thrown) {
            if (stacks.empty()) break;
            const int index = Random().Range(0, static_cast<int>(stacks.size()) - 1);
            if (const Ref<Transform> item = stacks[index]) {
                if (auto* body = item->GetComponent<Rigidbody>()) {
                    // The body must stop being kinematic first, as a kinematic one is not moved by
                    // its velocity.
                    body->SetKinematic(false);
                    body->SetVelocity(kThrowSpeed * kForward);
                }
            }
            // Removed even when it has no body, so the heap is sure to run out and the volleys to
            // end. Once off the list, the item is no longer scaled or wobbled by `OnFrame`.
            stacks.erase(stacks.begin() + index);
        }
        if (stacks.empty()) {
            if (tempEffect) tempEffect->Destroy();
            return;
        }
        Throw(throwTime);
    });
}

void Stack::Slash(FestFinish& target, float wait) {
    After(wait, [this, target = Ref(&target)] {
        if (!target) return;
        if (isPiercing) {
            target->Pierce();
        } else {
            target->Slice();
        }
    });
}

void Stack::EndSequenceCamera::InitCamera(LevelPlayer& player, Transform& target, Stack& stack) {
    cameraTarget = target;
    _player = player;
    _cam = CameraController::FindOrCreateForLevel<CameraController>(player);
    _cam->Register(*this);
    // Moved to the camera first, so that the view does not jump in place when this updater takes
    // over, and so that `StartFollowStacks` reads the right starting point.
    target.SetPosition(_cam->GetTransform().Position());
    stack.StartFollowStacks();
}

void Stack::EndSequenceCamera::Update(Pose& pose) {
    // With the target gone, the pose is left as it came in.
    if (cameraTarget) pose = {cameraTarget->Position(), cameraTarget->Rotation()};
}

}  // namespace Varkel::Kolvark
