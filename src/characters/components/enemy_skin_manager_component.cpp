#include "characters/components/enemy_skin_manager_component.h"

#include "characters/character/holdable_character.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(EnemySkinManagerComponent, connections, itemSet);

EnemySkinManagerComponent::Data* EnemySkinManagerComponent::GetSkinManager(const LevelPlayer& player) {
    return player.TryGetExtra<Data>(kKey);
}

void EnemySkinManagerComponent::Data::Start(const InitArgs&) {
    Player().SetExtra(kKey, this);
    AGameContext* context = BaseLevelPlayer::From(Player()).Context();
    const ItemSet::Item* item = context ? itemSet->GetEquippedItem(*context) : nullptr;
    // A damaged or older save may name a skin that the catalogue lacks, which would leave every level without enemies.
    if (context && !item) item = itemSet->items.Find(itemSet->defaultItem);
    if (item) _equippedCharacter = item->TryGetContent<HoldableCharacter>(0);
}

HoldableCharacter* EnemySkinManagerComponent::Data::EquippedCharacter() const {
    return _equippedCharacter.Get();
}

}  // namespace Varkel::Kolvark
