/*
 * Marks an object's collider as a zone and keeps the list of characters inside it. Detectors turn
 * a touched collider into its zone with `TryGetInfluencer`, then report through `CharacterEntered`
 * and `CharacterExited`. The collider follows the component's enabled state, so switching the
 * component off also ends the contact.
 */
#include "characters/ai/holdable_influencer.h"

#include <algorithm>

#include "characters/character/holdable_character.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HoldableInfluencer, rank, type, enterRadius);

HoldableInfluencer* HoldableInfluencer::TryGetInfluencer(const Collider& collider) {
    // The tag is set in `OnCreate`, so a zone is not recognised before that. A collider without a
    // body is refused even if it is tagged.
    const bool isZone = collider.AttachedBody() && collider.GetSceneObject().HasTag(kInfluencerTag);
    return isZone ? collider.GetComponent<HoldableInfluencer>() : nullptr;
}

Collider* HoldableInfluencer::GetCollider() const {
    return _collider.Get();
}

Rigidbody* HoldableInfluencer::Body() const {
    return _collider ? _collider->AttachedBody() : nullptr;
}

void HoldableInfluencer::OnCreate() {
    _collider = GetComponent<Collider>();
    GetSceneObject().SetTag(std::string(kInfluencerTag));
    MatchCollider();
}

void HoldableInfluencer::OnEnable() {
    MatchCollider();
}

void HoldableInfluencer::OnDisable() {
    MatchCollider();
}

// Relies on `Enabled()` already giving the new value when `OnEnable` and `OnDisable` run.
void HoldableInfluencer::MatchCollider() {
    if (_collider) _collider->SetEnabled(Enabled());
}

std::vector<HoldableCharacter*> HoldableInfluencer::GetCharacters(bool onlyActiveOnes) const {
    std::vector<HoldableCharacter*> listed;
    for (const Ref<HoldableCharacter>& character : _characters) {
        // Destroyed characters are skipped here, as they may still have an entry in `_characters`.
        if (!character || (onlyActiveOnes && !(character->IsActive() && character->CanBeDetected()))) continue;
        listed.push_back(character.Get());
    }
    return listed;
}

void HoldableInfluencer::CharacterEntered(HoldableCharacter& character) {
    // A character is listed once however often it enters, so a single exit removes it.
    if (std::ranges::count(_characters, Ref(&character)) == 0) _characters.push_back(character);
}

void HoldableInfluencer::CharacterExited(HoldableCharacter& character) {
    std::erase(_characters, &character);
}

}  // namespace Varkel::Kolvark
