#pragma once

// An open-addressing hash table of record indices. The records hold the keys themselves, so the
// table stores only 32-bit indices, each with 32 bits of its key's hash: a probe looks at a
// record only when those bits agree, which keeps the scattered reads of records to about one
// per lookup. Each operation takes the key's hash and a test that tells whether a stored index
// carries the key asked for. Used to find vertices by exact values without scanning the vertex
// array.

#include <algorithm>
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

// Keys are hashed as a sum of independent products, one odd constant per field, so that the
// multiplications run side by side; the finish spreads the upper bits over the lower ones,
// which the table uses to pick a slot (values on a 0.25 grid carry no low bits of their own).
inline std::uint64_t HashField(std::uint64_t v, std::uint64_t factor) {
  return (v ^ (v >> 32)) * factor;
}

inline std::uint64_t HashFinish(std::uint64_t h) {
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return h;
}

inline std::uint64_t HashPositionFields(double x, double y, double z) {
  return HashField(HashBits(x), 0x9E3779B97F4A7C15ull) +
         HashField(HashBits(y), 0xBF58476D1CE4E5B9ull) +
         HashField(HashBits(z), 0xD6E8FEB86659FD93ull);
}

inline std::uint64_t HashPosition(double x, double y, double z) {
  return HashFinish(HashPositionFields(x, y, z));
}

class IndexTable {
 public:
  // Empties the table and makes room for `expected` entries without growing: it starts at
  // most half full and grows at three quarters, so that linear probing with the tags ends
  // within a cache line or two.
  void Reset(std::size_t expected) {
    const std::size_t cap = CapacityFor(expected);
    slots_.assign(cap, Slot{});
    mask_ = cap - 1;
    used_ = 0;
  }

  // Sets room aside so that no insertion allocates any more while the table holds at most
  // `entries` entries (with no removal markers): the slots and the spare slots it grows into
  // both get the capacity of the largest table that many need. The room is only reserved,
  // not written. Throws std::bad_alloc, leaving the table as it was, when there is none.
  void ReserveGrowth(std::size_t entries) {
    // A growth sizes the table for twice its live entries.
    const std::size_t cap = std::max(CapacityFor(entries * 2), slots_.size());
    spare_.reserve(cap);
    slots_.reserve(cap);
    keepSpare_ = true;
  }

  // Asks for the slot that a lookup of the hash starts at to be brought into the cache.
  void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }

  // The stored index whose key matches, 0 when there is none.
  template <class Eq>
  std::int32_t Find(std::uint64_t hash, Eq&& matches) const {
    const Slot* s = Locate(hash, matches);
    return s ? s->index : 0;
  }

  // The slot holding the matching index (to replace or erase it), nullptr when there is none.
  template <class Eq>
  std::int32_t* FindSlot(std::uint64_t hash, Eq&& matches) {
    const Slot* s = Locate(hash, matches);
    return s ? &const_cast<Slot*>(s)->index : nullptr;
  }

  // Adds an index whose key is not in the table yet. hashOf(i) gives the hash of any stored
  // index; it is needed when the table grows.
  template <class HashOf>
  void Insert(std::uint64_t hash, std::int32_t index, HashOf&& hashOf) {
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow(hashOf);
    std::size_t i = hash & mask_;
    while (slots_[i].index > 0) i = (i + 1) & mask_;
    if (slots_[i].index == kEmpty) ++used_;
    slots_[i] = {index, Tag(hash)};
  }

  // The matching stored index, or 0 after storing `index` for the key (one probe for both).
  template <class Eq, class HashOf>
  std::int32_t FindOrInsert(std::uint64_t hash, std::int32_t index, Eq&& matches, HashOf&& hashOf) {
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow(hashOf);
    const std::uint32_t tag = Tag(hash);
    Slot* free = nullptr;
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.index == kEmpty) {
        if (free == nullptr) {
          free = &s;
          ++used_;
        }
        *free = {index, tag};
        return 0;
      }
      if (s.index == kRemoved) {
        if (free == nullptr) free = &s;
      } else if (s.tag == tag && matches(s.index)) {
        return s.index;
      }
    }
  }

  // Leaves a marker so that the probe sequences through this slot stay intact.
  void Erase(std::int32_t* slot) { *slot = kRemoved; }  // the index field of a slot

 private:
  static constexpr std::int32_t kEmpty = 0;
  static constexpr std::int32_t kRemoved = -1;

  struct Slot {
    std::int32_t index = kEmpty;  // kEmpty, kRemoved or a record index
    std::uint32_t tag = 0;        // the upper half of the key's hash
  };

  static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  // At most half full for `expected` entries, a power of two.
  static std::size_t CapacityFor(std::size_t expected) {
    std::size_t cap = 16;
    while (cap < (expected + 1) * 2) cap *= 2;
    return cap;
  }

  template <class Eq>
  const Slot* Locate(std::uint64_t hash, Eq& matches) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.index == kEmpty) return nullptr;
      if (s.index > 0 && s.tag == tag && matches(s.index)) return &s;
    }
  }

  // Rehashes the live entries into the spare slots, which then become the table; with room
  // reserved the old slots are the next spare and nothing is allocated, otherwise they go.
  template <class HashOf>
  void Grow(HashOf& hashOf) {
    std::size_t live = 0;
    for (const Slot& s : slots_) live += s.index > 0;
    // Twice the room of the live entries: removal markers alone never make the table larger.
    const std::size_t cap = CapacityFor(live * 2);
    spare_.assign(cap, Slot{});
    const std::size_t mask = cap - 1;
    for (const Slot& s : slots_) {
      if (s.index <= 0) continue;
      const std::uint64_t h = hashOf(s.index);
      std::size_t i = h & mask;
      while (spare_[i].index != kEmpty) i = (i + 1) & mask;
      spare_[i] = {s.index, Tag(h)};
    }
    slots_.swap(spare_);
    if (!keepSpare_) std::vector<Slot>().swap(spare_);
    mask_ = mask;
    used_ = live;
  }

  std::vector<Slot> slots_;
  std::vector<Slot> spare_;  // the room the next growth goes into
  bool keepSpare_ = false;   // set by ReserveGrowth
  std::size_t mask_ = 0;
  std::size_t used_ = 0;  // live entries and removal markers
};

}  // namespace kel::detail
