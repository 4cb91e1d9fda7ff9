#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Varkel {

/// Reads what `ByteWriter` writes. Reading past the end is an `ArgumentOutOfRangeError`.
class ByteReader {
public:
    ByteReader() = default;

    /// The bytes must outlive the reading.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    std::string ReadString();

    /// At most five bytes; a longer run is a `FormatError`.
    std::int32_t Read7BitEncodedInt();

    /// A 7-bit count of things that take a byte or more each, so one that the data cannot hold is refused at once.
    std::size_t ReadCount();

    /// Offset of the next byte to read.
    int Position() const { return static_cast<int>(_position); }

protected:
    /// Starts on other bytes.
    void Open(std::span<const std::uint8_t> bytes);

private:
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint64_t ReadLittleEndian(std::size_t byteCount);

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

}  // namespace Varkel
