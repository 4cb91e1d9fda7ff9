#pragma once

#include <map>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class MeshRenderer;
class Transform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// The look of a character under current: turned inside out and lit up in one colour.
class CharacterTaser : public Behaviour {
    VARKEL_TYPE(CharacterTaser, Behaviour);

public:
    /// The one on the character, or a new one, ready for use.
    static CharacterTaser& GetOrCreate(HoldableCharacter& character);

    /// Collects the character's meshes, bones left out, and their colours; only the first time.
    void EnsureInit();
    /// On, the inside of each mesh shows in `_shockColor`; off, the colours come back.
    void MakeInsideOut(bool isInsideOut);

private:
    /// Set on a character's template; one added at run time zaps in black.
    Color _shockColor{0, 0, 0, 0};
    Ref<HoldableCharacter> _character;
    std::vector<Ref<MeshRenderer>> _renderers;
    /// Of each renderer's materials, slot by slot, by its transform, as they were at the start. A segment's first
    /// material is that of its cut faces, and the look takes them all.
    std::map<const Transform*, std::vector<Color>> _materialOriginalColors;
    std::map<const Transform*, std::vector<Color>> _materialOriginalEmissionColors;
};

}  // namespace Varkel::Kolvark
