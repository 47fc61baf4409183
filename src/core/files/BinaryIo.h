#pragma once

// One small little-endian reader and writer for every binary layout. The reader checks bounds:
// reading past the end, or a count that the rest of the data cannot hold, is an error, never a
// huge allocation.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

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

 private:
  bool Take(void* out, std::size_t n);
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
inline std::string ReadText(BinaryReader& in) { return in.Text(); }

// Writes the bytes to a temporary file in the same folder and renames it over the target, so
// an interrupted save never destroys the file that was there. False on any failure.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> data);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

}  // namespace kel
