/*
 * Adjusts item sets to remote settings as they are enabled. The base OnEnable takes the banned
 * items out and keeps copies of them in removedItems. The skin and enemy sets call it first, so
 * their own steps work on what is left and have to cope with a skin or default item that is gone.
 */
#include "meta/items/item_set_with_remote.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ItemSetWithRemote, defaultBanList, remote_banList);
VARKEL_FIELDS(SkinItemSet, thanosData);
VARKEL_FIELDS(SkinItemSet::ThanosData, originalThanosIndex, remote_enableThanosV2, content, v2Content, icon, v2Icon);
VARKEL_FIELDS(EnemyItemSet, remote_defaultEnemy);

void ItemSetWithRemote::ReadRemote() {
    banlist = Split(Grindle::GetRemoteString(remote_banList, defaultBanList), ',');
    // Names are compared whole, so without the trim a list such as "a, b" would not ban b.
    for (std::string& name : banlist) name = std::string(Trim(name));
}

void ItemSetWithRemote::OnEnable() {
    ReadRemote();
    removedItems.clear();
    for (int id = 0; id < items.Capacity(); ++id) {
        const Item* item = items.Find(id);
        if (!item || std::ranges::count(banlist, item->name) == 0) continue;
        // Copied before the removal, because item points into the set.
        removedItems.push_back(*item);
        items.RemoveElement(id);
    }
}

void SkinItemSet::OnEnable() {
    ItemSetWithRemote::OnEnable();
    Item* skin = items.Find(thanosData.originalThanosIndex);
    if (!skin) return;
    const bool second = Grindle::GetRemoteBool(thanosData.remote_enableThanosV2, false);
    skin->contents.at(0) = second ? thanosData.v2Content : thanosData.content;
    skin->sprite = second ? thanosData.v2Icon : thanosData.icon;
}

void EnemyItemSet::OnEnable() {
    ItemSetWithRemote::OnEnable();
    // The ban may have taken the default away; the first item left then replaces it, and a
    // negative key means there is none.
    if (!items.ContainsKey(defaultItem)) defaultItem = items.IndexToKey(0);
    if (defaultItem < 0) return;
    // The default's own name is the fallback, so with no remote value the default stays. A name
    // that no item has leaves it alone too.
    const std::string wanted = Grindle::GetRemoteString(remote_defaultEnemy, items[defaultItem].name);
    for (const auto [id, item] : items.AllPairs()) {
        if (item.name == wanted) defaultItem = id;
    }
}

}  // namespace Varkel::Kolvark
