/*
 * Holds an array that lives first in main memory and later in a graphics buffer. `Write` and
 * `Read` check the range through `OffsetOf` and then go to whichever place holds the array;
 * `Resident` makes the move, once and in that direction only. Copies share one `Storage`, so they
 * all see the move.
 */
#include "platform/render/compute_buffer.h"

#include <algorithm>
#include <optional>

#include "platform/base/errors.h"
#include "platform/render/gl/objects.h"

namespace Varkel {

/// The bytes stay in main memory until a program first runs on them.
struct ComputeBuffer::Storage {
    // Holds the contents only while `buffer` is empty; `Resident` takes them away.
    std::vector<std::byte> bytes;
    std::optional<Gl::Buffer> buffer;
};

ComputeBuffer::ComputeBuffer(int count, int stride)
    : _count(count), _stride(stride), _storage(std::make_shared<Storage>()) {
    if (count < 1 || stride < 1) throw ArgumentError("A compute buffer cannot be empty.");
    // The product is computed as `size_t`, so it cannot overflow an `int`. New bytes are zero.
    _storage->bytes.resize(static_cast<size_t>(count) * stride);
}

size_t ComputeBuffer::OffsetOf(int first, size_t bytes) const {
    // `first` is checked before the subtraction, which would otherwise turn into a huge unsigned
    // number. With 10 elements of 4 bytes, starting at 8 allows up to 8 bytes, and starting at 10
    // allows only an empty range.
    if (first < 0 || first > _count || bytes > static_cast<size_t>(_count - first) * _stride) {
        throw ArgumentOutOfRangeError("The range reaches outside the compute buffer.");
    }
    return static_cast<size_t>(first) * _stride;
}

void ComputeBuffer::Write(std::span<const std::byte> bytes, int first) {
    const size_t offset = OffsetOf(first, bytes.size());
    if (!_storage->buffer) {
        std::ranges::copy(bytes, _storage->bytes.data() + offset);
        return;
    }
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, _storage->buffer->Name());
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), bytes.data());
}

void ComputeBuffer::Read(std::span<std::byte> bytes, int first) const {
    const size_t offset = OffsetOf(first, bytes.size());
    // Empty reads end here, since OpenGL refuses to map a range of length zero.
    if (!_storage->buffer || bytes.empty()) {
        if (!bytes.empty()) std::copy_n(_storage->bytes.data() + offset, bytes.size(), bytes.data());
        return;
    }
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, _storage->buffer->Name());
    const void* mapped =
        glMapBufferRange(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), GL_MAP_READ_BIT);
    if (!mapped) throw Error("The graphics driver cannot read a compute buffer back.");
    std::copy_n(static_cast<const std::byte*>(mapped), bytes.size(), bytes.data());
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
}

const Gl::Buffer& ComputeBuffer::Resident() const {
    if (!_storage->buffer) {
        // The exchange leaves `bytes` empty, and the filled `buffer` sends every later read and
        // write to the graphics processor.
        _storage->buffer.emplace().Upload(GL_SHADER_STORAGE_BUFFER, std::exchange(_storage->bytes, {}),
                                          GL_DYNAMIC_COPY);
    }
    return *_storage->buffer;
}

}  // namespace Varkel
