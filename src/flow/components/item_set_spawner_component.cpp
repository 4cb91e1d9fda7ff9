/*
 * Resolves the equipped item to a template transform at the start and places one copy of it under
 * the level's parent.
 */
#include "flow/components/item_set_spawner_component.h"

#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {
namespace {

const Transform* TemplateOf(const ItemSet::Item* item) {
    // A missing item and an item without content both end as null, which Start logs instead of
    // placing anything.
    const Component* content = item ? item->TryGetContent<Component>(0) : nullptr;
    return content ? &content->GetTransform() : nullptr;
}

}  // namespace

VARKEL_COMPONENT(ItemSetSpawnerComponent, set);

void ItemSetSpawnerComponent::Data::Start(const InitArgs& args) {
    const Transform* source = TemplateOf(set->GetEquippedItem(BaseLevelPlayer::ContextOf(Player())));
    if (!source) return Log::Error("The equipped item of {} has no template to place.", set->Name());

    const auto place = [&](SceneObject& copy) {
        copy.GetTransform().SetLocalPose({position, _rotation});
        // Position and rotation replace the template's own, but its scale is multiplied: 2 with a
        // factor of 0.5 gives 1.
        copy.GetTransform().SetLocalScale(source->LocalScale() * _scale);
    };
    _instance = Instantiate(*source, {.parent = args.parentTr.Get(), .prepare = place});
}

}  // namespace Varkel
