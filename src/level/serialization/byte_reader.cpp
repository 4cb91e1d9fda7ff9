/*
 * Decodes numbers and text from a span it does not own. Every read goes through Take, which checks
 * the remaining length before it moves _position, so _position never passes the end and a refused
 * Take leaves it unmoved.
 */
#include "level/serialization/byte_reader.h"

#include <bit>

#include "level/serialization/utf8.h"
#include "platform/base/errors.h"

namespace Varkel {

std::uint8_t ByteReader::ReadByte() {
    return Take(1)[0];
}
std::int16_t ByteReader::ReadInt16() {
    return static_cast<std::int16_t>(ReadLittleEndian(2));
}
std::int32_t ByteReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadLittleEndian(4));
}
std::int64_t ByteReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadLittleEndian(8));
}
float ByteReader::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}
double ByteReader::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

std::string ByteReader::ReadString() {
    // The length counts bytes, not characters, and the text is repaired only after they are taken.
    const auto bytes = Take(ReadCount());
    return ToValidUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::int32_t ByteReader::Read7BitEncodedInt() {
    std::uint32_t value = 0;
    // Shifts run 0, 7, 14, 21, 28. The bytes AC 02 give 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint32_t byte = ReadByte();
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) return static_cast<std::int32_t>(value);
    }
    throw FormatError("Bad 7 bit encoded int.");
}

std::size_t ByteReader::ReadCount() {
    const std::int32_t count = Read7BitEncodedInt();
    // A fifth byte can set the sign bit, hence the test for negatives before the cast.
    if (count < 0 || static_cast<std::size_t>(count) > _bytes.size() - _position) {
        throw ArgumentOutOfRangeError("A stored count does not fit the data that follows it.");
    }
    return count;
}

void ByteReader::Open(std::span<const std::uint8_t> bytes) {
    _bytes = bytes;
    _position = 0;
}

std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
    if (count > _bytes.size() - _position) throw ArgumentOutOfRangeError("The data ends in the middle of a value.");
    _position += count;
    return _bytes.subspan(_position - count, count);
}

std::uint64_t ByteReader::ReadLittleEndian(std::size_t byteCount) {
    const auto bytes = Take(byteCount);
    std::uint64_t bits = 0;
    // Widening to 64 bits before the shift is needed for shifts of 32 and more. The bytes 34 12
    // give 0x1234.
    for (std::size_t i = 0; i < byteCount; ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
    return bits;
}

}  // namespace Varkel
