/*
 * Keeps a settings record as BinaryObjectData, so the asset needs no knowledge of its type;
 * ReadContent builds the record named in the JSON, fills it and passes it to Store.
 */
#include "level/serialization/setting_data_holder.h"

#include "level/serialization/binary_object_data.h"
#include "platform/assets/content_reader.h"

namespace Varkel {

VARKEL_FIELDS(SettingDataHolder, data);

void SettingDataHolder::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this, {"type", "value"});
    const Json& typeName = json.At("type");
    const TypeInfo* type = TypeInfo::Find(typeName.AsString());
    if (!type || !type->create) typeName.Fail("there is no record of that name");
    const std::shared_ptr<void> value = type->create();
    reader.Read(json.At("value"), Instance{type, value.get()});
    Store({type, value.get()});
}

void SettingDataHolder::ReadInto(Instance target) const {
    if (!data) throw NullReferenceError("The settings asset holds no data.");
    data->ReadInto(target);
}

void SettingDataHolder::Store(Instance value) {
    // A new object is made each time, so anyone sharing the old data keeps it unchanged.
    data = std::make_shared<BinaryObjectData>(BinaryObjectData::From(value));
}

}  // namespace Varkel
