#pragma once

// The last step of rebuilding a picture from its live triangles: writing the vertex and
// triangle records over the old ones. It runs behind the sorting of the corners into their
// vertices, on the workers that rounded them, as far as the sorting has come:
//
//   FillBehind fill(corners, shared);           // before the workers start
//   ... each worker, done rounding:  fill.Work();
//   ... the sorting thread, for each live triangle sorted:  fill.Sorted(slot);
//   ... every so often:  fill.Publish(false);
//   ... once every corner is rounded and room is set aside:  fill.Open(p, bound);
//   fill.Publish(true); fill.Work();            // then the workers are joined
//   fill.Finish(p);
//   fill.GroupMembers(p);                       // once p's groups are the new ones
//
// Nothing of the picture is written before Open, which comes only when nothing can fail any
// more: every corner is rounded (an overflow leaves the picture as it was, and the rounding
// reads nothing the records are written over), and the sorting has all the room it will need.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/CompactionPlan.h"
#include "model/Picture.h"
#include "model/UnclearedArray.h"

namespace kel::detail {

class alignas(64) FillBehind {
 public:
  // groups: how many groups the triangles can go into at most, group 0 among them.
  FillBehind(const RoundedCorners& corners, const SharedVertices& shared, std::size_t groups);

  // Writes what the sorting makes ready once the fill is open, until everything is written or
  // the fill is aborted: on the workers, and on the sorting thread itself once it is done.
  void Work();

  // The sorting thread's calls. The next live triangle, in the given slot, is sorted.
  void Sorted(std::size_t slot) { lists_.slots[sorted_++] = static_cast<std::int32_t>(slot); }
  std::size_t sorted() const { return sorted_; }
  // Lets the workers see what is sorted; last: every live triangle.
  void Publish(bool last);
  // Lets the workers write into p, whose triangle array is at least as long as it will be.
  // At most vertexBound vertices will be made: when p's vertex array is shorter, room for the
  // longer one is set aside now (throws std::bad_alloc when there is none, before anything is
  // written). newGroup: the group each of the corners' groups goes into; it lives until the
  // workers have ended.
  void Open(Picture& p, std::size_t vertexBound, std::span<const std::int32_t> newGroup);
  bool isOpen() const { return open_; }
  // Stops the workers where they are.
  void Abort();

  // After the workers have ended: gives p's arrays their new sizes (the live triangles up to
  // the triangle limit) and writes the records of the vertices beyond the old vertex array.
  // Allocates nothing.
  void Finish(Picture& p);
  // After Finish, once p has its new groups: their member lists and centres, joined from what
  // the workers gathered chunk by chunk as they wrote the triangles. The same as
  // BuildAllGroupMembers gives: the lists run in the triangles' order, and the boxes of the
  // centres join in any order, since the centres of rounded corners carry no NaN and no -0.
  void GroupMembers(Picture& p) const;

 private:
  static constexpr std::size_t kTriangleChunk = 512;
  static constexpr std::size_t kVertexChunk = 1024;
  static constexpr std::uint64_t kLast = 1ull << 63;
  static constexpr std::uint64_t kOpen = 1ull << 62;
  static constexpr std::uint64_t kCount = 0x7FFFFFFFu;  // the bits of each count
  static constexpr std::chrono::microseconds kLookAgainFor{50};

  void WaitForProgress(std::uint64_t seen);
  void FillVertices(std::size_t first, std::size_t last);   // vertex numbers [first, last)
  void FillTriangles(std::size_t first, std::size_t last);  // live triangles [first, last)
  std::size_t Kept(std::size_t sorted) const;  // of the sorted triangles, those within the limit

  // What one chunk of triangles adds to one group.
  struct GroupShare {
    std::int32_t count;
    Vec3d lo, hi;  // the box of the members' centres, once count > 0
  };

  // What the workers read and write, taken once: the objects these come from are written by
  // the sorting thread all the time, and reading them on every record would take their cache
  // lines away from it.
  struct Lists {
    Vertex* vertices = nullptr;
    Triangle* triangles = nullptr;
    const VertexData* values = nullptr;
    const std::int32_t* groups = nullptr;    // per slot, as rounded
    const std::int32_t* newGroup = nullptr;  // per group as rounded
    const Vec3d* normals = nullptr;
    SharedVertices::Lists shared{};
    std::int32_t* slots = nullptr;    // per live triangle: its slot
    std::int32_t* groupOf = nullptr;  // per live triangle written: its group
    GroupShare* shares = nullptr;     // per chunk of triangles, per group
    std::size_t groupCount = 0;
    std::size_t vertexRoom = 0;  // the vertex numbers p's vertex array holds already
  };

  const SharedVertices& shared_;
  UnclearedArray<std::int32_t> slots_;
  UnclearedArray<std::int32_t> groupOf_;
  UnclearedArray<GroupShare> shares_;
  Lists lists_;
  std::size_t sorted_ = 0;      // the sorting thread's own count of live triangles sorted
  bool open_ = false;           // and its own record of the opening
  std::vector<Vertex> longer_;  // the room for a vertex array longer than p's
  // The sorting's progress: live triangles sorted | vertices made << 31 | kOpen | kLast.
  alignas(64) std::atomic<std::uint64_t> progress_{0};
  std::atomic<bool> abort_{false};
  alignas(64) std::atomic<int> waiting_{0};  // workers asleep
  // The next chunks to claim.
  alignas(64) std::atomic<std::size_t> nextTriangles_{0};
  alignas(64) std::atomic<std::size_t> nextVertices_{0};
  // The class's own alignment keeps what lies after an object off this last line.
};

}  // namespace kel::detail
