#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/errors.h"

namespace Varkel::Files {
namespace {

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

void WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fdatasync(file.descriptor) != 0) Fail("flush", path);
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

    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        WriteAndFlush(temporary, bytes);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const IoError&) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace Varkel::Files
