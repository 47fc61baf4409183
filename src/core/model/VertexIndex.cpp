#include "model/VertexIndex.h"

#include "model/VertexRecord.h"

namespace kel {

namespace {

bool SamePosition(const VertexData& a, const VertexData& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameKey(const Vertex& a, const Vertex& b) {
  const VertexData &d = a.data, &e = b.data;
  return a.firstAtPosition == b.firstAtPosition && a.group == b.group && d.nx == e.nx &&
         d.ny == e.ny && d.nz == e.nz && d.tu == e.tu && d.tv == e.tv && SamePosition(d, e);
}

std::uint64_t HashKey(const Vertex& v) {
  const VertexData& d = v.data;
  std::uint64_t h = detail::HashPosition(d.x, d.y, d.z);
  h = detail::HashMix(h, static_cast<std::uint32_t>(v.firstAtPosition));
  h = detail::HashMix(h, static_cast<std::uint32_t>(v.group));
  h = detail::HashMix(h, detail::HashBits(d.nx));
  h = detail::HashMix(h, detail::HashBits(d.ny));
  h = detail::HashMix(h, detail::HashBits(d.nz));
  h = detail::HashMix(h, detail::HashBits(d.tu));
  return detail::HashFinish(detail::HashMix(h, detail::HashBits(d.tv)));
}

}  // namespace

VertexIndex::VertexIndex(Picture& picture) : p_(picture) { Rebuild(); }

void VertexIndex::Rebuild() {
  const std::int32_t n = p_.vertexCount();
  positions_.Reset(static_cast<std::size_t>(n));
  keys_.Reset(static_cast<std::size_t>(n));
  nextWithKey_.assign(p_.vertices.size(), 0);
  auto posHash = [this](std::int32_t i) {
    const VertexData& d = p_.vertices[i].data;
    return detail::HashPosition(d.x, d.y, d.z);
  };
  for (std::int32_t v = 1; v <= n; ++v) {
    const VertexData& d = p_.vertices[v].data;
    const std::uint64_t h = detail::HashPosition(d.x, d.y, d.z);
    if (positions_.Find(h, [&](std::int32_t i) { return SamePosition(p_.vertices[i].data, d); }) ==
        0)
      positions_.Insert(h, v, posHash);
    AddKey(v);
  }
}

std::uint64_t VertexIndex::KeyHash(std::int32_t v) const { return HashKey(p_.vertices[v]); }

// Puts v into its key's ascending chain. v is almost always the highest index of the chain
// (appended records); a record reused in place may land in front.
void VertexIndex::AddKey(std::int32_t v) {
  if (nextWithKey_.size() <= static_cast<std::size_t>(v)) nextWithKey_.resize(v + 1, 0);
  nextWithKey_[v] = 0;
  const Vertex& vx = p_.vertices[v];
  const std::uint64_t h = HashKey(vx);
  std::int32_t* head =
      keys_.FindSlot(h, [&](std::int32_t i) { return SameKey(p_.vertices[i], vx); });
  if (head == nullptr) {
    keys_.Insert(h, v, [this](std::int32_t i) { return KeyHash(i); });
    return;
  }
  if (v < *head) {
    nextWithKey_[v] = *head;
    *head = v;
    return;
  }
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

std::int32_t VertexIndex::FindOrAddVertex(AppState& app, double& x, double& y, double& z,
                                          double& nx, double& ny, double& nz, double& tu,
                                          double& tv, std::int32_t group) {
  const VertexData d = detail::RoundInPlace(x, y, z, nx, ny, nz, tu, tv);
  const std::int32_t first = FirstAt(d.x, d.y, d.z);

  // An unused record at the position is reused in place as the first one there; its position
  // stays, so only its key changes.
  if (first != 0 && !IsSet(p_.vertices[first].inUse)) {
    RemoveKey(first);
    detail::FillVertexRecord(p_, first, d, group, first);
    AddKey(first);
    return first;
  }
  if (first != 0) {
    Vertex probe;
    probe.data = d;
    probe.group = group;
    probe.firstAtPosition = first;
    // The lowest match; every record at the position lies at or above first.
    const std::int32_t found = keys_.Find(
        HashKey(probe), [&](std::int32_t i) { return SameKey(p_.vertices[i], probe); });
    if (found != 0) return found;
  }
  const std::int32_t v = detail::AppendVertexRecord(app, p_);
  if (v == 0) return p_.vertexCount();
  detail::FillVertexRecord(p_, v, d, group, first != 0 ? first : v);
  if (first == 0)
    positions_.Insert(detail::HashPosition(d.x, d.y, d.z), v, [this](std::int32_t i) {
      const VertexData& o = p_.vertices[i].data;
      return detail::HashPosition(o.x, o.y, o.z);
    });
  AddKey(v);
  return v;
}

}  // namespace kel
