#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Geometry.h"

namespace kel {

// The renderer's copy of a list on the graphics card. The core only keeps the handle so that a
// list that did not change is not uploaded again.
struct GpuBuffer {
  virtual ~GpuBuffer() = default;
};

// A list of vertices drawn as a triangle list (3 per triangle) or a line list (2 per line).
// Every rebuild gives the list a new revision, one that no list had before, so a list and its
// revision name its contents; the renderer uploads a list again only when the revision of its
// buffer differs, so an unchanged list costs no upload.
struct RenderList {
  static std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  std::vector<RenderVertex> vertices;
  std::int32_t count = 0;              // vertices in use
  std::shared_ptr<GpuBuffer> buffer;   // last upload, owned by the renderer
  std::uint64_t revision = 0;        // 0: never filled
  bool built = false;  // false for a fresh entry: rebuild it before the first draw

  void Clear() {
    vertices.clear();
    built = true;
    count = 0;
    revision = NextRevision();
  }
  void Append(const RenderVertex& v) {
    vertices.push_back(v);
    count = static_cast<std::int32_t>(vertices.size());
  }
  // Call after filling vertices directly.
  void Touch() {
    built = true;
    count = static_cast<std::int32_t>(vertices.size());
    revision = NextRevision();
  }
};

}  // namespace kel
