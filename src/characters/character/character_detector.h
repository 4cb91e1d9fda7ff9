#pragma once

#include <span>
#include <vector>

#include "characters/character/holdable_character.h"
#include "platform/base/ordered_map.h"

namespace Varkel::Kolvark {

/// The characters that have a hold piece inside one trigger. Its owner passes on the trigger's calls, and walks it:
///
///     for (HoldableCharacter& character : _detector) ...
///
/// The walk skips the dead, the undetectable and the removed, and the loop may kill or remove anybody.
/// Only solid colliders count: the reach of an armed enemy is a trigger on its hip, but no part of its body.
class CharacterDetector {
public:
    class Enumerator {
    public:
        explicit Enumerator(const CharacterDetector& detector);

        HoldableCharacter& operator*() const { return *_waiting.back(); }
        Enumerator& operator++();
        bool operator==(std::default_sentinel_t) const { return _waiting.empty(); }

    private:
        void SkipUnlisted();

        const CharacterDetector& _detector;
        /// Who was inside when the walk began and has not been passed yet, the next one last.
        std::vector<Ref<HoldableCharacter>> _waiting;
    };

    virtual ~CharacterDetector() = default;

    /// The character that `other` has just brought in, or null.
    HoldableCharacter* OnTriggerEnter(const Collider& other);
    /// The character of which `other` was the last piece inside, or null.
    HoldableCharacter* OnTriggerExit(const Collider& other);

    /// Hides the character until `Clear`, even if it comes in again.
    void RemoveCharacter(HoldableCharacter& character);
    void Clear();

    /// Whether a walk would meet the character.
    bool Lists(HoldableCharacter& character) const;
    /// Its hold pieces that are inside.
    std::span<const Ref<Rigidbody>> BodiesOf(HoldableCharacter& character) const;
    /// The first listed character that the hand carries, or null.
    HoldableCharacter* FindCarried() const;

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

protected:
    virtual bool Admit(HoldableCharacter&) { return true; }

private:
    OrderedMap<Ref<HoldableCharacter>, std::vector<Ref<Rigidbody>>> _characters;
    std::vector<Ref<HoldableCharacter>> _removedCharacters;
};

/// Detects only characters that have a component `T`, in which the owner keeps something for each of them.
template <class T>
class CharacterDetectorT : public CharacterDetector {
public:
    /// With `allowAddComponent`, a character without a `T` is given one instead of being ignored.
    explicit CharacterDetectorT(bool allowAddComponent) : allowAddComponent(allowAddComponent) {}

    /// The `T` of a detected character.
    static T& Of(HoldableCharacter& character) { return *character.GetComponent<T>(); }

    bool allowAddComponent;

protected:
    bool Admit(HoldableCharacter& character) override {
        if (allowAddComponent && !character.GetComponent<T>()) character.GetSceneObject().template AddComponent<T>();
        return character.GetComponent<T>() != nullptr;
    }
};

}  // namespace Varkel::Kolvark
