/*
 * Hangs a name tag on the head of each enemy character, once, shortly after the level starts.
 * Names and flags are handed out from two separate override lists, and the tag picks at random
 * where a list has run out.
 */
#include "control/showcase/cpi_component.h"

#include "characters/character/character_data.h"
#include "characters/character/holdable_character.h"
#include "control/camera/always_face_camera.h"
#include "control/showcase/cpi_nametag.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kEnemyTeam = 1;

}  // namespace

VARKEL_COMPONENT(CPIComponent, Nametag, nameOverrides, flagOverrides);

void CPIComponent::Data::Start(const InitArgs&) {
    _player = Player();
    // Two frame ticks, by when every character has joined its team.
    OnNextFrame([this] { OnNextFrame([this] { LateStart(); }); });
}

void CPIComponent::Data::PopulateArraysFromPrefab() {
    // Without a template the overrides stay as they are; with one, both lists are replaced whole.
    if (!Nametag) return;
    nameOverrides = Nametag->characterNames;
    flagOverrides = Nametag->characterFlags;
}

void CPIComponent::Data::LateStart() {
    const auto* team = CharacterData::GetForPlayer(*_player).GetCharacters(kEnemyTeam);
    if (!team || !Nametag) return;
    int k = 0;
    // Walks a copy, so that a change to the team during the loop cannot upset the iteration.
    for (const Ref<HoldableCharacter>& character : std::vector(*team)) {
        // An empty entry does not advance `k`, so it uses up no override.
        if (!character) continue;
        CPINametag& tag = Instantiate(*Nametag, &character->bodyReferences.Head().GetTransform());
        tag.GetTransform().SetLocalPosition(kZero);
        AlwaysFaceCamera::EnsureInit(tag.GetSceneObject(), *_player);
        // With two names and one flag, the first tag gets both, the second its name and a random
        // flag, and the third draws both.
        if (k < std::ssize(nameOverrides)) {
            tag.SetName(nameOverrides[k]);
        } else {
            tag.RandomizeName();
        }
        if (k < std::ssize(flagOverrides)) {
            tag.SetFlag(flagOverrides[k].Get());
        } else {
            tag.RandomizeFlag();
        }
        ++k;
    }
}

}  // namespace Varkel::Kolvark
