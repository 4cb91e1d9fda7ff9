#include "level/serialization/game_progress_data.h"

#include <algorithm>

#include "level/serialization/binary_object_data.h"
#include "level/serialization/binary_serialization_base.h"
#include "level/serialization/byte_reader.h"
#include "level/serialization/byte_writer.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

using Code = BinarySerializationBase::Code;

/// A saved record ends with one field more, which no type has and every reader passes over: a hash of all the bytes
/// before its own eight. A file without it was saved before there was one.
constexpr std::string_view kCheckName = "~check";
constexpr std::size_t kCheckBytes = 8;

/// FNV-1a: each step is a bijection of the state, so no change of a single byte can leave the hash as it was.
std::int64_t Hash(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0xcbf29ce484222325;
    for (const std::uint8_t byte : bytes) value = (value ^ byte) * 0x100000001b3;
    return static_cast<std::int64_t>(value);
}

/// The field's name as stored, which a checked file has just before its hash and the hash's tag.
std::vector<std::uint8_t> CheckName() {
    ByteWriter name;
    name.Write(kCheckName);
    return name.CurrentArray();
}

std::vector<std::uint8_t> WithCheck(const std::vector<std::uint8_t>& record) {
    if (record.empty() || record[0] != static_cast<std::uint8_t>(Code::Object)) return record;
    ByteReader reader(record);
    reader.ReadByte();
    const std::int32_t fieldCount = reader.Read7BitEncodedInt();

    ByteWriter header;
    header.Write(static_cast<std::uint8_t>(Code::Object));
    header.Write7BitEncodedInt(fieldCount + 1);
    std::vector<std::uint8_t> bytes = header.CurrentArray();
    bytes.insert(bytes.end(), record.begin() + reader.Position(), record.end());
    const std::vector<std::uint8_t> name = CheckName();
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(static_cast<std::uint8_t>(Code::Int64));

    ByteWriter hash;
    hash.Write(Hash(bytes));
    const std::vector<std::uint8_t> hashBytes = hash.CurrentArray();
    bytes.insert(bytes.end(), hashBytes.begin(), hashBytes.end());
    return bytes;
}

/// Throws when the bytes end in a check that they fail. Which of them a damaged byte hit makes no difference: the
/// name, the tag, the hash and what it covers are all part of the check.
void Verify(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> name = CheckName();
    const std::size_t checked = bytes.size() - std::min(bytes.size(), kCheckBytes);
    if (checked < name.size() + 1 || !std::ranges::equal(bytes.subspan(checked - 1 - name.size(), name.size()), name))
        return;
    ByteReader stored(bytes.subspan(checked));
    if (stored.ReadInt64() != Hash(bytes.first(checked)))
        throw FormatError("The bytes of the file do not match their check.");
}

}  // namespace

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
        WithCheck(BinaryObjectData::From((reshaped ? reshaped : _t)->Reflect(), formatter).data);
    _writer.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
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
        const std::string text = Files::Read(_path, kMaxFileBytes);
        const BinaryObjectData bytes{{text.begin(), text.end()}};
        Verify(bytes.data);
        bytes.UpdateValues(record->Reflect(), formatter);
    } catch (const std::exception& error) {
        // Playing on from the defaults beats not playing; the file is kept for whoever can mend it.
        Log::Warning("Cannot read {}, so it starts afresh: {}", _path.string(), error.what());
        _writer.KeepAsideBeforeWriting();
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
