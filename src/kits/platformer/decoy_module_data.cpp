/*
 * Runs the decoy skill as a state: TryEnable starts the cast, UpdateModule advances it, and
 * Release fires on entering the cast's second section. The decoy is cloned from the caster on the
 * first cast, kept inactive, then reused by later casts until the module is attached or detached.
 * _spawnTime links the parts: Release stamps it and Expired reads it to refuse a new cast.
 */
#include "kits/platformer/decoy_module_data.h"

#include "kits/platformer/attacks/a_attack_module.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_FIELDS(DecoyModuleData, duration, defansMultiplayer, attackMultiplayer, aiControlModuleIndex, _spawnEffect,
              spawnVelocity, castDurations);
VARKEL_FIELDS(DecoyModuleData::Module);

namespace {

constexpr float kHopSeconds = 0.2f;

}  // namespace

IStateModule* DecoyModuleData::GetModule(Character2D&, CharacterMappings* mappings) {
    Module& module = NewModule<Module>();
    module.mappings = mappings;
    module.data = *this;
    module._decoy = nullptr;
    // Minus infinity plus any finite duration lies before the present, so the first cast is not
    // held back by the cool-down.
    module._spawnTime = -kInfinity;
    return &module;
}

bool DecoyModuleData::Module::Expired() const {
    // The comparison is strict: with a release at 10 and a duration of 5, a cast is still refused
    // at 15 and accepted just after.
    return _spawnTime + data->duration < Time::PhysicsNow();
}

AnimationSpliter* DecoyModuleData::Module::CastSplitter(int& track) {
    if (!mappings) throw InvalidOperationError("The decoy skill needs the caster's character mappings.");
    AnimationSpliter* splitter = mappings->GetAnimation(data->castDurations, track);
    if (!splitter) throw InvalidOperationError("The caster's mappings have no cast animation.");
    return splitter;
}

bool DecoyModuleData::Module::TryEnable(Character2D& character, CharacterInput::Button, int) {
    if (!Expired()) return false;
    EnsureDecoy(character);
    int track = 0;
    // CastSplitter writes track through its reference before the arguments of Start are evaluated,
    // so Start receives the looked-up track, not 0.
    CastSplitter(track)->Start(track, character.Animation(), _updater);
    return true;
}

void DecoyModuleData::Module::EnsureDecoy(Character2D& caster) {
    // Scaling multiplies the copy's own values, so it must not run again on a kept decoy: damage
    // 10 with factor 1.5 becomes 15, and a second pass would make it 22.5.
    if (_decoy) return;
    SceneObject& copy = Instantiate(caster.GetSceneObject(), caster.GetTransform().Parent());
    Character2D& decoy = *copy.GetComponent<Character2D>();
    copy.SetActive(false);
    _decoy = decoy;
    decoy.ControlModules()[data->aiControlModuleIndex]->SetModuleEnabled(true);
    decoy.SetMaxHealth(caster.MaxHealth() * data->defansMultiplayer);
    for (Character2D::InputMapping& mapping : decoy.States().mappings) {
        auto* attack = dynamic_cast<AAttackModule*>(mapping.Module());
        if (!attack) continue;
        for (int i = 0; i < attack->DamageCount(); ++i)
            attack->SetDamage(i, attack->GetDamage(i) * data->attackMultiplayer);
    }
}

bool DecoyModuleData::Module::UpdateModule(Character2D& character, CharacterInput::Button, Character2DState& state) {
    int track = 0;
    bool indexChanged = false;
    if (!CastSplitter(track)->Update(character.Animation(), _updater, indexChanged)) return false;
    state.walkMode = WalkMode::NoAnimation;
    character.Input().MoveInput.x = 0;
    // indexChanged limits this to the step that enters section 1. A cast interrupted earlier
    // leaves _spawnTime alone, so no cool-down starts and the prepared decoy waits for the next
    // cast.
    if (indexChanged && _updater.currentIndex == 1) Release(character);
    return true;
}

void DecoyModuleData::Module::Release(Character2D& caster) {
    Character2D* decoy = _decoy.Get();
    if (!decoy) return;
    decoy->SetActive(true);
    decoy->Reset(caster.GetGameSetup(), caster.Team);
    decoy->SetPosition(caster.Position());
    _spawnTime = Time::PhysicsNow();
    const Ref<Character2D> kept = *decoy;
    const Ref<DecoyModuleData> asset = data;
    // The callback holds its own references instead of this, because it runs up to duration
    // seconds later and the module, decoy or asset may be gone by then. The decoy is deactivated,
    // not destroyed, so EnsureDecoy finds it again.
    decoy->Actions().DoTimedAction(data->duration, {}, [kept, asset](bool completed) {
        Character2D* vanishing = kept.Get();
        if (!completed || !vanishing || !asset) return;
        asset->_spawnEffect.SpawnItem(vanishing->PhysicalCenter());
        vanishing->SetActive(false);
    });
    data->_spawnEffect.SpawnItem(caster.PhysicalCenter());
    decoy->SetDirection(caster.Direction());
    const float x = caster.Direction() < 0 ? -data->spawnVelocity.x : data->spawnVelocity.x;
    caster.SetCurrentVelocity({x, data->spawnVelocity.y, 0});
    caster.JumpStart(kHopSeconds);
}

void DecoyModuleData::Module::DestroyDecoy() {
    if (Character2D* decoy = _decoy.Get()) decoy->GetSceneObject().Destroy();
    _decoy = nullptr;
}

void DecoyModuleData::Module::Attached(Character2D&) {
    // Dropping the earlier decoy makes the next cast clone the newly attached character.
    DestroyDecoy();
}

void DecoyModuleData::Module::Deattached() {
    mappings = nullptr;
    DestroyDecoy();
}

}  // namespace Varkel
