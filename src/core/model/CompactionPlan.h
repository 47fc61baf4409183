#pragma once

// The steps of rebuilding a picture from its live triangles, as the compaction does. The
// triangles keep their old places in the lists of this step: old triangle t is slot t - 1,
// its corners are 3 (t - 1) .. 3 (t - 1) + 2, and the slots of deleted triangles stay empty.
//
//   1. CornerRounding: every corner's values pass Round4 and are hashed, on a few worker
//      threads, before anything changes (an overflow leaves the picture as it was); within
//      its run of slots, each corner is told the first corner at its position;
//   2. SharedVertices: meanwhile the corners are taken in order as they are rounded, and
//      each either finds the vertex made by an earlier corner with the same values and group
//      or makes the next one; only the first corner at a position in its run looks the
//      position up, the others start from the vertices there the earlier one found;
//   3. FillBehind (its own file): once every corner is rounded, the workers write the vertex
//      and triangle records behind the sorting, as far as it has come.
//
// The result is exactly that of adding the corners one by one through FindOrAddVertex and
// AddTriangle to an empty picture: every vertex made there is in use at once, so no record is
// reused, the first corner of each kind makes the next vertex, and the first vertex at a
// position is the one made by the first corner there.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "model/IndexTable.h"
#include "model/Picture.h"
#include "model/PooledThread.h"
#include "model/RepeatedRound4.h"
#include "model/UnclearedArray.h"

namespace kel::detail {

struct CornerHashes {
  std::uint64_t position = 0;
  std::uint64_t key = 0;  // position, normal, texture pair and group
};

struct RoundedCorners {
  // The group of a deleted triangle's slot.
  static constexpr std::int32_t kGone = -1;

  UnclearedArray<VertexData> values;    // per corner, after Round4
  UnclearedArray<CornerHashes> hashes;  // per corner
  // Per live corner: the first corner of its run at the same position (itself when there is
  // none before it), so that only the first one there looks the position up.
  UnclearedArray<std::int32_t> firstInRun;
  // Per slot: the triangle's group (0 for a number beyond the picture's groups), or kGone.
  UnclearedArray<std::int32_t> groups;
  UnclearedArray<Vec3d> normals;  // per slot: the face normal as it was
};

// The rounding of the corners of the live triangles, on worker threads that take the slots in
// runs, in order, while the caller takes the rounded slots one after the other (WaitFor) as
// they come. The workers only read the picture.
class CornerRounding {
 public:
  explicit CornerRounding(const Picture& p);
  // Stops the workers and waits for them, and so for `then` to return (see Start).
  ~CornerRounding();
  CornerRounding(const CornerRounding&) = delete;
  CornerRounding& operator=(const CornerRounding&) = delete;

  // Starts the workers; each runs `then` when no corner is left for it to round (unless a
  // rounding failed). Without workers (none asked for, or no thread to be had) the corners are
  // rounded as they are waited for. Finish and the destructor wait for `then` to return:
  // whoever gives one that waits for something lets it end first, also when WaitFor throws.
  void Start(std::size_t workers, std::function<void()> then = {});

  // Waits until the slot is rounded (a deleted triangle's slot has its group); throws
  // RoundingOverflow when a value of its corners or of a corner before them cannot be rounded.
  void WaitFor(std::size_t slot);
  // Waits for every corner; throws as WaitFor. Returns when the workers are done with `then`.
  void Finish();
  // Whether the workers have rounded every corner; then they read nothing of the picture any
  // more.
  bool AllRounded() const;
  // Once every corner is rounded: whether a live triangle is in the group.
  bool HasLiveMember(std::int32_t group) const {
    return hasMember_[static_cast<std::size_t>(group)].load(std::memory_order_relaxed);
  }
  // The slots below this one were seen rounded by WaitFor.
  std::size_t roundedBefore() const { return readyBefore_; }

  const RoundedCorners& corners() const { return corners_; }

 private:
  static constexpr std::size_t kRun = 342;  // slots per run, about a thousand corners

  // What a thread rounds with: the eight remembered roundings and the table that finds the
  // corners at one position within a run (offsets in the run + 1, at most a quarter full).
  struct Scratch {
    RepeatedRound4 round[8];
    std::uint16_t atPosition[4096];
  };

