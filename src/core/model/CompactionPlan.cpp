#include "model/CompactionPlan.h"

#include <algorithm>

#include "model/WorkerParts.h"

namespace kel::detail {

namespace {

// Rounded values carry neither -0 nor a NaN, so equal values hash alike.
CornerHashes HashCorner(const VertexData& d, std::int32_t group) {
  const std::uint64_t position = HashPositionFields(d.x, d.y, d.z);
  return {
      HashFinish(position),
      HashFinish(position + HashField(static_cast<std::uint32_t>(group), 0xE7037ED1A0B428DBull) +
                 HashField(HashBits(d.nx), 0x8EBC6AF09C88C6E3ull) +
                 HashField(HashBits(d.ny), 0x589965CC75374CC3ull) +
                 HashField(HashBits(d.nz), 0x1D8E4E27C47D124Full) +
                 HashField(HashBits(d.tu), 0xC2B2AE3D27D4EB4Full) +
                 HashField(HashBits(d.tv), 0x165667B19E3779F9ull))};
}

}  // namespace

CornerRounding::CornerRounding(const Picture& p)
    : p_(p),
      groupCount_(p.groupCount()),
      hasMember_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(groupCount_) + 1)),
      corners_{UnclearedArray<VertexData>(static_cast<std::size_t>(p.triangleCount()) * 3),
               UnclearedArray<CornerHashes>(static_cast<std::size_t>(p.triangleCount()) * 3),
               UnclearedArray<std::int32_t>(static_cast<std::size_t>(p.triangleCount()) * 3),
               UnclearedArray<std::int32_t>(static_cast<std::size_t>(p.triangleCount())),
               UnclearedArray<Vec3d>(static_cast<std::size_t>(p.triangleCount()))},
      slots_(static_cast<std::size_t>(p.triangleCount())),
      runs_((slots_ + kRun - 1) / kRun),
      state_(std::make_unique<std::atomic<int>[]>(runs_)),
      failures_(runs_) {
  for (std::size_t r = 0; r < runs_; ++r) state_[r].store(0, std::memory_order_relaxed);
  for (std::int32_t g = 0; g <= groupCount_; ++g)
    hasMember_[g].store(false, std::memory_order_relaxed);
}

void CornerRounding::Start(std::size_t workers, std::function<void()> then) {
  then_ = std::move(then);
  try {
    for (std::size_t w = 0; w < workers; ++w) workers_.emplace_back([this] { Work(); });
  } catch (...) {
    // No thread to be had: the runs are rounded as they are waited for.
  }
}

CornerRounding::~CornerRounding() {
  Stop();
}

void CornerRounding::Stop() {
  stop_ = true;
  for (PooledThread& w : workers_) w.join();
  workers_.clear();
}

// Rounds the corners of the live triangles of run `run`; the corners of a triangle mostly
// share their normal and often a coordinate, which the eight components remember.
void CornerRounding::RoundRun(std::size_t run, Scratch& scratch) {
  RepeatedRound4* round = scratch.round;
  const std::size_t end = std::min(slots_, (run + 1) * kRun);
  const std::int32_t groups = groupCount_;
  for (std::size_t s = run * kRun; s < end; ++s) {
    const Triangle& tri = p_.triangles[s + 1];
    if (IsSet(tri.deleted)) {
      corners_.groups[s] = RoundedCorners::kGone;
      continue;
    }
    const std::int32_t group = tri.group >= 0 && tri.group <= groups ? tri.group : 0;
    corners_.groups[s] = group;
    // Set only while still clear: the flags' cache line is written a few times at most, and
    // stays with every thread that reads it.
    if (!hasMember_[group].load(std::memory_order_relaxed))
      hasMember_[group].store(true, std::memory_order_relaxed);
    corners_.normals[s] = tri.normal;
    for (std::size_t k = 0; k < 3; ++k) {
      const VertexData& d = p_.vertices[tri.corners[k]].data;
      VertexData& rounded = corners_.values[s * 3 + k];
      rounded = {round[0](d.x),  round[1](d.y),  round[2](d.z),  round[3](d.nx),
                 round[4](d.ny), round[5](d.nz), round[6](d.tu), round[7](d.tv)};
      corners_.hashes[s * 3 + k] = HashCorner(rounded, group);
    }
  }
  GroupPositions(run, end, scratch);
}

