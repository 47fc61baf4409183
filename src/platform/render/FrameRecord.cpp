/*
 * Keeps drawing calls in reusable slots, compares two recordings and plays one into a DrawSink.
 * Begin opens a recording and marks it valid; each drawing call then takes the next slot through
 * Next, which also notes the current step. SameAs compares the target sizes and used slots of two
 * records, and Replay sends the slots out in order. Replay also writes each drawn list's buffer
 * back into its slot, so that a later comparison recognises an unmoved list without looking at its
 * vertices.
 */
#include "FrameRecord.h"

#include <cstring>

namespace kel {

namespace {

// A 64-bit hash of a list's vertices, eight bytes at a time.
std::uint64_t HashVertices(const RenderVertex* v, std::int32_t count) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(v);
  const std::size_t n = static_cast<std::size_t>(count) * sizeof(RenderVertex);
  // An empty list returns this seed, which is not 0, so two empty lists can still match in
  // SameCall, where 0 means that nothing was hashed.
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  // Reads whole words only: the vertex size has to stay a multiple of 8, or the last copy runs
  // past the array.
  for (std::size_t i = 0; i < n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
    // A multiplication carries changes only towards the higher bits; this folds them back down
    // before the next word.
    h ^= h >> 29;
  }
  return h;
}

// Compares bits, not numbers: 0.0 and -0.0 count as different, which costs a redraw but never
// hides a change.
template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void FrameRecord::Begin(int width, int height, int backWidth, int backHeight) {
  width_ = width;
  height_ = height;
  backWidth_ = backWidth;
  backHeight_ = backHeight;
  used_ = 0;
  valid_ = true;
}

void FrameRecord::Clear() {
  used_ = 0;
  valid_ = false;
  // The textures and buffers of the forgotten frame are let go.
  for (Call& c : calls_) {
    c.texture.reset();
    c.buffer.reset();
    // With no list noted, the next Draw in this slot hashes its vertices afresh.
    c.list = nullptr;
  }
}

// Only kind and step are set here; the other fields keep what the slot held before, which Draw
// relies on. The reference lasts until the next call, since growing calls_ may move the slots.
FrameRecord::Call& FrameRecord::Next(Kind kind) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& c = calls_[used_++];
  c.kind = kind;
  c.step = *step_;
  return c;
}

void FrameRecord::BeginScene(std::uint32_t clearArgb) { Next(Kind::BeginScene).value = clearArgb; }

void FrameRecord::SetCamera(const Matrix4& view, const Matrix4& projection, const Light& light) {
  Call& c = Next(Kind::Camera);
  c.matrix = view;
  c.projection = projection;
  c.light = light;
}

void FrameRecord::SetWorld(const Matrix4& world) { Next(Kind::World).matrix = world; }

void FrameRecord::SetMaterial(const Material& material) {
  Next(Kind::Material).material = material;
}

void FrameRecord::SetTexture(const std::shared_ptr<TextureHandle>& texture) {
  Next(Kind::Texture).texture = texture;
}

void FrameRecord::Draw(RenderList& list, Primitive primitive) {
  // The call slot still holds what the previous frame drew at this place, when it was recorded
  // into this record two frames ago; the hash of a list that did not move is taken over.
  Call& c = Next(Kind::Draw);
  const bool unmoved = c.list == &list && c.revision == list.revision && c.buffer == list.buffer &&
                       c.count == list.count;
  c.value = static_cast<std::uint32_t>(primitive);
  c.list = &list;
  c.count = list.count;
  c.revision = list.revision;
  c.buffer = list.buffer;
  if (!unmoved) {
    // A negative count becomes a huge unsigned number and fails the second test, so it is never
    // hashed.
    const bool small = list.count <= kCompareLimit &&
                       static_cast<std::size_t>(list.count) <= list.vertices.size();
    c.contents = small ? HashVertices(list.vertices.data(), list.count) : 0;
  }
}

bool FrameRecord::PaintFaceEdges(const Material* material) {
  if (!paintsFaceEdges_) return false;
  Call& c = Next(Kind::FaceEdges);
  c.value = material != nullptr;
  c.material = material ? *material : Material{};
  return true;
}

void FrameRecord::DrawMeshSubset(int mesh, int subset) {
  Call& c = Next(Kind::Mesh);
  c.value = static_cast<std::uint32_t>(mesh);
  c.count = subset;
}

void FrameRecord::DrawText(const std::string& text, const ScreenRect& rect, std::uint32_t argb) {
  Call& c = Next(Kind::Text);
  c.text = text;
  c.rect = rect;
  c.value = argb;
}

bool FrameRecord::SameCall(const Call& a, const Call& b) const {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Kind::BeginScene:
      return a.value == b.value;
    case Kind::Camera:
      return SameBytes(a.matrix, b.matrix) && SameBytes(a.projection, b.projection) &&
             SameBytes(a.light, b.light);
    case Kind::World:
      return SameBytes(a.matrix, b.matrix);
    case Kind::Material:
      return SameBytes(a.material, b.material);
    case Kind::Texture:
      return a.texture == b.texture;
    case Kind::Draw: {
      if (a.value != b.value || a.count != b.count) return false;
      // The same list, unchanged since it was uploaded for the frame on screen.
      if (a.list == b.list && a.revision == b.revision && a.buffer == b.buffer && a.buffer)
        return true;
      // Reached when the revision or buffer differs. Lists over kCompareLimit hold 0 here and so
      // never match this way: 8192 vertices can match, 8193 cannot.
      return a.count <= kCompareLimit && a.contents != 0 && a.contents == b.contents;
    }
    case Kind::FaceEdges:
      return a.value == b.value && SameBytes(a.material, b.material);
    case Kind::Mesh:
      return a.value == b.value && a.count == b.count;
    case Kind::Text:
      return a.value == b.value && a.rect == b.rect && a.text == b.text;
  }
  return false;
}

bool FrameRecord::SameAs(const FrameRecord& other) const {
  // A record that was cleared or never begun equals nothing, not even itself.
  if (!valid_ || !other.valid_ || used_ != other.used_) return false;
  if (width_ != other.width_ || height_ != other.height_ || backWidth_ != other.backWidth_ ||
      backHeight_ != other.backHeight_)
    return false;
  for (std::size_t i = 0; i < used_; ++i)
    if (!SameCall(calls_[i], other.calls_[i])) return false;
  return true;
}

void FrameRecord::Replay(DrawSink& sink, int& step) {
  // The caller's step comes back only after a full replay. If a sink call throws, step keeps the
  // number of the call that failed.
  const int last = step;
  for (std::size_t i = 0; i < used_; ++i) {
    Call& c = calls_[i];
    step = c.step;
    switch (c.kind) {
      case Kind::BeginScene:
        sink.BeginScene(c.value);
        break;
      case Kind::Camera:
        sink.SetCamera(c.matrix, c.projection, c.light);
        break;
      case Kind::World:
        sink.SetWorld(c.matrix);
        break;
      case Kind::Material:
        sink.SetMaterial(c.material);
        break;
      case Kind::Texture:
        sink.SetTexture(c.texture);
        break;
      case Kind::Draw:
        sink.Draw(*c.list, static_cast<Primitive>(c.value));
        c.buffer = c.list->buffer;  // as uploaded now
        break;
      case Kind::FaceEdges:
        sink.PaintFaceEdges(c.value ? &c.material : nullptr);
        break;
      case Kind::Mesh:
        sink.DrawMeshSubset(static_cast<int>(c.value), c.count);
        break;
      case Kind::Text:
        sink.DrawText(c.text, c.rect, c.value);
        break;
    }
  }
  step = last;
}

}  // namespace kel
