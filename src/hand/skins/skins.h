#pragma once

#include "platform/scene/transform.h"

namespace Varkel {
class ItemSet;
}

namespace Varkel::Kolvark {

class BaseHandFeature;
class HandCharacter;

namespace Skins {

/// The template of a skin; null when the catalogue has no such item, or the item no template.
const SceneObject* Find(const ItemSet& skins, int index);
/// Replaces whatever hangs from `anchor` with a copy of `skin`.
SceneObject& Mount(const SceneObject& skin, Transform& anchor);
/// Dresses the player's hand: ends `feature`, mounts the skin, and begins the new `feature` if it has one.
/// Does nothing for a skin that `Find` does not find.
void Wear(const ItemSet& skins, int index, HandCharacter& hand, Transform& anchor, Ref<BaseHandFeature>& feature);

}  // namespace Skins
}  // namespace Varkel::Kolvark
