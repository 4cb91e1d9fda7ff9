/*
 * Turns a trigger's enter and exit calls into arrivals and departures of whole characters, by
 * keeping a list of the bodies that each has inside. Lists filters that record at the moment of
 * asking, and a walk checks each character with it on the way. The walk goes over a copy, so the
 * record may change meanwhile.
 */
#include "characters/character/character_detector.h"

#include <algorithm>
#include <ranges>

#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"

namespace Varkel::Kolvark {

HoldableCharacter* CharacterDetector::OnTriggerEnter(const Collider& other) {
    Rigidbody* body = other.AttachedBody();
    HoldableCharacter* character = HoldableCharacter::TryGetPiece(body);
    if (!character || other.IsTrigger() || !Admit(*character)) return nullptr;

    std::vector<Ref<Rigidbody>>& bodies = _characters[character];
    const bool isNew = bodies.empty();
    if (std::ranges::count(bodies, Ref(body)) == 0) bodies.push_back(body);
    // When an arm and then a leg of one character come in, the first call returns the character
    // and the second null.
    return isNew ? character : nullptr;
}

HoldableCharacter* CharacterDetector::OnTriggerExit(const Collider& other) {
    const Rigidbody* body = other.AttachedBody();
    HoldableCharacter* character = HoldableCharacter::TryGetPiece(body);
    std::vector<Ref<Rigidbody>>* bodies = _characters.Find(character);
    if (!bodies || other.IsTrigger()) return nullptr;

    std::erase(*bodies, body);
    if (!bodies->empty()) return nullptr;
    // Lists goes by the presence of the entry, so an empty one left behind would still be met by a
    // walk.
    _characters.Remove(character);
    return character;
}

void CharacterDetector::RemoveCharacter(HoldableCharacter& character) {
    _characters.Remove(character);
    // A character that comes back gets a new entry, which Lists then rejects by this second list.
    _removedCharacters.push_back(character);
}

void CharacterDetector::Clear() {
    _characters.Clear();
    _removedCharacters.clear();
}

bool CharacterDetector::Lists(HoldableCharacter& character) const {
    return character.IsActive() && character.CanBeDetected() && _characters.Contains(character) &&
           std::ranges::count(_removedCharacters, Ref(&character)) == 0;
}

// The span points into the live list, so a later enter, exit or removal can invalidate it.
std::span<const Ref<Rigidbody>> CharacterDetector::BodiesOf(HoldableCharacter& character) const {
    const auto* bodies = _characters.Find(character);
    return bodies ? std::span(*bodies) : std::span<const Ref<Rigidbody>>();
}

HoldableCharacter* CharacterDetector::FindCarried() const {
    for (HoldableCharacter& character : *this) {
        if (character.Carrier()) return &character;
    }
    return nullptr;
}

CharacterDetector::Enumerator::Enumerator(const CharacterDetector& detector) : _detector(detector) {
    // Reversed because the walk takes from the back: A, B, C wait as C, B, A and are met as A, B,
    // C.
    for (const auto& entry : detector._characters | std::views::reverse) _waiting.push_back(entry.first);
    SkipUnlisted();
}

CharacterDetector::Enumerator& CharacterDetector::Enumerator::operator++() {
    _waiting.pop_back();
    SkipUnlisted();
    return *this;
}

void CharacterDetector::Enumerator::SkipUnlisted() {
    while (!_waiting.empty() && !(_waiting.back() && _detector.Lists(*_waiting.back()))) _waiting.pop_back();
}

}  // namespace Varkel::Kolvark
