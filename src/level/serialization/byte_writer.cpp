/*
 * Encodes numbers and text at the end of one growing buffer; signed and floating values are first
 * turned into unsigned bits of the same width.
 */
#include "level/serialization/byte_writer.h"

#include <algorithm>
#include <bit>

#include "level/serialization/utf8.h"

namespace Varkel {

void ByteWriter::Write(std::uint8_t value) {
    WriteLittleEndian(value, 1);
}
void ByteWriter::Write(std::int16_t value) {
    WriteLittleEndian(static_cast<std::uint16_t>(value), 2);
}
void ByteWriter::Write(std::int32_t value) {
    WriteLittleEndian(static_cast<std::uint32_t>(value), 4);
}
void ByteWriter::Write(std::int64_t value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}
void ByteWriter::Write(float value) {
    Write(std::bit_cast<std::int32_t>(value));
}
void ByteWriter::Write(double value) {
    Write(std::bit_cast<std::int64_t>(value));
}

void ByteWriter::Write(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    // The length is that of the repaired text, which can be longer than what was passed in.
    Write7BitEncodedInt(static_cast<std::int32_t>(valid.size()));
    EnsureAdd(valid.size());
    _buffer.insert(_buffer.end(), valid.begin(), valid.end());
}

void ByteWriter::Write7BitEncodedInt(std::int32_t value) {
    auto rest = static_cast<std::uint32_t>(value);
    // 300 goes out as AC 02. The unsigned copy makes the shift end for negatives too, which take
    // five bytes.
    for (; rest >= 0x80; rest >>= 7) Write(static_cast<std::uint8_t>(rest | 0x80));
    Write(static_cast<std::uint8_t>(rest));
}

void ByteWriter::EnsureAdd(std::size_t size) {
    constexpr std::size_t kFirstCapacity = 1024;
    if (_buffer.size() + size <= _buffer.capacity()) return;
    // Doubling keeps many small writes from reallocating each time: a full 1024 bytes plus 4
    // reserves 2052.
    _buffer.reserve(std::max(kFirstCapacity, size + 2 * _buffer.capacity()));
}

void ByteWriter::WriteLittleEndian(std::uint64_t bits, int byteCount) {
    EnsureAdd(byteCount);
    for (int i = 0; i < byteCount; ++i) _buffer.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace Varkel
