#pragma once

#include "platform/assets/asset.h"

namespace Varkel {

class ContentReader;
class Json;
struct BinaryObjectData;

template <class T>
const TypeInfo& TypeOf();  // In platform/reflect/describe.h, which users of the templates below include.

/// An asset that holds one settings record of any type, in the tagged format.
class SettingDataHolder : public Asset {
    VARKEL_TYPE(SettingDataHolder, Asset);

public:
    std::shared_ptr<BinaryObjectData> data;

    template <class T>
    T GetObject() const {
        T value{};
        ReadInto({&TypeOf<T>(), &value});
        return value;
    }

    template <class T>
    void SetData(const T& value) {
        Store({&TypeOf<T>(), const_cast<T*>(&value)});
    }

    /// `{ "type": "NameOfTheRecord", "value": { ... } }`
    void ReadContent(const Json& json, ContentReader& reader);

private:
    void ReadInto(Instance target) const;
    void Store(Instance value);
};

}  // namespace Varkel
