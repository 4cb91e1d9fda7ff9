#include "level/serialization/game_progress_data.h"

#include "level/serialization/binary_object_data.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace Varkel {

GameProgressData::GameProgressData(const TypeInfo& dataType, const std::filesystem::path& filePath, Formatter formatter)
    : formatter(std::move(formatter)),
      _dataType(&dataType),
      _path(Engine::Settings().dataFolder / filePath),
      _writer(_path) {
    std::error_code ignored;  // A folder that cannot be made is no reason not to play; each save reports it.
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ignored);
    _t = ReadFile();
}

void GameProgressData::SaveValue() {
    std::unique_ptr<Reflected> reshaped;
    if (&_t->GetType() != _dataType) CopyFields(*_t, *(reshaped = NewRecord()));
    const std::vector<std::uint8_t> bytes =
        BinaryObjectData::From((reshaped ? reshaped : _t)->Reflect(), formatter).data;
    if (_unreadable) KeepUnreadableFile();
    _writer.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void GameProgressData::KeepUnreadableFile() {
    std::error_code ignored;  // Gone since it was read: nothing to keep.
    if (std::filesystem::symlink_status(_path, ignored).type() != std::filesystem::file_type::not_found) {
        const std::filesystem::path aside = Files::MoveAside(_path, kUnreadableSuffix);
        Log::Warning("The unreadable {} is kept as {}.", _path.string(), aside.string());
    }
    _unreadable = false;
}

void GameProgressData::SaveValue(const Reflected& value) {
    if (&value != _t.get()) {
        if (!value.GetType().Is(*_dataType))
            throw InvalidCastError("The progress file holds a " + _dataType->fullName + ".");
        CopyFields(value, *_t);
    }
    SaveValue();
}

std::unique_ptr<Reflected> GameProgressData::ReadFile() {
    std::error_code ignored;  // If it cannot be told, reading says why.
    if (std::filesystem::symlink_status(_path, ignored).type() == std::filesystem::file_type::not_found)
        return NewRecord();

    std::unique_ptr<Reflected> record = NewRecord();
    try {
        const std::string bytes = Files::Read(_path);
        BinaryObjectData{{bytes.begin(), bytes.end()}}.UpdateValues(record->Reflect(), formatter);
    } catch (const std::exception& error) {
        // Playing on from the defaults beats not playing; the file is kept for whoever can mend it.
        Log::Warning("Cannot read {}, so it starts afresh: {}", _path.string(), error.what());
        _unreadable = true;
        return NewRecord();
    }
    return record;
}

std::unique_ptr<Reflected> GameProgressData::NewRecord() const {
    if (!_dataType->createReflected) throw InvalidOperationError("Cannot create a " + _dataType->fullName + ".");
    return _dataType->createReflected();
}

void GameProgressData::CopyFields(const Reflected& from, Reflected& to) const {
    BinaryObjectData::From(from.Reflect(), formatter).UpdateValues(to.Reflect(), formatter);
}

}  // namespace Varkel
