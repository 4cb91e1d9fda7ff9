/*
 * Makes a menu from its template on first demand and keeps it, so that later calls hand back the
 * same one while it lives.
 */
#include "flow/menus/menu_reference.h"

#include "platform/assets/content_reader.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_FIELDS(MenuReference, menuRes);

void MenuReference::EnsureInit() {
    if (menuRes && !_instance) _instance = Instantiate(*menuRes);
}

BaseMenu* MenuReference::InstanceSafe() {
    EnsureInit();
    return Instance();
}

void MenuReference::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, menuRes);
}

}  // namespace Varkel
