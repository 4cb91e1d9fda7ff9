#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/thread.h"

namespace Varkel::Files {
namespace {

/// Past this many taken names something else is wrong, and the last error says what.
constexpr int kNameAttempts = 1000;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(errno)));
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

void WriteAll(const OpenFile& file, const std::filesystem::path& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fdatasync(file.descriptor) != 0) Fail("flush", path);
}

/// The process id tells processes apart, the count the writers of one process.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    static std::atomic<unsigned> count;
    return fmt::format("{}.{}-{}.tmp", path.string(), getpid(), count++);
}

}  // namespace

std::string Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const OpenFile file(path, O_RDONLY);
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) Fail("read", path);
    const auto tooLarge = [&](std::uintmax_t size) {
        return IoError(fmt::format("Cannot read {}: it holds {} bytes, more than {}", path.string(), size, maxBytes));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge(status.st_size);

    std::string bytes;
    char block[16 * 1024];
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block, count);
        if (bytes.size() > maxBytes) throw tooLarge(bytes.size());  // It grew while being read.
    }
    return bytes;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made shows when the file is opened.
    std::filesystem::create_directories(path.parent_path(), ignored);

    for (int attempt = 0;; ++attempt) {
        const std::filesystem::path temporary = TemporaryName(path);
        // A killed process may have left a file of this name behind.
        const int flags = attempt + 1 < kNameAttempts ? O_WRONLY | O_CREAT | O_EXCL : O_WRONLY | O_CREAT | O_TRUNC;
        std::optional<OpenFile> file;
        try {
            file.emplace(temporary, flags);
        } catch (const IoError&) {
            if (errno == EEXIST) continue;
            throw;
        }
        try {
            WriteAll(*file, temporary, bytes);
            if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
        } catch (const IoError&) {
            unlink(temporary.c_str());
            throw;
        }
        return;
    }
}

std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view label) {
    for (int number = 1; number <= kNameAttempts; ++number) {
        const std::filesystem::path aside = number == 1 ? fmt::format("{}.{}", path.string(), label)
                                                        : fmt::format("{}.{}-{}", path.string(), label, number);
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::symlink_status(aside, error).type();
        if (type != std::filesystem::file_type::not_found) {
            // A name that cannot even be looked at (a folder the game may not search, a name too long) is no taken
            // name, and no other number would fare better.
            if (error) throw IoError(fmt::format("Cannot move aside {}: {}", path.string(), error.message()));
            continue;
        }
        // A name taken between the look and the rename is only replaced if both are files; that race needs a second
        // process moving the same damaged save aside at the same moment.
        if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("move aside", path);
        return aside;
    }
    throw IoError(fmt::format("Cannot move aside {}: every name is taken", path.string()));
}

void RemoveAbandonedTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + '.';
    std::error_code error;  // A folder that cannot be listed holds nothing that this could remove.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        unsigned long process = 0, count = 0;
        int end = 0;
        if (!name.starts_with(prefix) ||
            std::sscanf(name.c_str() + prefix.size(), "%lu-%lu.tmp%n", &process, &count, &end) != 2 ||
            prefix.size() + end != name.size() || fmt::format("{}{}-{}.tmp", prefix, process, count) != name)
            continue;
        const bool isRunning = process == static_cast<unsigned long>(getpid()) ||
                               kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
        if (!isRunning) std::filesystem::remove(entry.path(), error);
    }
}

namespace {

void KeepUnreadable(const std::filesystem::path& path) {
    std::error_code error;  // Gone since it was read: nothing to keep. Any other answer, the move explains.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) return;
    const std::filesystem::path aside = MoveAside(path, kUnreadable);
    Log::Warning("The unreadable {} is kept as {}.", path.string(), aside.string());
}

void ThrowIfFailed(std::optional<std::string> failure) {
    if (failure) throw IoError(*failure);
}

}  // namespace

/// Shared with the writing thread, which may outlive the writer by a moment.
struct BackgroundWriter::Queue {
    std::mutex mutex;
    std::condition_variable idle;
    std::optional<std::string> waiting;
    bool busy = false;
    std::optional<std::string> failure;
    FailureHandler onFailure;
    bool keepAside = false;

    /// Writes the waiting bytes, with the lock released meanwhile. A failure goes to the handler, or is kept for
    /// the owner's next call.
    void WriteWaiting(const std::filesystem::path& path, std::unique_lock<std::mutex>& lock) {
        const std::string bytes = *std::exchange(waiting, std::nullopt);
        const FailureHandler handler = onFailure;
        const bool moveFirst = keepAside;
        lock.unlock();
        bool isAside = false;
        std::optional<std::string> reason;
        try {
            if (moveFirst) KeepUnreadable(path);
            isAside = true;
            WriteAtomically(path, bytes);
        } catch (const IoError& error) {
            if (handler) {
                handler(error.what());
            } else {
                reason = error.what();
            }
        }
        lock.lock();
        if (isAside) keepAside = false;
        if (reason) failure = std::move(reason);
    }
};

BackgroundWriter::BackgroundWriter(std::filesystem::path path, FailureHandler onFailure)
    : _path(std::move(path)), _queue(std::make_shared<Queue>()) {
    _queue->onFailure = std::move(onFailure);
    RemoveAbandonedTemporaries(_path);
}

BackgroundWriter::~BackgroundWriter() {
    try {
        Flush();
    } catch (const IoError& error) {
        Log::Error("{}", error.what());  // Nobody is left to tell.
    }
}

void BackgroundWriter::KeepAsideBeforeWriting() {
    const std::lock_guard lock(_queue->mutex);
    _queue->keepAside = true;
}

void BackgroundWriter::Write(std::string bytes) {
    std::unique_lock lock(_queue->mutex);
    std::optional<std::string> earlier = std::exchange(_queue->failure, std::nullopt);
    _queue->waiting = std::move(bytes);
    if (!_queue->busy) {
        _queue->busy = true;
        try {
            // Detached rather than joined, so that a process forked from this one can start a thread of its own.
            StartThread("saver", ThreadPriority::BelowNormal, [path = _path, queue = _queue] {
                std::unique_lock lock(queue->mutex);
                while (queue->waiting) queue->WriteWaiting(path, lock);
                queue->busy = false;
                queue->idle.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            while (_queue->waiting) _queue->WriteWaiting(_path, lock);
            _queue->busy = false;
            _queue->idle.notify_all();
            std::optional<std::string> failure = std::exchange(_queue->failure, std::nullopt);
            lock.unlock();
            ThrowIfFailed(failure ? std::move(failure) : std::move(earlier));
            return;
        }
    }
    lock.unlock();
    ThrowIfFailed(std::move(earlier));
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(_queue->mutex);
    _queue->idle.wait(lock, [this] { return !_queue->busy; });
    ThrowIfFailed(std::exchange(_queue->failure, std::nullopt));
}

void BackgroundWriter::SetFailureHandler(FailureHandler onFailure) {
    const std::lock_guard lock(_queue->mutex);
    _queue->onFailure = std::move(onFailure);
}

bool BackgroundWriter::IsBusy() const {
    const std::lock_guard lock(_queue->mutex);
    return _queue->busy;
}

}  // namespace Varkel::Files
