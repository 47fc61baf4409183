#pragma once

// The drawing operations one frame uses, as the core sees them. The OpenGL renderer implements
// them; tests record the calls. A frame is composed in the core against this interface, so what
// is drawn in which order with which material is decided (and tested) without a display.

#include <cstdint>
#include <memory>
#include <string>

#include "app/PointerState.h"
#include "app/ViewSettings.h"
#include "model/Geometry.h"
#include "model/Material.h"
#include "render/RenderList.h"

namespace kel {

struct TextureHandle;

enum class Primitive { Triangles, Lines };

// A failure of the drawing interface; the frame turns it into the error box.
struct DrawFailure {
  const char* what = "";
};

class DrawSink {
 public:
  virtual ~DrawSink() = default;
  // Clears colour (ARGB) and depth (to 1) and begins the scene.
  virtual void BeginScene(std::uint32_t clearArgb) = 0;
  // The view and projection of this frame, and the light.
  virtual void SetCamera(const Matrix4& view, const Matrix4& projection, const Light& light) = 0;
  virtual void SetWorld(const Matrix4& world) = 0;
  virtual void SetMaterial(const Material& material) = 0;
  // Stage 0; null means no texture: the lit colour stands.
  virtual void SetTexture(const std::shared_ptr<TextureHandle>& texture) = 0;
  // Draws the first count vertices of the list (count rounded down to whole primitives).
  virtual void Draw(RenderList& list, Primitive primitive) = 0;
  // With a material: the triangle lists drawn from now on also paint the edges of their
  // triangles in its lit colour, the pixels within half a pixel of an edge (render/FaceEdges.h),
  // and are drawn from both sides, the back showing only its edges. Null: they no longer do.
  // false when the sink cannot do this; the edges are then drawn as lines.
  virtual bool PaintFaceEdges(const Material* material) {
    (void)material;
    return false;
  }
  // Draws one subset of a loaded mesh: the pointer meshes 0..3 or the tile mesh (kTileMesh).
  virtual void DrawMeshSubset(int mesh, int subset) = 0;
  // 2D text into a pixel rectangle of the view, left and top aligned, colour ARGB.
  virtual void DrawText(const std::string& text, const ScreenRect& rect, std::uint32_t argb) = 0;
};

inline constexpr int kTileMesh = 4;

}  // namespace kel
