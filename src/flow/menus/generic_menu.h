#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel {

class Button;
class Image;
class Label;

/// A menu that only gathers its widgets, for other code to reach by index.
class GenericMenu : public BaseMenu {
    VARKEL_TYPE(GenericMenu, BaseMenu);

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Label>> texts;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Label>> styledTexts;
    std::vector<Ref<Transform>> transforms;
};

}  // namespace Varkel
