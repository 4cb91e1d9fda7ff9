/*
 * Puts the gate's skin on a hand whose collider enters the trigger, with the gate type as the item
 * id: Death asks for item 2. Colliders without a hand or a skin manager are ignored.
 */
#include "hand/skins/gate_skin_changer.h"

#include "flow/items/item_set.h"
#include "hand/hand_character.h"
#include "hand/skins/base_hand_feature.h"
#include "hand/skins/hand_skin_manager.h"
#include "hand/skins/skins.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(GateSkinChanger, gateType, skinSet);

void GateSkinChanger::OnTriggerEnter(Collider& other) {
    HandCharacter* hand = other.GetComponent<HandCharacter>();
    const HandSkinManager* skins = hand ? hand->GetComponent<HandSkinManager>() : nullptr;
    if (skins) Skins::Wear(*skinSet, static_cast<int>(gateType), *hand, *skins->skinAnchor, _currentFeature);
}

}  // namespace Varkel::Kolvark
