/*
 * Reads the two remote quest documents and picks a day's quests out of a catalogue. Each document
 * is fetched as text, parsed, cut down to the fields its type knows and only then given to
 * `ContentReader`. The two are read independently, so one can be present while the other is none.
 */
#include "meta/quests/quest_documents.h"

#include <algorithm>

#include "meta/quests/quest.h"
#include "platform/assets/content_reader.h"
#include "platform/base/errors.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

/// Remote documents outlive builds, so unlike content they may hold members that this build does not know.
Json KnownPartOf(const Json& json, const TypeInfo& type) {
    // Lists are filtered item by item, so unknown members are also dropped deep inside, such as in
    // the days of an event.
    if (json.IsArray() && type.element) {
        Json list = Json::Array();
        for (const Json& item : json.Items()) list.Add(KnownPartOf(item, type.element()));
        return list;
    }
    if (!json.IsObject()) return json;
    Json record = Json::Object();
    for (const auto& [key, value] : json.Members()) {
        const FieldInfo* field = type.FindField(key);
        // A null member is left out like an unknown one, so the reader sees it as absent.
        if (field && !value.IsNull()) record.Set(key, KnownPartOf(value, field->type()));
    }
    return record;
}

template <class Document>
std::optional<Document> ReadDocument(const std::string& remoteKey) {
    const std::string text = Grindle::GetRemoteString(remoteKey, "");
    if (text.empty()) return std::nullopt;
    try {
        return ContentReader().Read<Document>(KnownPartOf(Json::Parse(text, remoteKey), TypeOf<Document>()));
    } catch (const ContentError& error) {
        Log::Error("The remote document \"{}\" is ignored: {}", remoteKey, error.what());
        return std::nullopt;
    }
}

}  // namespace

VARKEL_FIELDS(DailyQuest, quests, reward);
VARKEL_FIELDS(QuestEvent, eventName, enabled, activationCount, weaponCount, nextDayActivationCount,
              refreshCountWithMoney, refreshMoney, startLevel, forceLanding, dateStart, dateEnd, days);
VARKEL_FIELDS(EventCollection, events);
VARKEL_FIELDS(QuestRanges, quests);
VARKEL_FIELDS(QuestRanges::QuestInfo, questID, description, minRange, maxRange);
VARKEL_FIELDS(QuestRemoteConfig, remote_questEvents, remote_questRanges);

std::vector<Ref<Quest>> DailyQuest::GetQuests(const std::vector<Ref<Quest>>& catalogue) const {
    const std::vector<std::string> ids = Split(Trim(quests), ',');
    std::vector<Ref<Quest>> named;
    // Walking the catalogue rather than the ids drops an unknown id silently and yields a quest
    // once even if the day names it twice.
    for (const Ref<Quest>& quest : catalogue) {
        if (std::ranges::count(ids, quest->QuestId()) > 0) named.push_back(quest);
    }
    // Quests of equal difficulty keep their catalogue order; the order in which the day names them
    // has no effect.
    std::ranges::stable_sort(named, {}, [](const Ref<Quest>& quest) { return quest->difficulty; });
    return named;
}

// Each call replaces both documents, so one that can no longer be read becomes none instead of
// keeping its earlier value.
void QuestRemoteConfig::ReadRemote() {
    _collection = ReadDocument<EventCollection>(remote_questEvents);
    _questRanges = ReadDocument<QuestRanges>(remote_questRanges);
}

}  // namespace Varkel::Kolvark
