#pragma once

// One small little-endian reader and writer for every binary layout. The reader checks bounds:
// reading past the end, or a count that the rest of the data cannot hold, is an error, never a
// huge allocation.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

// Little-endian values at a byte position, for records decoded or encoded in one piece.
namespace detail {
template <typename U>
U LoadLittle(const std::uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    U v;
    std::memcpy(&v, p, sizeof v);
    return v;
  } else {
    U v = 0;
    for (std::size_t k = 0; k < sizeof(U); ++k)
      v |= static_cast<U>(static_cast<U>(p[k]) << (8 * k));
    return v;
  }
}
template <typename U>
std::uint8_t* StoreLittle(std::uint8_t* p, U v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, sizeof v);
  } else {
    for (std::size_t k = 0; k < sizeof(U); ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  return p + sizeof(U);
}
}  // namespace detail

inline std::int16_t LittleI16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(detail::LoadLittle<std::uint16_t>(p));
}
inline std::int32_t LittleI32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(detail::LoadLittle<std::uint32_t>(p));
}
inline float LittleF32(const std::uint8_t* p) {
  return std::bit_cast<float>(detail::LoadLittle<std::uint32_t>(p));
}
inline double LittleF64(const std::uint8_t* p) {
  return std::bit_cast<double>(detail::LoadLittle<std::uint64_t>(p));
}
// Each returns the position behind the value.
inline std::uint8_t* StoreI16(std::uint8_t* p, std::int16_t v) {
  return detail::StoreLittle(p, static_cast<std::uint16_t>(v));
}
inline std::uint8_t* StoreI32(std::uint8_t* p, std::int32_t v) {
  return detail::StoreLittle(p, static_cast<std::uint32_t>(v));
}
inline std::uint8_t* StoreF32(std::uint8_t* p, float v) {
  return detail::StoreLittle(p, std::bit_cast<std::uint32_t>(v));
}
inline std::uint8_t* StoreF64(std::uint8_t* p, double v) {
  return detail::StoreLittle(p, std::bit_cast<std::uint64_t>(v));
}

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }

  std::int16_t I16();
  std::int32_t I32();
  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  float F32();
  double F64();
  // n raw bytes; fails when fewer remain.
  std::string Bytes(std::size_t n);
  // Length-prefixed Windows-1252 text, returned as UTF-8; a length of 0 or less gives "".
  std::string Text();
  // True when count records of recordSize bytes fit into what remains (count >= 0).
  bool CanHold(std::int64_t count, std::size_t recordSize) const;
  // The next n bytes to decode in place with the Little* helpers; nullptr (and the reader
  // failed) when fewer remain.
  const std::uint8_t* Take(std::size_t n);

 private:
  bool TakeInto(void* out, std::size_t n);
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

class BinaryWriter {
 public:
  void I16(std::int16_t v);
  void I32(std::int32_t v);
  void U8(std::uint8_t v);
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void F32(float v);
  void F64(double v);
  void Bytes(std::string_view raw);
  // Length-prefixed text from UTF-8: a 32-bit character count, then one Windows-1252 byte per
  // character. With noLength only the bytes.
  void Text(std::string_view utf8, bool noLength = false);

  void Reserve(std::size_t n) { data_.reserve(n); }
  // n new bytes at the end, to fill in place with the Store* helpers (for large records).
  std::uint8_t* Grow(std::size_t n) {
    data_.resize(data_.size() + n);
    return data_.data() + data_.size() - n;
  }
  std::size_t size() const { return data_.size(); }
  const std::vector<std::uint8_t>& data() const { return data_; }
  std::vector<std::uint8_t>& data() { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

// The length-prefixed text of every file of the program, under the names the other formats use.
inline void WriteText(BinaryWriter& out, std::string_view utf8, bool noLength = false) {
  out.Text(utf8, noLength);
}
inline std::string ReadText(BinaryReader& in) {
  return in.Text();
}

// Writes the bytes to a temporary file in the same folder and renames it over the target, so
// an interrupted save never destroys the file that was there. False on any failure.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> data);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

}  // namespace kel
