/*
 * Reads ids from content and turns them back into names for messages. While the engine runs, each
 * name read is kept under its hash, and controllers mark the ids they define. Comparing the two
 * shows which names no animator has.
 */
#include "platform/animation/animator_id.h"

#include <fmt/core.h>

#include <unordered_set>

#include "platform/assets/content_reader.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

/// The names behind ids that lost theirs on the way, as through the tagged format, which keeps only the hash.
struct NamesFromContent {
    OrderedMap<int, AnimatorId::ContentName> names;
    std::unordered_set<int> defined;
};

}  // namespace

VARKEL_DESCRIBE(AnimatorId) {
    VARKEL_STORE(_hash);
    // Copies the whole object, so the name goes along with the stored hash.
    type.info.assign = [](void* to, const void* from) {
        *static_cast<AnimatorId*>(to) = *static_cast<const AnimatorId*>(from);
    };
}

std::string AnimatorId::ToString() const {
    // An empty first character means the id came from a number.
    if (_name[0]) return _name.data();
    if (const NamesFromContent* known = Engine::IsRunning() ? Engine::Find<NamesFromContent>() : nullptr) {
        if (const ContentName* name = known->names.Find(_hash)) return name->name;
    }
    return std::to_string(_hash);
}

void AnimatorId::ReadContent(const Json& json, ContentReader& reader) {
    if (!json.IsString()) {
        *this = AnimatorId(json.AsInt());
        return;
    }
    *this = AnimatorId(json.AsString());
    // Filed under this object's address, by which CheckName asks for it.
    if (_hash != 0) reader.NotePlace(this, json);
    if (!Engine::IsRunning() || _hash == 0) return;
    OrderedMap<int, ContentName>& names = Engine::Get<NamesFromContent>().names;
    // Only the first place is kept; its message is built now, while the JSON is at hand.
    if (!names.Find(_hash)) {
        names.Add(_hash, {json.AsString(),
                          json.Mistake(fmt::format("no animator has a state or parameter '{}'", json.AsString()))});
    }
}

void AnimatorId::NoteDefined(int id) {
    if (Engine::IsRunning()) Engine::Get<NamesFromContent>().defined.insert(id);
}

std::vector<AnimatorId::ContentName> AnimatorId::UndefinedContentNames() {
    std::vector<ContentName> list;
    if (const NamesFromContent* known = Engine::IsRunning() ? Engine::Find<NamesFromContent>() : nullptr) {
        for (const auto& [hash, name] : known->names) {
            // Compared only here, so a name may be read before its controller.
            if (!known->defined.contains(hash)) list.push_back(name);
        }
    }
    return list;
}

}  // namespace Varkel
