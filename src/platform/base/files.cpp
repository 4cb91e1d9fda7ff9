#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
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

std::string Read(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    char block[16 * 1024];
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block, count);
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
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) continue;
        // A name taken between the look and the rename is only replaced if both are files; that race needs a second
        // process moving the same damaged save aside at the same moment.
        if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("move aside", path);
        return aside;
    }
    throw IoError(fmt::format("Cannot move aside {}: every name is taken", path.string()));
}

/// Shared with the writing thread, which may outlive the writer by a moment.
struct BackgroundWriter::Queue {
    std::mutex mutex;
    std::condition_variable idle;
    std::optional<std::string> waiting;
    bool busy = false;
    std::optional<std::string> failure;
    FailureHandler onFailure;
};

BackgroundWriter::BackgroundWriter(std::filesystem::path path, FailureHandler onFailure)
    : _path(std::move(path)), _queue(std::make_shared<Queue>()) {
    _queue->onFailure = std::move(onFailure);
}

BackgroundWriter::~BackgroundWriter() {
    try {
        Flush();
    } catch (const IoError& error) {
        Log::Error("{}", error.what());  // Nobody is left to tell.
    }
}

namespace {

/// Reports to the handler, or keeps the reason for the owner's next call.
void WriteAndReport(const std::filesystem::path& path, const std::string& bytes,
                    const BackgroundWriter::FailureHandler& onFailure, std::optional<std::string>& failure) {
    try {
        WriteAtomically(path, bytes);
    } catch (const IoError& error) {
        if (onFailure) {
            onFailure(error.what());
        } else {
            failure = error.what();
        }
    }
}

void ThrowIfFailed(std::optional<std::string> failure) {
    if (failure) throw IoError(*failure);
}

}  // namespace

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
                while (queue->waiting) {
                    const std::string next = *std::exchange(queue->waiting, std::nullopt);
                    const FailureHandler onFailure = queue->onFailure;
                    lock.unlock();
                    std::optional<std::string> failure;
                    WriteAndReport(path, next, onFailure, failure);
                    lock.lock();
                    if (failure) queue->failure = std::move(failure);
                }
                queue->busy = false;
                queue->idle.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            const std::string next = *std::exchange(_queue->waiting, std::nullopt);
            const FailureHandler onFailure = _queue->onFailure;
            _queue->busy = false;
            lock.unlock();
            std::optional<std::string> failure;
            WriteAndReport(_path, next, onFailure, failure);
            ThrowIfFailed(failure ? failure : earlier);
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
