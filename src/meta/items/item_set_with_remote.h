#pragma once

#include <string>
#include <vector>

#include "flow/items/item_set.h"

namespace Varkel::Kolvark {

/// An item set that drops the items named in a remote list when it is loaded.
class ItemSetWithRemote : public ItemSet {
    VARKEL_TYPE(ItemSetWithRemote, ItemSet);

    /// Item names, separated by commas.
    std::string defaultBanList;
    std::string remote_banList;
    std::vector<std::string> banlist;
    std::vector<Item> removedItems;

    void ReadRemote();

protected:
    void OnEnable() override;
};

/// The hand skins, one of which has a second look behind a remote switch.
class SkinItemSet : public ItemSetWithRemote {
    VARKEL_TYPE(SkinItemSet, ItemSetWithRemote);

    struct ThanosData {
        VARKEL_RECORD(ThanosData);

        /// The skin's id; -1 for none.
        int originalThanosIndex = -1;
        std::string remote_enableThanosV2;
        /// Its first content and its sprite, with the switch off and on.
        Ref<Object> content;
        Ref<Object> v2Content;
        Ref<Sprite> icon;
        Ref<Sprite> v2Icon;
    };

    ThanosData thanosData;

protected:
    void OnEnable() override;
};

/// The enemies, whose default is named remotely.
class EnemyItemSet : public ItemSetWithRemote {
    VARKEL_TYPE(EnemyItemSet, ItemSetWithRemote);

    std::string remote_defaultEnemy;

protected:
    void OnEnable() override;
};

}  // namespace Varkel::Kolvark
