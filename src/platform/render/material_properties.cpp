/*
 * Looks up named values by walking a list of entries from the front. The getters go through Find
 * and give the fallback when the name has no entry, while Slot adds the entry instead.
 */
#include "platform/render/material_properties.h"

#include <algorithm>

#include "platform/render/texture.h"

namespace Varkel {

Color MaterialPropertyBlock::GetColor(PropertyId property, Color fallback) const {
    const Entry* entry = Find(property);
    return entry ? Color{entry->vector.x, entry->vector.y, entry->vector.z, entry->vector.w} : fallback;
}

Vector4 MaterialPropertyBlock::GetVector(PropertyId property, Vector4 fallback) const {
    const Entry* entry = Find(property);
    return entry ? entry->vector : fallback;
}

Texture* MaterialPropertyBlock::GetTexture(PropertyId property, Texture* fallback) const {
    const Entry* entry = Find(property);
    // An entry without a texture still counts as found and gives null, not the fallback.
    return entry ? entry->texture.Get() : fallback;
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(PropertyId property) const {
    const auto found = std::ranges::find(_entries, property, &Entry::property);
    return found != _entries.end() ? &*found : nullptr;
}

MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(PropertyId property) {
    // Searching first keeps a name from getting two entries.
    const auto found = std::ranges::find(_entries, property, &Entry::property);
    return found != _entries.end() ? *found : _entries.emplace_back(Entry{property});
}

}  // namespace Varkel