  void Work();
  void RoundRun(std::size_t run, Scratch& scratch);
  void GroupPositions(std::size_t run, std::size_t end, Scratch& scratch);
  void Stop();

  const Picture& p_;
  std::int32_t groupCount_;
  std::unique_ptr<std::atomic<bool>[]> hasMember_;  // per group
  RoundedCorners corners_;
  std::size_t slots_ = 0;
  std::size_t runs_ = 0;
  std::size_t readyBefore_ = 0;                // the slots below this one were seen rounded
  std::unique_ptr<std::atomic<int>[]> state_;  // per run: 0 open, 1 rounded, 2 failed
  std::vector<std::exception_ptr> failures_;   // per run, set before the run is marked failed
  std::atomic<std::size_t> nextRun_{0};
  std::atomic<std::size_t> roundedRuns_{0};
  std::atomic<bool> stop_{false};
  std::function<void()> then_;
  std::vector<PooledThread> workers_;
};

class SharedVertices {
 public:
  explicit SharedVertices(const RoundedCorners& corners);

  // Takes corner c; the corners must come in their order, and those below `rounded` are
  // rounded.
  void Take(std::size_t c, std::size_t rounded);
  // Sets room aside so that taking at most `corners` more corners allocates nothing (and so
  // cannot fail); throws std::bad_alloc when there is none.
  void ReserveFor(std::size_t corners);

  std::int32_t vertexCount() const { return static_cast<std::int32_t>(source_.size()) - 1; }
  std::int32_t positionCount() const { return positionCount_; }
  // The box around the first vertex at each position (empty while there is no vertex).
  const Vec3d& low() const { return lo_; }
  const Vec3d& high() const { return hi_; }

  std::int32_t vertexOf(std::size_t corner) const { return vertexOf_[corner]; }  // once taken
  std::int32_t sourceOf(std::int32_t v) const { return source_[v]; }  // the corner that made v
  std::int32_t firstAtPosition(std::int32_t v) const { return first_[v]; }

  // The three lists above as they lie in memory, for threads that read them while corners are
  // still being taken: their room is set aside at the start, so they never move.
  struct Lists {
    const std::int32_t* vertexOf;  // per corner
    const std::int32_t* source;    // per vertex
    const std::int32_t* first;     // per vertex
  };
  Lists lists() const { return {vertexOf_.data(), source_.data(), first_.data()}; }

 private:
  // Up to this many vertices at one position are compared one by one (they were made shortly
  // before, so they are still in the cache); the vertices of larger families (the apex of a
  // fan, a pole) are found through the key table.
  static constexpr std::int32_t kScanLimit = 8;
  // How many corners ahead the position table is fetched into the cache.
  static constexpr std::size_t kLookAhead = 12;

  // The vertices at one position form a chain from the first one, in ascending order; the
  // first keeps the chain's last member and length, and a bit for each member's key: a corner
  // of a new kind, the most common case, is mostly told so by that one word, without a walk
  // along the chain. The corner that made the vertex is kept here as well, beside the key it
  // is compared for.
  struct Member {
    std::uint64_t key = 0;
    std::uint64_t keyBits = 0;  // at the first member
    std::int32_t next = 0;
    std::int32_t last = 0;
    std::int32_t size = 0;
    std::int32_t source = 0;
  };
  static std::uint64_t KeyBit(std::uint64_t key) { return std::uint64_t{1} << (key >> 58); }

  bool SameKey(std::int32_t v, std::size_t c) const;
  std::int32_t FindInFamily(std::int32_t first, std::size_t c);
  std::int32_t Make(std::size_t c, std::int32_t first);

  const RoundedCorners& corners_;
  UnclearedArray<std::int32_t> vertexOf_;
  std::vector<std::int32_t> source_{0};
  std::vector<std::int32_t> first_{0};
  std::vector<Member> members_{Member{}};
  IndexTable positions_;  // the first vertex at each position
  IndexTable keys_;       // the vertex of each key, for the large families only
  std::int32_t positionCount_ = 0;
  Vec3d lo_, hi_;
};

}  // namespace kel::detail