// Finds each live corner's first corner at the same position within the run, while its
// values are still in the cache.
void CornerRounding::GroupPositions(std::size_t run, std::size_t end, Scratch& scratch) {
  static_assert(std::size(decltype(Scratch::atPosition){}) >= 2 * 3 * kRun);
  constexpr std::size_t kMask = std::size(decltype(Scratch::atPosition){}) - 1;
  std::fill(std::begin(scratch.atPosition), std::end(scratch.atPosition), std::uint16_t{0});
  const std::size_t base = run * kRun * 3;
  for (std::size_t c = base; c < end * 3; ++c) {
    if (corners_.groups[c / 3] == RoundedCorners::kGone) continue;
    const VertexData& d = corners_.values[c];
    std::size_t i = corners_.hashes[c].position & kMask;
    for (;; i = (i + 1) & kMask) {
      const std::uint16_t at = scratch.atPosition[i];
      if (at == 0) {
        scratch.atPosition[i] = static_cast<std::uint16_t>(c - base + 1);
        corners_.firstInRun[c] = static_cast<std::int32_t>(c);
        break;
      }
      const std::size_t e = base + at - 1;
      const VertexData& o = corners_.values[e];
      if (o.x == d.x && o.y == d.y && o.z == d.z) {
        corners_.firstInRun[c] = static_cast<std::int32_t>(e);
        break;
      }
    }
  }
}

void CornerRounding::Work() {
  Scratch scratch;
  while (!stop_) {
    const std::size_t run = nextRun_++;
    if (run >= runs_) break;
    int state = 1;
    try {
      RoundRun(run, scratch);
    } catch (...) {
      // The runs after a failed one are not needed any more.
      state = 2;
      failures_[run] = std::current_exception();
      stop_ = true;
    }
    state_[run].store(state, std::memory_order_release);
    state_[run].notify_all();
    if (state == 1) roundedRuns_.fetch_add(1, std::memory_order_release);
  }
  if (then_ && !stop_) then_();
}

bool CornerRounding::AllRounded() const {
  return roundedRuns_.load(std::memory_order_acquire) == runs_;
}

void CornerRounding::WaitFor(std::size_t slot) {
  if (slot < readyBefore_) return;
  const std::size_t run = slot / kRun;
  if (workers_.empty()) {
    Scratch scratch;
    RoundRun(run, scratch);
  } else {
    int state = state_[run].load(std::memory_order_acquire);
    while (state == 0) {
      state_[run].wait(0, std::memory_order_acquire);
      state = state_[run].load(std::memory_order_acquire);
    }
    if (state == 2) std::rethrow_exception(failures_[run]);
  }
  readyBefore_ = std::min(slots_, (run + 1) * kRun);
}

void CornerRounding::Finish() {
  for (std::size_t s = readyBefore_; s < slots_; s = readyBefore_) WaitFor(s);
  Stop();
}

SharedVertices::SharedVertices(const RoundedCorners& corners) : corners_(corners) {
  const std::size_t n = corners.values.size();
  vertexOf_ = UnclearedArray<std::int32_t>(n);
  source_.reserve(n + 1);
  first_.reserve(n + 1);
  members_.reserve(n + 1);
  // Positions are shared by several vertices; the table starts small enough to stay in the
  // cache and grows when a picture has more.
  positions_.Reset(n / 8);
  keys_.Reset(0);
}

