/*
 * Runs a character from creation to death. OnCreate wires the modules; Start, which needs the
 * player, readies the ragdoll, enters the character in CharacterData and begins a routine for each
 * physics step. From then on SwitchMode fits the puppet's weights, the driver, the input and the
 * animation to being held, released or killed. Damage, Die and the fall check all end in
 * DieInternal, which pays out the score and reports the death.
 */
#include "characters/character/holdable_character.h"

#include "characters/ai/holdable_character_ai.h"
#include "characters/ai/puppet_run_away_behaviour.h"
#include "characters/body/character_bones.h"
#include "characters/character/character_head_bar.h"
#include "characters/character/facial_features.h"
#include "characters/character/paint.h"
#include "characters/driver/move_preset_holder.h"
#include "control/game_component.h"
#include "core/effects/a_reusable_item.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "meta/quests/quest_progress.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kSecondsToSitUp = 1;
constexpr float kGroundlessSecondsAfterDrop = 0.25f;

/// As quests name it.
const char* BodyPartName(const CharacterBodyReferences& parts, const Rigidbody* body) {
    // What is neither the head nor one of the two arm bodies counts as a leg, the hip included.
    if (body == &parts.Head()) return "Head";
    return body == &parts.Leftarm() || body == &parts.RightArm() ? "Arm" : "Leg";
}

}  // namespace

VARKEL_FIELDS(HoldableCharacter, movePresetHolder, ragdoll, renderers, deadColor, team, bodyReferences, dragModes,
              bones, headBarRes, stunEffect, scoreValue, challengeValue, holdModule, _health, carryWeights,
              faceAnimationModule, animationModule, fallChecker);
VARKEL_FIELDS(HoldableCharacter::PuppetWeights, pinWeight, muscleWeight);
VARKEL_FIELDS(HoldableCharacter::FallChecker, fallVelocity, fallHeight);
VARKEL_FIELDS(HoldableCharacter::BodyPiece, character);

void HoldableCharacter::PuppetWeights::CopyFrom(const Puppet& puppet) {
    pinWeight = puppet.pinWeight;
    muscleWeight = puppet.muscleWeight;
}

void HoldableCharacter::PuppetWeights::CopyTo(Puppet& puppet) const {
    puppet.pinWeight = pinWeight;
    puppet.muscleWeight = muscleWeight;
}

void HoldableCharacter::FallChecker::Init(const HoldableCharacter& character) {
    _startHeight = character.ragdoll->HipPosition().y;
}

void HoldableCharacter::FallChecker::Update(HoldableCharacter& character) const {
    if (character.IsDead()) return;
    const RagdollCharacter& driver = *character.ragdoll;
    // Needs both a drop below the starting height and a present downward speed, so a slow descent
    // does not kill. With fallHeight 3 and fallVelocity 5, hips 3.5 below the start mean death at
    // a speed of 6 but not at 1.
    if (_startHeight - driver.HipPosition().y >= fallHeight && -driver.Velocity().y >= fallVelocity) {
        character.Die(/*deactivate=*/true);
    }
}

// Accepts the body of any muscle, as MarkBodies tags them all, while TryGetPiece leaves the choice
// to Holdable. A disabled BodyPiece hides its character from this lookup.
HoldableCharacter* HoldableCharacter::TryGetCharacter(const Rigidbody* body) {
    if (!body || !body->GetSceneObject().HasTag(kPieceTag)) return nullptr;
    const auto* piece = body->GetComponent<BodyPiece>();
    return piece && piece->Enabled() ? piece->character.Get() : nullptr;
}

HoldableCharacter* HoldableCharacter::TryGetPiece(const Rigidbody* body, HoldPiece* piece) {
    return Holdable::TryGetPiece<HoldableCharacter>(body, piece);
}

void HoldableCharacter::OnCreate() {
    Holdable::OnCreate();
    _ai = GetComponent<HoldableCharacterAI>();
    holdModule.Init(*this);
    lookAtModule.Init(*this);
    if (bones) {
        _bonesInstance = Instantiate(*bones, &GetTransform());
        _bonesInstance->GetTransform().SetLocalPose({});
        _bonesInstance->Init(*this);
    }
}

void HoldableCharacter::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    ragdoll->Start(args);
    // Taken before the first SwitchMode, which overwrites the puppet's weights. Modes other than
    // Carried restore these.
    _defaultWeights.CopyFrom(*ragdoll->puppet);
    _mode = Mode::Normal;
    SetDragMode(kNormalDrag);
    fallChecker.Init(*this);
    MarkBodies();

    // Has to precede any death, since CharacterDied throws for a character that is not listed.
    CharacterData::GetForPlayer(*_player).Register(*this);
    // The totals grow by what DieInternal later pays out: two characters worth 3 each make a total
    // of 6, reached when both are dead.
    if (challengeValue > 0) _player->SetTotalChallenge(_player->TotalChallenge() + challengeValue);
    if (scoreValue > 0) _player->SetTotalScore(_player->TotalScore() + scoreValue);
    _player->GetFixedRoutineManager().DoRoutine([this] { FUpdate(); });

    const GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    if (headBarRes && game && game->HandStatusEnabled()) Instantiate(*headBarRes).Init(*this);
}

