#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Varkel::Files {

/// The bytes of a whole file. One larger than `maxBytes` is not read. Throws `IoError`.
std::string Read(const std::filesystem::path& path, std::uintmax_t maxBytes = UINTMAX_MAX);

/// Replaces a file, creating its folder if need be, so that whatever happens meanwhile (a full disk, a killed
/// process, a power cut) it holds either the old bytes or the new ones. The bytes go through a temporary file of a
/// name of its own in the same folder, so several writers, in one process or many, never share one. Throws `IoError`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The label under which a file that could not be read is kept.
inline constexpr std::string_view kUnreadable = "unreadable";

/// Renames a file or folder to the first free name of the form "path.label", "path.label-2", ... and returns it.
/// Throws `IoError`.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view label);

/// Removes the temporary files that writes of `path` left when their process ended in the middle of them. Those of
/// processes still running are theirs to finish.
void RemoveAbandonedTemporaries(const std::filesystem::path& path);

/// Writes one file with `WriteAtomically` on a thread of its own, so that the caller never waits for the disk.
/// Bytes handed over while a write is under way wait for it, and newer bytes replace waiting ones: after a burst of
/// writes the file holds the last of them. Destroying the writer waits for the writes it was given.
class BackgroundWriter {
public:
    /// Told of each write that failed, with the reason, on the writing thread. Without one, the failure waits for
    /// the next `Write` or `Flush`, which throws it.
    using FailureHandler = std::function<void(const std::string& reason)>;

    /// Removes what writes of an earlier run left behind (`RemoveAbandonedTemporaries`).
    explicit BackgroundWriter(std::filesystem::path path, FailureHandler onFailure = {});
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    ~BackgroundWriter();

    const std::filesystem::path& Path() const { return _path; }
    void SetFailureHandler(FailureHandler onFailure);

    /// The file there now could not be read: before the next write replaces it, it is moved aside under the label
    /// `kUnreadable` (`MoveAside`), and a warning says where. Until that is done nothing is written, and a failure to
    /// do it is reported as a failed write.
    void KeepAsideBeforeWriting();

    /// Returns at once. Without a thread to be had, it writes before it returns.
    void Write(std::string bytes);
    /// Waits until every write handed over has ended.
    void Flush();
    /// Whether a write is waiting or under way.
    bool IsBusy() const;

private:
    struct Queue;

    std::filesystem::path _path;
    std::shared_ptr<Queue> _queue;
};

}  // namespace Varkel::Files
