#pragma once

#include "flow/menus/lists/list_element.h"
#include "flow/widgets/ui_collection.h"
#include "platform/ui/widgets/image.h"

namespace Varkel {

class AGameContext;

/// A level's button, with a mark for each challenge point earned there.
class LevelElement : public ListElement {
    VARKEL_TYPE(LevelElement, ListElement);

    UICollection<Image> scoreImages;
};

/// A page of the level select: the levels of one world.
class WorldSelectPanel : public Behaviour {
    VARKEL_TYPE(WorldSelectPanel, Behaviour);

    Ref<Label> title;
    UICollection<LevelElement> elements;
    std::function<void(WorldSelectPanel&, int levelIndex)> onLevelButtonClicked;

    /// -1 until it has been filled.
    int WorldIndex() const { return _worldIndex; }
    void SetWorldIndex(int index) { _worldIndex = index; }

    /// Moves the page and shows a world on it.
    void SetLevels(const AGameContext& context, int worldIndex, Vector2 position);

private:
    int _worldIndex = -1;
};

}  // namespace Varkel
