/*
 * Turns touches of a carried blade into delayed cuts through characters. A touch is resolved to a
 * body part and handed to the attack sequence, which gathers parts during the wind-up and cuts
 * them on the physics clock. The plane comes from the blade tip's last two recorded positions. The
 * sequence reaches back to the weapon for that plane, the settings and the cut itself.
 */
#include "hand/weapons/carried/slash_weapon.h"

#include <algorithm>

#include "core/effects/a_reusable_item.h"

#include "characters/ai/run_away_from_me.h"
#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel::Kolvark {
namespace {

/// Where the hip is cut when the touched part itself would not cut, in the hip's own frame.
constexpr Vector3 kHipBackupPoint{0, 0, 2.68f};

// Points on the plane satisfy Dot(normal, x) + distance = 0, hence the minus: normal (0, 0, 1)
// through (0, 0, 2.68) gives -2.68.
Plane LocalPlane(Vector3 localNormal, Vector3 localPoint) {
    return {localNormal, -Dot(localNormal, localPoint)};
}

}  // namespace

VARKEL_FIELDS(SlashWeapon, localWeaponTip, animator, attackAnim, bendManager, hitImpulse, attackDelay,
              maxPiecePerCharacter, slashEffectProbability, slashEffect);
VARKEL_FIELDS(SlashWeapon::AnimationBlend, layer, animation);

void SlashWeapon::AnimationBlend::Update(Animator& animator, float progress) const {
    animator.Play(animation, layer, progress);
}

// Climbs from collider to body, character and muscle, then to the closest bone with a mesh, which
// may differ from the touched part. `data` stays empty unless that bone has a muscle with a body.
bool SlashWeapon::CutData::TryCreateCutData(const Collider& collider, CutData& data) {
    data = {};
    Rigidbody* body = collider.AttachedBody();
    HoldableCharacter* character = HoldableCharacter::TryGetCharacter(body);
    if (!character) return false;
    CharacterCutter& cutter = CharacterCutter::GetOrCreate(*character);
    Puppet& puppet = *character->ragdoll->puppet;
    const Muscle* muscle = puppet.FindMuscle(*body);
    if (!muscle) return false;
    Transform* bone = cutter.GetClosestBoneWithMeshRenderer(&muscle->Target());
    const Muscle* boneMuscle = bone ? puppet.FindMuscle(*bone) : nullptr;
    if (!boneMuscle || !boneMuscle->body) return false;
    data = {character, &cutter, boneMuscle->body};
    return true;
}

void SlashWeapon::Init(HandCharacter& hand) {
    BaseCarryWeapon::Init(hand);
    UpdateTipPosition();
    _prevWorldTipPos = _worldTipPos;  // No swing at the first step.
    _runAwayBehaviour = hand.GetComponentInChildren<RunAwayFromMe>();
    if (_runAwayBehaviour) _runAwayBehaviour->SetForceEnabled(true);
}

void SlashWeapon::Finish(AfterExit afterExit) {
    BaseCarryWeapon::Finish(afterExit);
    if (auto* runAway = Hand().GetComponentInChildren<RunAwayFromMe>()) runAway->SetForceEnabled(false);
}

void SlashWeapon::OnFrame() {
    // The blade holds still while it swings.
    const Vector2 input = _attackSequence.Active() ? Vector2(0) : GetControls().Input();
    CustomUpdate(input, true);
    // The state is replayed each frame at the blade's sideways position, so steering, not time,
    // moves through it.
    if (animator) bendManager.Update(*animator, weaponMovement.LocalPosRate().x);
}

void SlashWeapon::OnPhysicsStep() {
    BaseCarryWeapon::OnPhysicsStep();
    // The tip goes first, since the sequence may cut in this very step and takes its plane from
    // the two latest positions.
    UpdateTipPosition();
    _attackSequence.Update();
}

void SlashWeapon::HandleTriggerEnter(BodyCollider& /*sender*/, Collider& other) {
    CutData data;
    if (CutData::TryCreateCutData(other, data)) _attackSequence.Attack(*this, data);
}

void SlashWeapon::UpdateTipPosition() {
    const Rigidbody* copy = bodyCollider.ColliderBody();
    if (!copy) return;
    _prevWorldTipPos = _worldTipPos;
    const Pose pose = copy->GetPose();
    _worldTipPos = pose.position + pose.rotation * localWeaponTip;
}

bool SlashWeapon::TryGetPlane(Plane& plane) const {
    const Vector3 pivot = bodyCollider.ColliderBody()->Position();
    // Both arms start at the current pivot, and their cross product is perpendicular to the swept
    // surface. Its squared length is tested: for a tip 1 unit from the pivot, 0.001 means a turn
    // of about 1.8 degrees in one step, and less counts as standing still.
    const Vector3 normal = Cross(_prevWorldTipPos - pivot, _worldTipPos - pivot);
    if (Dot(normal, normal) < 0.001f) {
        plane = {kZero, 0};
        return false;
    }
    plane = Plane::FromNormalAndPoint(normal, pivot);
    return true;
}

