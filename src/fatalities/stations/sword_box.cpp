/*
 * Feeds swords into the box tap by tap, then opens it. Init shuffles the slots; DuringFatality, on
 * physics time, spawns a sword for each accepted tap and gives it a SwordBehaviour, which moves it
 * on frame time and calls back into Stab. One timer, _timeSinceLastSword, serves first as the
 * cooldown between swords and then as the wait before the lid. OpenLid sets the flag that
 * FinishCondition, IsSpent and StartFatality read.
 */
#include "fatalities/stations/sword_box.h"

#include <algorithm>
#include <stdexcept>

#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SwordBox::SwordBehaviour);
VARKEL_FIELDS(SwordBox, vibration, BoxLid, afterHandPosition, boxCollider, lidAndgleDelta, lidMaxAngle,
              openDelayAfterLastSword, numberOfSwordsToKill, swordPrefabs, swordSpawns, swordMotionMaxDist,
              swordMotionCurve, swordStabMoment, swordCooldown, tapTapEffect, swordStabEffect, holder);

void SwordBox::OnAfterDeserialize() const {
    if (numberOfSwordsToKill > static_cast<int>(swordSpawns.size())) {
        throw std::invalid_argument("a sword box needs a slot for every sword");
    }
}

// Draws slot indexes and drops repeats, so that no two swords share a slot. With 6 slots and 4
// swords it goes on until all 6 are drawn, and DuringFatality uses the first four.
void SwordBox::Init(const BaseComponent::InitArgs&) {
    const int spawnCount = static_cast<int>(swordSpawns.size());
    const size_t entries = std::max(numberOfSwordsToKill, spawnCount);
    std::vector<int> drawn;
    while (drawn.size() < entries) {
        const int index = Random().Range(0, spawnCount);
        if (std::ranges::find(drawn, index) == drawn.end()) drawn.push_back(index);
    }
    _randomSpawns.clear();
    for (const int index : drawn) _randomSpawns.push_back(swordSpawns[index]);
}

void SwordBox::StartFatality() {
    if (_isLidFullyOpened) return;
    // The hand stays in view above the box while the swords go in.
    TakeFigure(HandAway::Shown);
    holder.Init(Victim());
    if (boxCollider) boxCollider->SetEnabled(false);
    if (tapTapEffect) tapTapEffect->Play();
    _numSwordsSoFar = 0;
    IgnoreThePress();
    // The cooldown starts as already served: the first step adds its delta, so the strict
    // comparison lets a first tap through at once.
    _timeSinceLastSword = swordCooldown;
}

void SwordBox::DuringFatality() {
    holder.Update();
    _timeSinceLastSword += Time::PhysicsDelta();
    if (_numSwordsSoFar < numberOfSwordsToKill) {
        if (!Tapped() || _timeSinceLastSword <= swordCooldown) return;
        SceneObject& prefab = *swordPrefabs[Random().Range(0, static_cast<int>(swordPrefabs.size()))];
        SceneObject& sword = Instantiate(prefab, _randomSpawns[_numSwordsSoFar].Get());
        // Held by Ref and tested, since the sword may be gone by the time the callback runs.
        sword.AddComponent<SwordBehaviour>().Init(*this,
                                                  [this, blade = Ref(sword)] {
                                                      if (blade) Stab(*blade->GetComponent<SwordBehaviour>());
                                                  },
                                                  {});
        _timeSinceLastSword = 0;
        // With the last sword in there is nothing left to tap for.
        if (++_numSwordsSoFar == numberOfSwordsToKill) ShowHint(false);
        return;
    }
    if (_timeSinceLastSword < openDelayAfterLastSword) return;
    OpenLid();
    Victim().Die();
    CharacterPositioner::SetKinematic(Victim());
}

// Turns the lid by one physics step and reports it open on the call after the limit is reached. At
// 90 degrees a second and steps of 0.02 s each call adds 1.8: the 56th reaches 100.8, shown as 100
// by the clamp, and the 57th sets the flag.
void SwordBox::OpenLid() {
    if (_currentXAngle >= lidMaxAngle) {
        _isLidFullyOpened = true;
        return;
    }
    _currentXAngle += lidAndgleDelta * Time::PhysicsDelta();
    if (BoxLid) BoxLid->SetLocalRotation(Euler(std::clamp(_currentXAngle, 0.0f, lidMaxAngle), 0, 0));
}

void SwordBox::Stab(SwordBehaviour& sword) {
    if (vibration) vibration->Play();
    if (AReusableItem* effect = swordStabEffect.SpawnItem(kZero, &sword.GetTransform()))
        effect->GetTransform().SetRotation(kIdentity);
    if (HoldableCharacter* victim = Character()) victim->PlayFace(victim->faceAnimationModule.tearLimb);
}

void SwordBox::FinishFatality() {
    Finish({.then = [this] {
        if (afterHandPosition) PlaceHand(afterHandPosition->GetPose());
    }});
}

SwordBox::SwordBehaviour& SwordBox::SwordBehaviour::Init(SwordBox& owner, std::function<void()> onStab,
                                                         std::function<void()> onComplete) {
    Owner = owner;
    OnStab = std::move(onStab);
    OnComplete = std::move(onComplete);
    return *this;
}

void SwordBox::SwordBehaviour::OnFrame() {
    if (!Owner) return;
    Transform& transform = GetTransform();
    // The path is fixed on the first frame, so the sword must be in its slot by then. Positions
    // come from the total time and do not add up: at a curve value of 0.5 and a distance of 2, the
    // sword is 1 unit in.
    if (!std::exchange(_begun, true)) {
        startPos = transform.Position();
        endPos = startPos + transform.Forward() * Owner->swordMotionMaxDist;
    }
    const AnimationCurve& curve = Owner->swordMotionCurve;
    transform.SetPosition(startPos + (endPos - startPos) * curve.Evaluate(totalTime));
    // There is no return here, so a long frame that passes both the last key and the stab moment
    // still strikes. The last key must not come before the stab moment, as a sword switched off
    // short of it gets no further frame. An empty curve never completes.
    if (!curve.keys.empty() && totalTime > curve.keys.back().time) {
        SetEnabled(false);
        if (OnComplete) OnComplete();
    }
    if (!isStabbed && totalTime > Owner->swordStabMoment) {
        isStabbed = true;
        if (OnStab) OnStab();
    }
    totalTime += Time::Delta();
}

}  // namespace Varkel::Kolvark
