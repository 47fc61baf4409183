/*
 * Worker threads claim fixed-size chunks of new triangle and vertex records through atomic
 * counters and write them while the sorting thread is still producing their input. One atomic word
 * carries both sorted counts and the open and last marks, so it is the only signal a worker
 * follows. Publish and Open move that word on, Work reads it, claims what it allows and otherwise
 * waits for it to change. Finish and GroupMembers touch the arrays without any synchronisation, so
 * they need the workers joined first.
 */
#include "model/FillBehind.h"

#include <algorithm>

#include "model/SpinWait.h"

namespace kel::detail {

namespace {

// Claims the next chunk of `next` when it lies below `ready` in full, or at the end in part:
// [first, end) is then the chunk's range.
bool Claim(std::atomic<std::size_t>& next, std::size_t size, std::size_t ready, bool last,
           std::size_t& first, std::size_t& end) {
  std::size_t chunk = next.load(std::memory_order_relaxed);
  for (;;) {
    const std::size_t from = chunk * size;
    // With size 512 and 1000 entries ready, chunk 0 is handed out, but chunk 1 would need 1024 and
    // is refused until last is set; it then becomes [512, 1000).
    if (from >= ready || (!last && from + size > ready)) return false;
    // Relaxed order is enough, since the counter only shares out ranges; the data behind them
    // became visible with the acquire load of progress_. A failed exchange reloads chunk, so the
    // bounds are tested again.
    if (next.compare_exchange_weak(chunk, chunk + 1, std::memory_order_relaxed)) {
      first = from;
      end = std::min(from + size, ready);
      return true;
    }
  }
}

}  // namespace

// The shares form one row of `groups` entries per triangle chunk, the chunk count rounded up: 513
// triangles need two rows.
FillBehind::FillBehind(const RoundedCorners& corners, const SharedVertices& shared,
                       std::size_t groups)
    : shared_(shared),
      slots_(corners.groups.size()),
      groupOf_(corners.groups.size()),
      shares_((Kept(corners.groups.size()) + kTriangleChunk - 1) / kTriangleChunk * groups) {
  lists_.values = corners.values.data();
  lists_.groups = corners.groups.data();
  lists_.normals = corners.normals.data();
  lists_.shared = shared.lists();
  lists_.slots = slots_.data();
  lists_.groupOf = groupOf_.data();
  lists_.shares = shares_.data();
  lists_.groupCount = groups;
}

std::size_t FillBehind::Kept(std::size_t sorted) const {
  return std::min(sorted, static_cast<std::size_t>(kMaxTriangles));
}

void FillBehind::Publish(bool last) {
  const auto vertices = static_cast<std::uint64_t>(shared_.vertexCount());
  // The store replaces the whole word, so the open mark is put in again from open_ each time.
  // Release order makes the slots and vertex lists written before it visible to the workers.
  progress_.store(sorted_ | vertices << 31 | (open_ ? kOpen : 0) | (last ? kLast : 0),
                  std::memory_order_release);
  if (waiting_.load(std::memory_order_seq_cst) > 0) progress_.notify_all();
}

void FillBehind::Open(Picture& p, std::size_t vertexBound, std::span<const std::int32_t> newGroup) {
  const std::size_t room = p.vertices.size() - 1;
  // This reservation is the only step here that can throw, so it comes before the open mark lets
  // anyone write.
  if (vertexBound > room) longer_.reserve(vertexBound + 1);
  lists_.vertices = p.vertices.data();
  lists_.triangles = p.triangles.data();
  lists_.vertexRoom = room;
  lists_.newGroup = newGroup.data();
  open_ = true;
  // The workers see the lists with the open mark.
  progress_.fetch_or(kOpen, std::memory_order_release);
  progress_.notify_all();
}

void FillBehind::Abort() {
  // Set before the last mark, so a worker that is woken by the mark also sees the abort and does
  // not take the counts as final.
  abort_ = true;
  progress_.fetch_or(kLast);
  progress_.notify_all();
}

// Claims and writes chunks as the sorting makes them ready, until everything is claimed.
void FillBehind::Work() {
  for (;;) {
    const std::uint64_t progress = progress_.load(std::memory_order_acquire);
    if (abort_) return;
    const bool last = (progress & kLast) != 0;
    if ((progress & kOpen) != 0) {
      const std::size_t sorted = progress & kCount;
      const std::size_t made = (progress >> 31) & kCount;
      std::size_t first = 0, end = 0;
      if (Claim(nextTriangles_, kTriangleChunk, Kept(sorted), last, first, end)) {
        FillTriangles(first, end);
        continue;
      }
      // Vertices beyond the old array's room are left to Finish, as the array cannot be replaced
      // while workers write into it.
      if (Claim(nextVertices_, kVertexChunk, std::min(lists_.vertexRoom, made), last, first, end)) {
        // Chunks count from 0 but vertex numbers from 1, so the first chunk writes vertices 1 to
        // 1024.
        FillVertices(first + 1, end + 1);
        continue;
      }
    }
    // With the last mark set, a failed claim means that everything is claimed, though other
    // threads may still be writing their chunks.
    if (last) return;
    WaitForProgress(progress);
  }
}

// The sorting comes on by a chunk every few microseconds: a worker looks again for a while
// before it sleeps.
void FillBehind::WaitForProgress(std::uint64_t seen) {
  if (LookAgainFor(kLookAgainFor,
                   [&] { return progress_.load(std::memory_order_acquire) != seen; }))
    return;
  waiting_.fetch_add(1, std::memory_order_seq_cst);
  progress_.wait(seen, std::memory_order_acquire);
  waiting_.fetch_sub(1, std::memory_order_relaxed);
}

void FillBehind::FillVertices(std::size_t first, std::size_t last) {
  const Lists l = lists_;
  for (std::size_t v = first; v < last; ++v) {
    const auto c = static_cast<std::size_t>(l.shared.source[v]);
    const VertexData& d = l.values[c];
    Vertex& vx = l.vertices[v];
    vx.render = ToRenderVertex(d);
    vx.data = d;
    vx.checked = kClear;
    vx.selected = kClear;
    vx.inUse = kSet;
    vx.firstAtPosition = l.shared.first[v];
    // Three corners make a slot, so corner 7 takes the group of slot 2.
    vx.group = l.newGroup[l.groups[c / 3]];
  }
}

// The centre is that of the three corners' vertices, whose values are the corners' own. The
// triangles come in whole chunks (the last one may be short).
void FillBehind::FillTriangles(std::size_t first, std::size_t last) {
  const Lists l = lists_;
  // The row belongs to this chunk alone, so no lock is needed. Its memory starts uncleared, hence
  // the counts are zeroed first.
  GroupShare* shares = l.shares + first / kTriangleChunk * l.groupCount;
  for (std::size_t g = 0; g < l.groupCount; ++g) shares[g].count = 0;
  for (std::size_t i = first; i < last; ++i) {
    Triangle& t = l.triangles[i + 1];
    const auto s = static_cast<std::size_t>(l.slots[i]);
    const VertexData& a = l.values[s * 3];
    const VertexData& b = l.values[s * 3 + 1];
    const VertexData& c = l.values[s * 3 + 2];
    for (std::size_t k = 0; k < 3; ++k) t.corners[k] = l.shared.vertexOf[s * 3 + k];
    t.deleted = kClear;
    t.group = l.newGroup[l.groups[s]];
    t.visible = kSet;
    t.centre = TriangleCentre(a, b, c);
    // Taken from the copy made while rounding, because the old triangle record may already be
    // overwritten.
    t.normal = l.normals[s];
    l.groupOf[i] = t.group;
    GroupShare& share = shares[t.group];
    if (share.count++ == 0)
      share.lo = share.hi = t.centre;
    else
      WidenBox(share.lo, share.hi, t.centre);
  }
}

void FillBehind::Finish(Picture& p) {
  const auto vertices = static_cast<std::size_t>(shared_.vertexCount());
  const std::size_t room = lists_.vertexRoom;
  if (vertices > room) {
    // Into the room set aside at the opening: the records written so far come along.
    longer_.assign(p.vertices.begin(), p.vertices.end());
    // Stays within the capacity reserved in Open as long as no more than vertexBound vertices were
    // made.
    longer_.resize(vertices + 1);
    p.vertices.swap(longer_);
    // FillVertices writes through this pointer, so it must follow the swap.
    lists_.vertices = p.vertices.data();
    FillVertices(room + 1, vertices + 1);
  } else {
    p.vertices.resize(vertices + 1);
  }
  p.triangles.resize(Kept(sorted_) + 1);
  p.vertices[0] = Vertex{};
  p.triangles[0] = Triangle{};
}

void FillBehind::GroupMembers(Picture& p) const {
  const std::size_t triangles = static_cast<std::size_t>(p.triangleCount());
  const std::size_t chunks = (triangles + kTriangleChunk - 1) / kTriangleChunk;
  const Lists l = lists_;
  for (std::size_t g = 0; g < p.groups.size(); ++g) {
    Group& group = p.groups[g];
    group.members.clear();
    group.dirty = kSet;
    std::int32_t count = 0;
    Vec3d lo, hi;
    if (g < l.groupCount) {
      for (std::size_t k = 0; k < chunks; ++k) {
        const GroupShare& share = l.shares[k * l.groupCount + g];
        // The box of an empty share was never set and must not be read.
        if (share.count == 0) continue;
        if (count == 0) {
          lo = share.lo;
          hi = share.hi;
        } else {
          WidenBox(lo, hi, share.lo);
          WidenBox(lo, hi, share.hi);
        }
        count += share.count;
      }
    }
    // The exact size is known from the shares, so the appending below never reallocates.
    group.members.reserve(static_cast<std::size_t>(count));
    group.memberCount = count;
    group.centre = count == 0 ? Vec3d{} : RoundedBoxCentre(lo, hi);
  }
  for (std::size_t i = 0; i < triangles; ++i)
    p.groups[static_cast<std::size_t>(l.groupOf[i])].members.push_back(
        static_cast<std::int32_t>(i + 1));
  p.sceneDirty = kSet;
}

}  // namespace kel::detail
