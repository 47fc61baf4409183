/*
 * Finds or adds vertices through hash tables that hold vertex numbers, not copies, so a candidate
 * is compared with the picture's own record. A lookup goes first to the lowest vertex at the
 * position, then through its family, which is walked as a linked list while small and looked up by
 * full key once it is large. nextAtPosition_ and families_ run parallel to the picture's vertices
 * and grow with each record appended here. Hashes come from the current record values, so a keyed
 * vertex has to leave the key table before its values change and rejoin it afterwards.
 */
#include "model/VertexIndex.h"

#include <algorithm>

#include "model/VertexRecord.h"

namespace kel {

namespace {

bool SamePosition(const VertexData& a, const VertexData& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Compares exactly, without tolerance, which works because FindOrAddVertex rounds values before it
// looks them up or stores them. A record at the same position still differs when its
// firstAtPosition names another vertex.
bool SameKey(const Vertex& a, const VertexKey& b) {
  const VertexData &d = a.data, &e = b.data;
  return a.firstAtPosition == b.firstAtPosition && a.group == b.group && d.nx == e.nx &&
         d.ny == e.ny && d.nz == e.nz && d.tu == e.tu && d.tv == e.tv && SamePosition(d, e);
}

bool SameKey(const Vertex& a, const Vertex& b) {
  return SameKey(a, VertexKey{b.data, b.firstAtPosition, b.group});
}

// The terms are added up, and a sum ignores their order; the separate constant for each field
// keeps normals such as (1, 0, 0) and (0, 1, 0) apart.
std::uint64_t HashKey(const VertexKey& v) {
  const VertexData& d = v.data;
  using detail::HashBits;
  using detail::HashField;
  return detail::HashFinish(
      detail::HashPositionFields(d.x, d.y, d.z) +
      HashField(static_cast<std::uint32_t>(v.firstAtPosition), 0xA0761D6478BD642Full) +
      HashField(static_cast<std::uint32_t>(v.group), 0xE7037ED1A0B428DBull) +
      HashField(HashBits(d.nx), 0x8EBC6AF09C88C6E3ull) +
      HashField(HashBits(d.ny), 0x589965CC75374CC3ull) +
      HashField(HashBits(d.nz), 0x1D8E4E27C47D124Full) +
      HashField(HashBits(d.tu), 0xC2B2AE3D27D4EB4Full) +
      HashField(HashBits(d.tv), 0x165667B19E3779F9ull));
}

std::uint64_t HashKey(const Vertex& v) {
  return HashKey(VertexKey{v.data, v.firstAtPosition, v.group});
}

}  // namespace

VertexIndex::VertexIndex(Picture& picture, std::size_t expectedVertices)
    : p_(picture), expected_(expectedVertices) {
  Rebuild();
}

// Vertices are entered in ascending order, so the first one met at a position is its lowest and
// each family list comes out ascending.
void VertexIndex::Rebuild() {
  const std::int32_t n = p_.vertexCount();
  // Record 0 is no vertex, hence the + 1. With 999 vertices and no higher expectation, room is
  // 1000 and positions_ starts with 250.
  const std::size_t room = std::max(static_cast<std::size_t>(n), expected_) + 1;
  // Positions are shared by several vertices; the table starts with room for a quarter and
  // grows when a picture has more.
  positions_.Reset(room / 4);
  keys_.Reset(0);
  nextWithKey_.clear();
  nextAtPosition_.reserve(room);
  nextAtPosition_.assign(p_.vertices.size(), 0);
  families_.reserve(room);
  families_.assign(p_.vertices.size(), Family{});
  auto posHash = [this](std::int32_t i) {
    const VertexData& d = p_.vertices[i].data;
    return detail::HashPosition(d.x, d.y, d.z);
  };
  for (std::int32_t v = 1; v <= n; ++v) {
    const VertexData& d = p_.vertices[v].data;
    const std::int32_t first = positions_.FindOrInsert(
        detail::HashPosition(d.x, d.y, d.z), v,
        [&](std::int32_t i) { return SamePosition(p_.vertices[i].data, d); }, posHash);
    // FindOrInsert gives 0 when v itself was entered, which makes v the start of a new family.
    JoinFamily(first == 0 ? v : first, v);
  }
}

std::uint64_t VertexIndex::KeyHash(std::int32_t v) const {
  return HashKey(p_.vertices[v]);
}

// v is the newest member of the family of first (or starts it, first == v).
void VertexIndex::JoinFamily(std::int32_t first, std::int32_t v) {
  Family& f = families_[first];
  if (first == v) {
    f = {v, 1};
    return;
  }
  nextAtPosition_[f.last] = v;
  f.last = v;
  const std::int32_t size = ++f.size;
  // The ninth member takes the family over the scan limit, so all nine are entered in the key
  // table at once; from the tenth on only the newcomer is. v is already linked here, so the walk
  // reaches it too.
  if (size == kScanLimit + 1) {
    for (std::int32_t u = first; u != 0; u = nextAtPosition_[u]) AddKey(u);
  } else if (size > kScanLimit + 1) {
    AddKey(v);
  }
}

// The lowest vertex at first's position with the probe's key.
std::int32_t VertexIndex::FindInFamily(std::int32_t first, const VertexKey& probe) const {
  // Must use the same limit as JoinFamily: a family of eight or fewer has no entries in keys_.
  if (families_[first].size > kScanLimit)
    return keys_.Find(HashKey(probe),
                      [&](std::int32_t i) { return SameKey(p_.vertices[i], probe); });
  for (std::int32_t v = first; v != 0; v = nextAtPosition_[v])
    if (SameKey(p_.vertices[v], probe)) return v;
  return 0;
}

// Puts v into its key's ascending chain. v is almost always the highest index of the chain
// (appended records); a record reused in place may land in front.
void VertexIndex::AddKey(std::int32_t v) {
  if (nextWithKey_.size() < p_.vertices.size()) nextWithKey_.resize(p_.vertices.size(), 0);
  nextWithKey_[v] = 0;
  const Vertex& vx = p_.vertices[v];
  const std::uint64_t h = HashKey(vx);
  const std::int32_t existing = keys_.FindOrInsert(
      h, v, [&](std::int32_t i) { return SameKey(p_.vertices[i], vx); },
      [this](std::int32_t i) { return KeyHash(i); });
  // 0 means the key was new and v now heads a chain of one.
  if (existing == 0) return;
  std::int32_t* head =
      keys_.FindSlot(h, [&](std::int32_t i) { return SameKey(p_.vertices[i], vx); });
  if (v < *head) {
    nextWithKey_[v] = *head;
    *head = v;
    return;
  }
  // Stops at the last member below v. With the chain 12, 30 and v = 20 it stops at 12, and 20 goes
  // between them.
  std::int32_t at = *head;
  while (nextWithKey_[at] != 0 && nextWithKey_[at] < v) at = nextWithKey_[at];
  nextWithKey_[v] = nextWithKey_[at];
  nextWithKey_[at] = v;
}

// Takes v out of its key's chain; called before the record's values change.
void VertexIndex::RemoveKey(std::int32_t v) {
  const Vertex& vx = p_.vertices[v];
  std::int32_t* head =
      keys_.FindSlot(HashKey(vx), [&](std::int32_t i) { return SameKey(p_.vertices[i], vx); });
  if (head == nullptr) return;
  if (*head == v) {
    // The next member has the same key and therefore the same hash, so it can take over the slot
    // without a new insertion.
    if (nextWithKey_[v] != 0)
      *head = nextWithKey_[v];
    else
      keys_.Erase(head);
  } else {
    std::int32_t at = *head;
    while (nextWithKey_[at] != 0 && nextWithKey_[at] != v) at = nextWithKey_[at];
    if (nextWithKey_[at] == v) nextWithKey_[at] = nextWithKey_[v];
  }
  nextWithKey_[v] = 0;
}

std::int32_t VertexIndex::FirstAt(double x, double y, double z) const {
  return positions_.Find(detail::HashPosition(x, y, z), [&](std::int32_t i) {
    const VertexData& o = p_.vertices[i].data;
    return o.x == x && o.y == y && o.z == z;
  });
}

void VertexIndex::SetNormal(std::int32_t v, const Vec3d& n) {
  Vertex& vx = p_.vertices[v];
  const std::int32_t first = FirstAt(vx.data.x, vx.data.y, vx.data.z);
  // The position stays, so positions_ and the family links remain right; only a family beyond the
  // scan limit has key entries to renew.
  const bool keyed = first != 0 && families_[first].size > kScanLimit;
  if (keyed) RemoveKey(v);
  vx.data.nx = n.x;
  vx.data.ny = n.y;
  vx.data.nz = n.z;
  vx.render = ToRenderVertex(vx.data);
  if (keyed) AddKey(v);
}

std::int32_t VertexIndex::FindOrAddVertex(AppState& app, double& x, double& y, double& z,
                                          double& nx, double& ny, double& nz, double& tu,
                                          double& tv, std::int32_t group) {
  // All eight are rounded before any is written back, so an overflow leaves the caller's
  // values as they were.
  const VertexData d{x_(x), y_(y), z_(z), nx_(nx), ny_(ny), nz_(nz), tu_(tu), tv_(tv)};
  // The caller gets the rounded values back, the same ones that are searched for and stored.
  x = d.x, y = d.y, z = d.z, nx = d.nx, ny = d.ny, nz = d.nz, tu = d.tu, tv = d.tv;
  const std::uint64_t positionHash = detail::HashPosition(d.x, d.y, d.z);
  const std::int32_t first = positions_.Find(
      positionHash, [&](std::int32_t i) { return SamePosition(p_.vertices[i].data, d); });

  // An unused record at the position is reused in place as the first one there; its position
  // stays, so only its key changes.
  if (first != 0 && !IsSet(p_.vertices[first].inUse)) {
    const bool keyed = families_[first].size > kScanLimit;
    // The old key is still readable from the record here; after FillVertexRecord its entry could
    // no longer be found.
    if (keyed) RemoveKey(first);
    detail::FillVertexRecord(p_, first, d, group, first);
    if (keyed) AddKey(first);
    return first;
  }

  if (first != 0) {
    if (const std::int32_t found = FindInFamily(first, VertexKey{d, first, group}); found != 0)
      return found;
  }

  const std::int32_t v = detail::AppendFilledVertexRecord(app, p_, d, group, first);
  // Nothing was appended, so the index needs no change; the caller gets the number of the last
  // existing vertex, not 0.
  if (v == 0) return p_.vertexCount();
  // Both arrays need their entry for v before JoinFamily writes to it.
  nextAtPosition_.push_back(0);
  families_.emplace_back();
  if (first == 0)
    positions_.Insert(positionHash, v, [this](std::int32_t i) {
      const VertexData& o = p_.vertices[i].data;
      return detail::HashPosition(o.x, o.y, o.z);
    });
  JoinFamily(first != 0 ? first : v, v);
  return v;
}

}  // namespace kel
