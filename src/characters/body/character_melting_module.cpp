/*
 * Turns melting progress into a level cut that climbs the character. `Init` enters cut mode and
 * spawns the effect, each `Melt` that is due raises the level and cuts, and `Reset` drops the
 * station, after which `Melt` does nothing until the next `Init`.
 */
#include "characters/body/character_melting_module.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kSecondsBetweenCuts = 0.1f;
constexpr float kFirstCutDepth = 1;
constexpr float kEffectDrop = 2;

}  // namespace

VARKEL_FIELDS(CharacterMeltingModule, effect, maxMelt, meltSpeed, characterHeight);

void CharacterMeltingModule::Init(HoldableCharacter& character, Transform& station) {
    _station = station;
    _cutter = CharacterCutter::GetOrCreate(character);
    _cutter->SwitchToCutMode(this, /*showBones=*/true);
    _spawnedEffect = effect.SpawnItem(kZero, &character.bodyReferences.Head().GetTransform());
}

void CharacterMeltingModule::Melt() {
    if (!_station || Time::PhysicsNow() - _lastMeltTime < kSecondsBetweenCuts) return;
    _lastMeltTime = Time::PhysicsNow();
    _currentMelting = MoveTowards(_currentMelting, 1, Time::PhysicsDelta() * meltSpeed);

    // With the station at 2, a height of 2 and a progress of 0.25, the level is 2 + 0.5 - 1 = 1.5.
    const float level = _station->Position().y + characterHeight * _currentMelting - kFirstCutDepth;
    if (_spawnedEffect) {
        Transform& place = _spawnedEffect->GetTransform();
        place.SetLocalPosition(WithY(place.LocalPosition(), level - kEffectDrop));
    }
    // The plane's distance is the negated level, so points above it are on the positive side and
    // are kept.
    _cutter->Cut(Plane{kUp, -level}, /*allowDisconnect=*/false);
}

void CharacterMeltingModule::Reset() {
    _station = nullptr;
    _currentMelting = 0;
    if (_spawnedEffect) _spawnedEffect->Stop();
    _spawnedEffect = nullptr;
}

}  // namespace Varkel::Kolvark
