#pragma once

// GL objects that the core holds through its handles (textures of groups, buffers of render
// lists). Their owners may let go of them at any time, also when no context is current, so a
// released name goes into the device's graveyard and is deleted at the start of the next frame.

#include <QtGui/qopengl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/Picture.h"
#include "render/RenderList.h"

namespace kel {

struct GlGraveyard {
  std::vector<GLuint> textures;
  std::vector<GLuint> buffers;
  std::vector<GLuint> arrays;
};

struct GlTexture final : TextureHandle {
  GLuint id = 0;
  int width = 0, height = 0;
  std::shared_ptr<GlGraveyard> graveyard;
  ~GlTexture() override {
    if (graveyard && id) graveyard->textures.push_back(id);
  }
};

struct GlBuffer final : GpuBuffer {
  GLuint vbo = 0, vao = 0;
  std::uint64_t revision = 0;  // the list's revision that was uploaded
  std::size_t capacity = 0;    // bytes allocated on the card
  std::int32_t count = 0;      // vertices uploaded
  std::shared_ptr<GlGraveyard> graveyard;
  ~GlBuffer() override {
    if (!graveyard) return;
    if (vbo) graveyard->buffers.push_back(vbo);
    if (vao) graveyard->arrays.push_back(vao);
  }
};

}  // namespace kel
