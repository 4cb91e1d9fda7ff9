#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Varkel::Files {

/// The bytes of a whole file. Throws `IoError`.
std::string Read(const std::filesystem::path& path);

/// Replaces a file, creating its folder if need be, so that whatever happens meanwhile (a full disk, a killed
/// process, a power cut) it holds either the old bytes or the new ones. The bytes go through a temporary file of a
/// name of its own in the same folder, so several writers, in one process or many, never share one. Throws `IoError`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file or folder to the first free name of the form "path.label", "path.label-2", ... and returns it.
/// Throws `IoError`.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view label);

/// Writes one file with `WriteAtomically` on a thread of its own, so that the caller never waits for the disk.
/// Bytes handed over while a write is under way wait for it, and newer bytes replace waiting ones: after a burst of
/// writes the file holds the last of them. Destroying the writer waits for the writes it was given.
class BackgroundWriter {
public:
    /// Told of each write that failed, with the reason, on the writing thread. Without one, the failure waits for
    /// the next `Write` or `Flush`, which throws it.
    using FailureHandler = std::function<void(const std::string& reason)>;

    explicit BackgroundWriter(std::filesystem::path path, FailureHandler onFailure = {});
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    ~BackgroundWriter();

    const std::filesystem::path& Path() const { return _path; }
    void SetFailureHandler(FailureHandler onFailure);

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
