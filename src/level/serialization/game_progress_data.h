#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "level/serialization/formatter.h"

namespace Varkel {

/// One record kept in one file of the data folder, in the tagged format. The file is read once, here, and from then
/// on only written. A missing or damaged file gives a default record; an `IoError` always reaches the caller.
class GameProgressData {
public:
    /// `dataType` derives from `Reflected`. An absolute `filePath` stands alone.
    GameProgressData(const TypeInfo& dataType, const std::filesystem::path& filePath, Formatter formatter = {});
    virtual ~GameProgressData() = default;

    const TypeInfo& DataType() const { return *_dataType; }
    /// Later saves hold the fields of `dataType` only. The record in memory stays the one it is.
    void SetDataType(const TypeInfo& dataType) { _dataType = &dataType; }
    const std::filesystem::path& Path() const { return _path; }

    /// The record in memory, which is the authority.
    Reflected& ValueUnsafe() const { return *_t; }
    bool IsReady() const { return true; }

    /// The record is always ready, so this calls back before it returns.
    void RequestValue(const std::function<void(Reflected&)>& callback) const { callback(*_t); }

    /// Replaces the file with the record in memory. However that ends, the file is whole: the old one or the new.
    void SaveValue();

    /// Saves `value`, usually the record itself. Any other is copied into the record first, so references stay good.
    void SaveValue(const Reflected& value);

    Formatter formatter;

private:
    std::unique_ptr<Reflected> ReadFile() const;
    std::unique_ptr<Reflected> NewRecord() const;
    void CopyFields(const Reflected& from, Reflected& to) const;

    const TypeInfo* _dataType;
    std::filesystem::path _path;
    std::unique_ptr<Reflected> _t;
};

/// A progress file that holds a `T`.
template <class T>
class GameProgressDataOf : public GameProgressData {
public:
    explicit GameProgressDataOf(const std::filesystem::path& filePath) : GameProgressData(T::StaticType(), filePath) {}

    T& ValueUnsafe() const { return dynamic_cast<T&>(GameProgressData::ValueUnsafe()); }

    void RequestValue(const std::function<void(T&)>& callback) const { callback(ValueUnsafe()); }
};

}  // namespace Varkel
