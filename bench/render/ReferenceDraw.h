#pragma once

// The least a renderer must do to show the picture: all its triangles (or all their edges as a
// line list) in one static vertex buffer, drawn with one minimal lighting shader into a
// framebuffer of the same size.

#include <memory>
#include <vector>

#include "model/Geometry.h"

namespace kel::bench {

class ReferenceDraw {
 public:
  ReferenceDraw();
  ~ReferenceDraw();
  // vertices: a triangle list, or a line list when lines is set.
  bool Create(int width, int height, const std::vector<RenderVertex>& vertices,
              const float viewProjection[16], bool lines = false);
  // Draws one frame and waits until the card has finished it.
  void Frame();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace kel::bench
