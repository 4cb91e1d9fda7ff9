#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Varkel {

/// Appends the untagged payloads of the tagged format to a buffer. Numbers are little-endian on every machine.
class ByteWriter {
public:
    void Write(std::uint8_t value);
    void Write(std::int16_t value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);

    /// The length in bytes as a 7-bit integer, then the UTF-8 text.
    void Write(std::string_view text);

    /// Seven bits a byte, lowest first; every byte but the last has its top bit set.
    void Write7BitEncodedInt(std::int32_t value);

    /// Makes room for `size` more bytes.
    void EnsureAdd(std::size_t size);

    /// A copy of the bytes written so far.
    std::vector<std::uint8_t> CurrentArray() const { return _buffer; }

protected:
    /// Starts again from nothing, keeping the memory.
    void Rewind() { _buffer.clear(); }

private:
    void WriteLittleEndian(std::uint64_t bits, int byteCount);

    std::vector<std::uint8_t> _buffer;
};

}  // namespace Varkel
