#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "level/serialization/formatter.h"
#include "platform/base/files.h"

namespace Varkel {

/// One record kept in one file of the data folder, in the tagged format, with a check of its bytes that readers of the
/// format pass over. The file is read once, here, and from then on only written, off the calling thread. A missing
/// file gives a default record; so does one that cannot be read, that fails its check or that is far larger than any
/// save, with a warning, and the first save keeps it beside the new one under the suffix ".unreadable".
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

    /// Takes a copy of the record in memory and returns; the file is replaced with it on a thread of its own, after
    /// the save under way if there is one. However that ends, the file is whole: the old one or the new. An `IoError`
    /// goes to the failure handler or, without one, to the next call of this or `Flush`.
    void SaveValue();

    /// Saves `value`, usually the record itself. Any other is copied into the record first, so references stay good.
    void SaveValue(const Reflected& value);

    /// Waits until the file holds the last save. The record's owner is destroyed no sooner. Throws `IoError`.
    void Flush() { _writer.Flush(); }
    /// Told, on the saving thread, why a save failed.
    void SetFailureHandler(Files::BackgroundWriter::FailureHandler onFailure) {
        _writer.SetFailureHandler(std::move(onFailure));
    }

    /// Many times what the game's progress ever comes to; a file larger than this is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 16 << 20;

    Formatter formatter;

private:
    std::unique_ptr<Reflected> ReadFile();
    std::unique_ptr<Reflected> NewRecord() const;
    void CopyFields(const Reflected& from, Reflected& to) const;

    const TypeInfo* _dataType;
    std::filesystem::path _path;
    Files::BackgroundWriter _writer;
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
