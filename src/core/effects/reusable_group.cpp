/*
 * Passes playing and stopping on to its items in list order; since a group is an item itself,
 * groups can be nested.
 */
#include "core/effects/reusable_group.h"

#include <algorithm>

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const TemplateShorthand kShorthand("effectGroup", "ReusableGroup", "items");

}  // namespace

VARKEL_FIELDS(ReusableGroup, items);

void ReusableGroup::OnPlay() {
    for (const Ref<AReusableItem>& item : items) item->Play();
}

void ReusableGroup::Stop() {
    for (const Ref<AReusableItem>& item : items) item->Stop();
}

void ReusableGroup::StopImmediately() {
    for (const Ref<AReusableItem>& item : items) item->StopImmediately();
}

bool ReusableGroup::IsActive() const {
    // One running item keeps the whole group running; an empty entry counts as finished.
    return std::ranges::any_of(items, [](const Ref<AReusableItem>& item) { return item && item->IsActive(); });
}

}  // namespace Varkel
