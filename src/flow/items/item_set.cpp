#include "flow/items/item_set.h"

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "platform/assets/content_reader.h"
#include "platform/render/sprite.h"

namespace Varkel {
namespace {

std::string NameOf(const Object& object) {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) return asset->Name();
    if (const auto* component = dynamic_cast<const Component*>(&object)) return component->GetSceneObject().Name();
    const auto* sceneObject = dynamic_cast<const SceneObject*>(&object);
    return sceneObject ? sceneObject->Name() : object.GetType().name;
}

std::string NameAndType(const Asset& asset) {
    return asset.Name() + " (" + asset.GetType().fullName + ")";
}

}  // namespace

VARKEL_FIELDS(ItemSet, defaultItem, items, valueLabels, stackable, tag);
VARKEL_FIELDS(ItemSet::Item, name, sprite, cost, costIncreaseForLevel, geometricCostIncreaseForLevel, contents, values,
              defaultLevel, costMax);
VARKEL_FIELDS(ItemSet::ItemPath, set, id);

int ItemSet::Item::GetCost(int currentLevel) const {
    const auto level = static_cast<float>(currentLevel);
    float result = static_cast<float>(cost) + costIncreaseForLevel * level;
    if (geometricCostIncreaseForLevel != 0) result *= std::pow(geometricCostIncreaseForLevel, level);
    // A price too high for an int must not wrap round to a free one.
    return RoundToInt(std::min<double>(std::min(result, costMax), std::numeric_limits<int>::max()));
}

float ItemSet::Item::GetValueSafe(int index, float defaultValue) const {
    return static_cast<size_t>(index) < values.size() ? values[index] : defaultValue;
}

std::string ItemSet::Item::ToString() const {
    if (sprite) return NameAndType(*sprite);
    return !contents.empty() && contents.front() ? NameOf(*contents.front()) : "null";
}

int ItemSet::ItemPath::GetHashCode() const {
    uint32_t nameHash = 0;
    for (const unsigned char letter : set ? set->Name() : "") nameHash = nameHash * 31 + letter;
    return static_cast<int>(static_cast<uint32_t>(id) + 23 * nameHash);
}

bool ItemSet::ItemPath::operator==(const ItemPath& other) const {
    return id == other.id && (set == other.set || (set && other.set && set->Name() == other.set->Name()));
}

const ItemSet::Item* ItemSet::GetEquippedItem(AGameContext& context, int& index) const {
    index = context.GameProgressValue().GetItemSet(*this).EquippedItem();
    return items.Find(index);
}

const ItemSet::Item* ItemSet::GetEquippedItem(AGameContext& context) const {
    int index;
    return GetEquippedItem(context, index);
}

std::string ItemSet::ToString() const {
    return NameAndType(*this);
}

}  // namespace Varkel
