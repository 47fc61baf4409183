#pragma once

// An open-addressing hash table of record indices. The records hold the keys themselves, so the
// table stores nothing but 32-bit indices; each operation takes the key's hash and a test that
// tells whether a stored index carries the key asked for. Used to find vertices by exact values
// without scanning the vertex array.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kel::detail {

// Exact-value hashing: +0.0 and -0.0 compare equal as doubles, so they must hash alike.
inline std::uint64_t HashBits(double v) {
  if (v == 0) v = 0;
  return std::bit_cast<std::uint64_t>(v);
}

inline std::uint64_t HashMix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xBF58476D1CE4E5B9ull;
}

inline std::uint64_t HashFinish(std::uint64_t h) {
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return h;
}

inline std::uint64_t HashPosition(double x, double y, double z) {
  std::uint64_t h = HashMix(0, HashBits(x));
  h = HashMix(h, HashBits(y));
  return HashFinish(HashMix(h, HashBits(z)));
}

class IndexTable {
 public:
  // Empties the table and makes room for `expected` entries without growing.
  void Reset(std::size_t expected) {
    std::size_t cap = 16;
    while (cap < expected * 2 + 2) cap *= 2;
    slots_.assign(cap, kEmpty);
    mask_ = cap - 1;
    used_ = 0;
  }

  // The stored index whose key matches, 0 when there is none.
  template <class Eq>
  std::int32_t Find(std::uint64_t hash, Eq&& matches) const {
    const std::int32_t* s = Locate(hash, matches);
    return s ? *s : 0;
  }

  // The slot holding the matching index (to replace or erase it), nullptr when there is none.
  template <class Eq>
  std::int32_t* FindSlot(std::uint64_t hash, Eq&& matches) {
    return const_cast<std::int32_t*>(Locate(hash, matches));
  }

  // Adds an index whose key is not in the table yet. hashOf(i) gives the hash of any stored
  // index; it is needed when the table grows.
  template <class HashOf>
  void Insert(std::uint64_t hash, std::int32_t index, HashOf&& hashOf) {
    if ((used_ + 1) * 2 > slots_.size()) Grow(hashOf);
    std::size_t i = hash & mask_;
    while (slots_[i] > 0) i = (i + 1) & mask_;
    if (slots_[i] == kEmpty) ++used_;
    slots_[i] = index;
  }

  // Leaves a marker so that the probe sequences through this slot stay intact.
  void Erase(std::int32_t* slot) { *slot = kRemoved; }

 private:
  static constexpr std::int32_t kEmpty = 0;
  static constexpr std::int32_t kRemoved = -1;

  template <class Eq>
  const std::int32_t* Locate(std::uint64_t hash, Eq& matches) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const std::int32_t v = slots_[i];
      if (v == kEmpty) return nullptr;
      if (v > 0 && matches(v)) return &slots_[i];
    }
  }

  template <class HashOf>
  void Grow(HashOf& hashOf) {
    std::vector<std::int32_t> old;
    old.swap(slots_);
    std::size_t live = 0;
    for (std::int32_t v : old) live += v > 0;
    Reset(live + 1 > old.size() / 2 ? live + 1 : old.size() / 2);
    for (std::int32_t v : old) {
      if (v <= 0) continue;
      std::size_t i = hashOf(v) & mask_;
      while (slots_[i] != kEmpty) i = (i + 1) & mask_;
      slots_[i] = v;
      ++used_;
    }
  }

  std::vector<std::int32_t> slots_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;  // live entries and removal markers
};

}  // namespace kel::detail
