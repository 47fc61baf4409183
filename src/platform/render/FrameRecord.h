#pragma once

// The drawing calls of one composed frame, kept so that a frame that would look the same as the
// one on screen is not drawn again. The frame is composed into a record first; when it equals
// the record of the frame on screen nothing is drawn or presented, otherwise the record is
// played into the device.
//
// Two frames are the same when they make the same calls with the same values in the same
// order. A list that is drawn counts as unchanged when it is the same list with the same
// revision and the same buffer on the card as before; a small list whose revision moved (the
// cursor box, the digits and the other overlays are rebuilt every frame) is compared by its
// contents instead. Textures are compared by identity: a texture object is never refilled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/DrawSink.h"

namespace kel {

class FrameRecord final : public DrawSink {
 public:
  // step: the frame's progress counter, noted with each call so that a failure during the
  // replay reports the step the call was made in.
  explicit FrameRecord(const int& step) : step_(&step) {}

  // Starts a new frame for a target of this size (the drawn pixels and the back buffer the
  // status rectangle is measured in).
  void Begin(int width, int height, int backWidth, int backHeight);

  void BeginScene(std::uint32_t clearArgb) override;
  void SetCamera(const Matrix4& view, const Matrix4& projection, const Light& light) override;
  void SetWorld(const Matrix4& world) override;
  void SetMaterial(const Material& material) override;
  void SetTexture(const std::shared_ptr<TextureHandle>& texture) override;
  void Draw(RenderList& list, Primitive primitive) override;
  // Recorded for a device that paints face edges (SetPaintsFaceEdges), declined otherwise.
  bool PaintFaceEdges(const Material* material) override;
  void SetPaintsFaceEdges(bool paints) { paintsFaceEdges_ = paints; }
  void DrawMeshSubset(int mesh, int subset) override;
  void DrawText(const std::string& text, const ScreenRect& rect, std::uint32_t argb) override;

  // The frame would look the same as the one recorded in other.
  bool SameAs(const FrameRecord& other) const;

  // Makes the recorded calls on sink, setting step to each call's step as it goes. The lists
  // drawn are uploaded by then; their buffers are noted so that the next frame can compare
  // with them.
  void Replay(DrawSink& sink, int& step);

  // Forgets the calls, so that no frame compares equal to this one.
  void Clear();

  std::size_t size() const { return used_; }

  // Lists up to this many vertices are compared by their contents when their revision moved.
  static constexpr std::int32_t kCompareLimit = 8192;

 private:
  enum class Kind : std::uint8_t { BeginScene, Camera, World, Material, Texture, Draw, FaceEdges, Mesh, Text };

  struct Call {
    Kind kind = Kind::BeginScene;
    int step = 0;
    std::uint32_t value = 0;  // clear colour, text colour, primitive, mesh, face edges on
    std::int32_t count = 0;   // subset; vertices of a list
    Matrix4 matrix{};         // view or world
    Matrix4 projection{};
    Light light{};
    Material material{};
    std::shared_ptr<TextureHandle> texture;
    RenderList* list = nullptr;
    std::shared_ptr<GpuBuffer> buffer;  // the list's buffer when it was recorded
    std::uint64_t revision = 0;
    std::uint64_t contents = 0;  // hash of the vertices of a small list, else 0
    std::string text;
    ScreenRect rect{};
  };

  Call& Next(Kind kind);
  bool SameCall(const Call& a, const Call& b) const;

  const int* step_;
  int width_ = 0, height_ = 0, backWidth_ = 0, backHeight_ = 0;
  std::vector<Call> calls_;  // the first used_ are this frame's; the rest keep their storage
  std::size_t used_ = 0;
  bool valid_ = false;
  bool paintsFaceEdges_ = true;
};

}  // namespace kel
