/*
 * Reads and writes little-endian numbers, raw bytes and Windows-1252 text in memory. The reader
 * walks its data with one position and a flag that stays false after the first failed read, so a
 * caller can read a whole record and check once at the end. The writer appends to a growing buffer
 * in the same layout.
 */
#include "files/BinaryIo.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <fstream>
#include <limits>

#include "files/TextCodec.h"

namespace kel {
namespace {

template <typename U>
void StoreLittle(std::vector<std::uint8_t>& out, U v) {
  const std::size_t at = out.size();
  // Growing may move the buffer, so the address is taken from data() only afterwards.
  out.resize(at + sizeof(U));
  detail::StoreLittle(out.data() + at, v);
}

}  // namespace

// ---------------------------------------------------------------- reader

const std::uint8_t* BinaryReader::Take(std::size_t n) {
  // The position never passes the end, so the subtraction cannot wrap, whereas pos_ + n could
  // overflow for a huge n.
  if (!ok_ || n > data_.size() - pos_) {
    ok_ = false;
    return nullptr;
  }
  const std::uint8_t* p = data_.data() + pos_;
  pos_ += n;
  return p;
}

bool BinaryReader::TakeInto(void* out, std::size_t n) {
  if (!ok_ || n > data_.size() - pos_) {
    ok_ = false;
    // Zeroing the output makes numbers read after a failure come out as 0 instead of uninitialised
    // memory.
    std::memset(out, 0, n);
    return false;
  }
  std::memcpy(out, data_.data() + pos_, n);
  pos_ += n;
  return true;
}

std::uint8_t BinaryReader::U8() {
  std::uint8_t b = 0;
  TakeInto(&b, 1);
  return b;
}

std::uint16_t BinaryReader::U16() {
  std::uint8_t b[2];
  TakeInto(b, 2);
  return detail::LoadLittle<std::uint16_t>(b);
}

std::uint32_t BinaryReader::U32() {
  std::uint8_t b[4];
  TakeInto(b, 4);
  return detail::LoadLittle<std::uint32_t>(b);
}

std::int16_t BinaryReader::I16() {
  return static_cast<std::int16_t>(U16());
}
std::int32_t BinaryReader::I32() {
  return static_cast<std::int32_t>(U32());
}
float BinaryReader::F32() {
  return std::bit_cast<float>(U32());
}

double BinaryReader::F64() {
  std::uint8_t b[8];
  TakeInto(b, 8);
  return std::bit_cast<double>(detail::LoadLittle<std::uint64_t>(b));
}

std::string BinaryReader::Bytes(std::size_t n) {
  // Checked before the string is built, so a corrupt length cannot cause a huge allocation.
  if (!ok_ || n > data_.size() - pos_) {
    ok_ = false;
    return {};
  }
  std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
  pos_ += n;
  return s;
}

std::string BinaryReader::Text() {
  const std::int32_t n = I32();
  // A zero or negative length gives an empty text without marking the reader as failed.
  if (!ok_ || n <= 0) return {};
  return Cp1252ToUtf8(Bytes(static_cast<std::size_t>(n)));
}

bool BinaryReader::CanHold(std::int64_t count, std::size_t recordSize) const {
  if (!ok_ || count < 0) return false;
  if (recordSize == 0) return true;
  // Dividing avoids the overflow that count * recordSize could have. With 100 bytes left and
  // records of 12, up to 8 fit.
  return static_cast<std::uint64_t>(count) <= remaining() / recordSize;
}

// ---------------------------------------------------------------- writer

void BinaryWriter::U8(std::uint8_t v) {
  data_.push_back(v);
}
void BinaryWriter::U16(std::uint16_t v) {
  StoreLittle(data_, v);
}
void BinaryWriter::U32(std::uint32_t v) {
  StoreLittle(data_, v);
}
void BinaryWriter::I16(std::int16_t v) {
  StoreLittle(data_, static_cast<std::uint16_t>(v));
}
void BinaryWriter::I32(std::int32_t v) {
  StoreLittle(data_, static_cast<std::uint32_t>(v));
}
void BinaryWriter::F32(float v) {
  StoreLittle(data_, std::bit_cast<std::uint32_t>(v));
}
void BinaryWriter::F64(double v) {
  StoreLittle(data_, std::bit_cast<std::uint64_t>(v));
}

void BinaryWriter::Bytes(std::string_view raw) {
  data_.insert(data_.end(), raw.begin(), raw.end());
}

// The length counts the converted bytes, not the UTF-8 ones: "Ä" takes two bytes in UTF-8 but is
// written with length 1. Without the length, BinaryReader::Text cannot read the text back; the
// reader must know the size and use Bytes.
void BinaryWriter::Text(std::string_view utf8, bool noLength) {
  const std::string bytes = Utf8ToCp1252(utf8);
  assert(bytes.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
  if (!noLength) I32(static_cast<std::int32_t>(bytes.size()));
  Bytes(bytes);
}

}  // namespace kel
