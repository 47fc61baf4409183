#pragma once

// The least a renderer must do to show the picture: all its triangles in one static vertex
// buffer, drawn with one minimal lighting shader into a framebuffer of the same size.

#include <memory>
#include <vector>

#include "model/Geometry.h"

namespace kel::bench {

class ReferenceDraw {
 public:
  ReferenceDraw();
  ~ReferenceDraw();
  bool Create(int width, int height, const std::vector<RenderVertex>& triangles,
              const float viewProjection[16]);
  // Draws one frame and waits until the card has finished it.
  void Frame();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace kel::bench