bool SharedVertices::SameKey(std::int32_t v, std::size_t c) const {
  const std::size_t s = static_cast<std::size_t>(members_[v].source);
  return corners_.groups[s / 3] == corners_.groups[c / 3] &&
         corners_.values[s] == corners_.values[c];
}

// The vertex at first's position with corner c's key, 0 when there is none yet.
std::int32_t SharedVertices::FindInFamily(std::int32_t first, std::size_t c) {
  const std::uint64_t key = corners_.hashes[c].key;
  if ((members_[first].keyBits & KeyBit(key)) == 0) return 0;
  if (members_[first].size > kScanLimit)
    return keys_.Find(key, [&](std::int32_t v) { return SameKey(v, c); });
  for (std::int32_t v = first; v != 0; v = members_[v].next)
    if (members_[v].key == key && SameKey(v, c)) return v;
  return 0;
}

// Makes the next vertex from corner c; first is the first vertex at its position, 0 when the
// new vertex is that one.
std::int32_t SharedVertices::Make(std::size_t c, std::int32_t first) {
  const auto v = static_cast<std::int32_t>(source_.size());
  const std::uint64_t key = corners_.hashes[c].key;
  source_.push_back(static_cast<std::int32_t>(c));
  first_.push_back(first == 0 ? v : first);
  members_.push_back({key, KeyBit(key), 0, v, 1, static_cast<std::int32_t>(c)});
  if (first == 0) return v;
  Member& f = members_[first];
  f.keyBits |= KeyBit(key);
  members_[f.last].next = v;
  f.last = v;
  auto keyOf = [this](std::int32_t u) { return members_[u].key; };
  if (++f.size == kScanLimit + 1) {
    for (std::int32_t u = first; u != 0; u = members_[u].next)
      keys_.Insert(members_[u].key, u, keyOf);
  } else if (f.size > kScanLimit + 1) {
    keys_.Insert(key, v, keyOf);
  }
  return v;
}

// Every corner makes at most one vertex, and there are no more positions than vertices; the
// key table holds vertices only. The lists were given their full room at the start.
void SharedVertices::ReserveFor(std::size_t corners) {
  const std::size_t vertices = static_cast<std::size_t>(vertexCount()) + corners;
  positions_.ReserveGrowth(vertices);
  keys_.ReserveGrowth(vertices);
}

void SharedVertices::Take(std::size_t c, std::size_t rounded) {
  // The position table is larger than the nearest caches: the slot that a corner a little
  // further on will look at is fetched meanwhile.
  if (const std::size_t a = c + kLookAhead;
      a < rounded && corners_.firstInRun[a] == static_cast<std::int32_t>(a))
    positions_.Prefetch(corners_.hashes[a].position);
  const auto earlier = static_cast<std::size_t>(corners_.firstInRun[c]);
  if (earlier != c) {
    // The position's first vertex is that of the earlier corner's.
    const std::int32_t first = first_[vertexOf_[earlier]];
    const std::int32_t found = FindInFamily(first, c);
    vertexOf_[c] = found != 0 ? found : Make(c, first);
    return;
  }
  const VertexData& d = corners_.values[c];
  const auto next = static_cast<std::int32_t>(source_.size());
  const std::int32_t first = positions_.FindOrInsert(
      corners_.hashes[c].position, next,
      [&](std::int32_t v) {
        const VertexData& o = corners_.values[members_[v].source];
        return o.x == d.x && o.y == d.y && o.z == d.z;
      },
      [this](std::int32_t v) { return corners_.hashes[members_[v].source].position; });
  if (first == 0) {
    if (next == 1) lo_ = hi_ = Vec3d{d.x, d.y, d.z};
    WidenBox(lo_, hi_, d);
    ++positionCount_;
    vertexOf_[c] = Make(c, 0);
    return;
  }
  const std::int32_t found = FindInFamily(first, c);
  vertexOf_[c] = found != 0 ? found : Make(c, first);
}

}  // namespace kel::detail