Rigidbody* SlashWeapon::Cut(const Plane& plane, CharacterCutter& cutter, HoldableCharacter& character,
                            Rigidbody& bone) {
    const Vector3 localNormal = bone.GetTransform().InverseTransformDirection(plane.normal);
    if (Rigidbody* piece = cutter.Cut2Pieces(plane, bone, LocalPlane(localNormal, bone.CenterOfMass()))) return piece;
    return cutter.Cut2Pieces(plane, character.bodyReferences.Hip(), LocalPlane(localNormal, kHipBackupPoint));
}

// A touch starts a swing, joins the wind-up or, up to `attackDelay` seconds after the cut, is cut
// at once; later ones are ignored until the swing ends. `_weapon` is set first because TryAdd
// reads the limit from it.
void SlashWeapon::AttackSequence::Attack(SlashWeapon& weapon, const CutData& data) {
    _weapon = weapon;
    if (!_active) {
        if (!TryAdd(data)) return;
        attackStartTime = Time::PhysicsNow();
        _active = true;
        if (weapon.animator) {
            weapon.animator->Play(weapon.attackAnim);
            weapon.animator->Update(0);
            animationDuration = weapon.animator->CurrentState().length + 0.1f;
        } else {
            animationDuration = 0.1f;
        }
        _attacked = false;
    } else if (!_attacked) {
        TryAdd(data);
    } else if (Time::PhysicsNow() - _attackTime <= weapon.attackDelay && TryAdd(data)) {
        CutAll();
    }
}

// Entries of characters that are gone are dropped first. The returned reference points into the
// vector and holds only until the next call, which may move the entries.
int& SlashWeapon::AttackSequence::SlashCount(const HoldableCharacter& character) {
    std::erase_if(_slashCounts, [](const auto& entry) { return !entry.first; });
    const auto found = std::ranges::find(_slashCounts, &character, [](const auto& entry) { return entry.first.Get(); });
    if (found != _slashCounts.end()) return found->second;
    return _slashCounts.emplace_back(const_cast<HoldableCharacter*>(&character), 0).second;
}

bool SlashWeapon::AttackSequence::TryAdd(const CutData& data) {
    std::erase_if(_attackedPieces, [](const Ref<Rigidbody>& piece) { return !piece; });
    if (std::ranges::find(_attackedPieces, data.piece) != _attackedPieces.end()) return false;
    // Remembered before the limit is checked, so a refused part stays refused. With a limit of 3,
    // a character's first three distinct parts are taken and the fourth is turned away, in later
    // swings too.
    _attackedPieces.push_back(data.piece);
    int& count = SlashCount(*data.chr);
    if (count >= _weapon->maxPiecePerCharacter) return false;
    ++count;
    _triggerTarget.push_back(data);
    return true;
}

bool SlashWeapon::AttackSequence::Update() {
    if (!_active) return false;
    if (_attacked) {
        // Tested only after the cut, so a short animation can't cancel it: without an animator the
        // duration is 0.1, yet the cut waits out a delay of 0.2 and the swing ends on the next
        // step.
        if (Time::PhysicsNow() - attackStartTime > animationDuration) _active = false;
        return _active;
    }
    if (Time::PhysicsNow() - attackStartTime > _weapon->attackDelay) {
        _attacked = true;
        _attackTime = Time::PhysicsNow();
        CutAll();
    }
    return true;
}

void SlashWeapon::AttackSequence::CutAll() {
    Plane plane;
    _weapon->TryGetPlane(plane);  // A blade that stood still passes on the all-zero plane, which cuts nothing.
    // Every target so far is cut and pushed again, those of earlier swings too; a cut may add none, but the list is
    // walked on a copy all the same.
    for (const CutData& data : std::vector<CutData>(_triggerTarget)) {
        if (data.chr && data.cutter && data.piece) Cut(plane, data);
    }
}

void SlashWeapon::AttackSequence::Cut(const Plane& plane, const CutData& data) {
    SlashWeapon& weapon = *_weapon;
    HoldableCharacter& character = *data.chr;
    Rigidbody& piece = *data.piece;
    data.cutter->SwitchToCutMode(&weapon, /*showBones=*/false);
    character.SetDragMode(0);
    Rigidbody* cutOff = weapon.Cut(plane, *data.cutter, character, piece);

    // The halves are driven apart: with an impulse of 20, a piece on the normal's side gets 20
    // along the normal and the cut-off part gets -20.
    const float side = plane.GetSide(piece.Position()) ? weapon.hitImpulse : -weapon.hitImpulse;
    piece.AddForce(side * plane.normal, ForceMode::Impulse);
    // Without a cut the character is not killed here, though it is already in cut mode.
    if (!cutOff) return;

    if (Random().Value() < weapon.slashEffectProbability) {
        const Vector3 onPlane = piece.GetTransform().InverseTransformPoint(plane.ClosestPoint(piece.Position()));
        if (AReusableItem* effect = weapon.slashEffect.SpawnItem(onPlane, &piece.GetTransform()))
            effect->GetTransform().SetRight(plane.normal);
    }
    cutOff->AddForce(-side * plane.normal, ForceMode::Impulse);
    character.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
}

}  // namespace Varkel::Kolvark