void HoldableCharacter::MarkBodies() {
    for (const Muscle& muscle : ragdoll->puppet->Muscles()) {
        SceneObject& object = muscle.body->GetSceneObject();
        object.SetTag(std::string(kPieceTag));
        object.GetOrAddComponent<BodyPiece>().character = this;
    }
}

void HoldableCharacter::FUpdate() {
    // Nothing here cancels the routine begun in Start, so it checks for itself before touching the
    // modules.
    if (IsDestroyed()) return;
    fallChecker.Update(*this);
    lookAtModule.FixedUpdate();
    // A vanished character lets go, or its weapon would be left hanging in the air.
    if (GetSceneObject().ActiveInHierarchy()) holdModule.FixedUpdate();
}

BaseLevelPlayer& HoldableCharacter::Player() const {
    return *_player;
}

HoldableCharacterAI* HoldableCharacter::AI() const {
    return _ai.Get();
}

void HoldableCharacter::SetAI(HoldableCharacterAI* ai) {
    _ai = ai;
}

CharacterBones* HoldableCharacter::Bones() const {
    return _bonesInstance.Get();
}

void HoldableCharacter::SetBones(CharacterBones* instance) {
    _bonesInstance = instance;
}

int HoldableCharacter::CurrentLevel() const {
    const GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    return game ? game->MaxReachedLevel() : 0;
}

void HoldableCharacter::Holded(HandCharacter& hand) {
    Holdable::Holded(hand);
    SwitchMode(Mode::Carried);
    QuestProgress::Report(*_player, {"enemy_catched", 1, BodyPartName(bodyReferences, hand.joint.ConnectedBody())});
    PlayFace(faceAnimationModule.scarredAnim);
}

void HoldableCharacter::Released() {
    Holdable::Released();
    // For a dead character, SwitchMode would lift the stun and give back the input.
    if (!IsDead()) SwitchMode(Mode::Normal);
    ragdoll->foots.DisableGround(kGroundlessSecondsAfterDrop);
}

// Lifts any stun and, but for a stunned character being carried, clears the idle override, so a
// caller that wants either must set it afterwards. Busy differs from Normal only in its disabled
// input.
void HoldableCharacter::SwitchMode(Mode mode) {
    const bool carried = mode == Mode::Carried;
    // Or the pins would snatch the body back toward where it was picked up.
    if (std::exchange(_mode, mode) == Mode::Carried && !carried) ragdoll->MoveRigToBody();
    (carried ? carryWeights : _defaultWeights).CopyTo(*ragdoll->puppet);
    // Off before the struggle is played, as an enabled driver would soon play its own states over
    // it.
    ragdoll->SetEnabled(!carried);
    ragdoll->InputHandlingDisabled = carried || mode == Mode::Busy;
    ragdoll->RemoveStun();
    if (carried) {
        if (_ai && _ai->IsStunned()) return;
        animationModule.PlayAnim(*this, animationModule.struggleAnim);
    }
    ragdoll->idleOverrideAnimation = 0;
}

// Borrows another mode's settings under the name Custom. Passing Custom straight to SwitchMode
// would apply those of Normal.
void HoldableCharacter::SwitchToCustomMode(Mode referenceMode) {
    SwitchMode(referenceMode);
    _mode = Mode::Custom;
}

void HoldableCharacter::SetMaxHealth(float value) {
    // Read before the maximum changes: 30 of 60 becomes 50 of 100. The dead stay at 0.
    const float share = IsDead() ? 0 : _health.Percentage();
    _health.SetMax(value);
    _health.SetPercentage(share);
}

