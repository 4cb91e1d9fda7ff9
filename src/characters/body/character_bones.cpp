/*
 * Hands the bone models over to the character's rig, so that they move with it, and switches them
 * all together. `Init` collects the models, and showing or hiding has nothing to act on before it.
 */
#include "characters/body/character_bones.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CharacterBones);

void CharacterBones::Init(HoldableCharacter& character) {
    const CharacterCutter& cutter = CharacterCutter::GetOrCreate(character);
    const Transform& rig = character.GetAnimator().GetTransform();
    // Walks a copy, because `SetParent` takes the model out of the list of children.
    for (Transform* model : std::vector(GetTransform().Children())) {
        SceneObject& object = model->GetSceneObject();
        // A model that is switched off stays where it is and is never shown.
        if (!object.ActiveSelf()) continue;
        _models.push_back(object);
        // The model's name must match a bone of the rig; from that bone the cutter picks the
        // parent.
        model->SetParent(cutter.GetClosestBoneWithMeshRenderer(rig.FindDescendant(object.Name())));
        Own(object);
    }
    Hide();
}

void CharacterBones::SetShown(bool shown) {
    for (const Ref<SceneObject>& model : _models) model->SetActive(shown);
}

}  // namespace Varkel::Kolvark
