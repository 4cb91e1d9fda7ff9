#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Varkel {

namespace Gl {
class Buffer;
}

/// An array that compute programs read and write; it starts as zeros. Copies of it are the same array.
class ComputeBuffer {
public:
    /// `stride` is the bytes of one element. Throws `ArgumentError` for an empty one.
    ComputeBuffer(int count, int stride);

    int Count() const { return _count; }
    int Stride() const { return _stride; }

    /// Writes `items`, a vector or a span, from element `first` on.
    template <class Items>
    void SetData(const Items& items, int first = 0) {
        Write(std::as_bytes(std::span(items)), first);
    }

    /// Fills `items` from element `first` on, once the graphics processor has done all that it was given.
    template <class Items>
    void GetData(Items&& items, int first = 0) const {
        Read(std::as_writable_bytes(std::span(items)), first);
    }

private:
    friend class ComputeShader;

    struct Storage;

    size_t OffsetOf(int first, size_t bytes) const;
    void Write(std::span<const std::byte> bytes, int first);
    void Read(std::span<std::byte> bytes, int first) const;
    /// Moves the array to the graphics processor.
    const Gl::Buffer& Resident() const;

    int _count;
    int _stride;
    std::shared_ptr<Storage> _storage;
};

}  // namespace Varkel