// Returns whether the damage was dealt, so false for the dead. A value of 0 or less throws, even
// for them.
bool HoldableCharacter::Damage(float damage) {
    if (damage <= 0) throw ArgumentError("damage must be bigger than 0.");
    if (IsDead()) return false;
    _health.SetCurrent(_health.Current() - damage);
    // Die would do nothing here, as it returns for a character whose health is already used up.
    if (IsDead()) DieInternal(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    return true;
}

void HoldableCharacter::Die(bool deactivate, bool changeColor, bool keepState) {
    if (!IsDead()) DieInternal(deactivate, changeColor, keepState);
}

// Damage and Die both check IsDead first. A second run would pay the score again and make
// CharacterDied throw.
void HoldableCharacter::DieInternal(bool deactivate, bool changeColor, bool keepState) {
    if (!keepState) Collapse();
    // Comes before the scores, quests and listeners, so that a Die called from one of them finds
    // the character dead and returns.
    _health.SetCurrent(0);
    if (challengeValue > 0) _player->SetLevelChallenge(_player->LevelChallenge() + challengeValue);
    if (scoreValue > 0) _player->SetScore(_player->Score() + scoreValue);
    if (changeColor && Grindle::GetRemoteBool(kChangeColorAfterDeath, true)) SetColor(deadColor, true);
    QuestProgress::Report(*_player, {"enemy_killed", 1});
    CharacterData::GetForPlayer(*_player).CharacterDied(*this);
    if (deactivate) GetSceneObject().SetActive(false);
    if (!keepState) PlayFace(faceAnimationModule.deadAnim);
}

void HoldableCharacter::Collapse() {
    SwitchMode(Mode::Busy);
    // Must follow SwitchMode, which removes any stun.
    ragdoll->ApplyStun(kInfinity);
    if (!Grindle::GetRemoteBool(kStunAnimationEnabledAfterDeath, false)) return;
    _player->GetFixedRoutineManager().DoAction([this] { SitUpDazed(); }, kSecondsToSitUp);
}

// Ends the endless stun a second after death, so that the driver can play the dazed state as its
// idle. The mode is left alone, so the Busy set by Collapse keeps the input off.
void HoldableCharacter::SitUpDazed() {
    ragdoll->RemoveStun();
    ragdoll->idleOverrideAnimation = animationModule.deadStunnedAnim;
    PlayFace(faceAnimationModule.deadStunnedAnim);
    if (stunEffect) stunEffect->Play();
}

void HoldableCharacter::Freeze(bool freeze) {
    ragdoll->puppet->SetMode(PuppetMode::Kinematic);
    ragdoll->SetEnabled(!freeze);
}

void HoldableCharacter::SetDragMode(int mode) {
    for (const Muscle& muscle : ragdoll->puppet->Muscles()) muscle.body->SetDrag(dragModes.at(mode));
}

// Takes effect at most once. The flag is set only on success, so a call made before the remote
// value exists can be repeated.
void HoldableCharacter::UpdateRunAwaySpeedIfNecessary() {
    auto* runAway = GetComponent<PuppetRunAwayBehaviour>();
    const GameComponent::Data* game = GameComponent::GetForPlayer(*_player);
    if (_speedUpdated || !runAway || !game || !game->runAwayRemoteSpeedModule.ExistRemoteValue()) return;
    runAway->OverrideSpeedByRemote(game->runAwayRemoteSpeedModule.levelSpeed());
    _speedUpdated = true;
}

void HoldableCharacter::PlayAsIdle(AnimatorId state) {
    // Without the override, an enabled driver would soon replace the state with its own. The next
    // SwitchMode normally clears it.
    ragdoll->idleOverrideAnimation = state;
    animationModule.PlayAnim(*this, state);
}

void HoldableCharacter::SetColor(Color newColor, bool changeMeshRenderers) {
    for (const Ref<SkinnedMeshRenderer>& renderer : renderers) Paint(*renderer, newColor);
    if (!changeMeshRenderers) return;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) Paint(*renderer, newColor);
}

void HoldableCharacter::SetBodyColor(Color newColor, Color maskAccentColor, Color emissionColor,
                                     Color maskAccentEmissionColor) {
    // An emission of kClear takes over the matching base colour, so a red newColor also gives a
    // red emission.
    if (emissionColor == kClear) emissionColor = newColor;
    if (maskAccentEmissionColor == kClear) maskAccentEmissionColor = maskAccentColor;

    const BodyReferences& body = bodyReferences;
    // The head is painted at two indices: 0 takes the mask's accent, 1 the colour that the other
    // parts share.
    Paint(*body.HeadMeshRenderer(), 0, maskAccentColor, maskAccentEmissionColor);
    Paint(*body.HeadMeshRenderer(), 1, newColor, emissionColor);
    // The component itself is required, while a part that is null is skipped below.
    const FacialFeatures& face = *Ref(GetComponent<FacialFeatures>());
    for (const Ref<SkinnedMeshRenderer>& part :
         {body.LeftArmMeshRender(), body.RightArmMeshRenderer(), body.LeftLegMeshRender(), body.RightLegMeshRenderer(),
          body.HipMeshRenderer(), face.eyelidUp, face.eyelidDown, face.lips, face.tongue, face.maskDonut}) {
        if (part) Paint(*part, 0, newColor, emissionColor);
    }
}

}  // namespace Varkel::Kolvark
