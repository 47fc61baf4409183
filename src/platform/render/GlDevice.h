#pragma once

// The OpenGL device of the 3D view: the context, the states that reproduce the editor's
// fixed-function 3D interface, the loaded meshes, texture creation and the drawing operations
// of one frame (the core's DrawSink).

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QFont>
#include <QImage>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GlObjects.h"
#include "render/DrawSink.h"
#include "app/ViewSettings.h"

class QSurface;
class QThread;

namespace kel {

struct DecodedTexture;

class GlDevice final : public DrawSink, protected QOpenGLExtraFunctions {
 public:
  GlDevice();
  ~GlDevice() override;

  // Creates an OpenGL 3.3 core context for surface and the device's states; false with a
  // message when the context or the shaders cannot be made. kAll compiles every program at
  // once; kLater none: CompileFirstFrameProgram compiles the plain scene program (or reports
  // that it cannot be compiled) when the caller has nothing else left to do before the first
  // frame, and the others are compiled when first drawn with, or by CompileRemainingPrograms
  // (the start runs it right after the first frame, which mostly needs none of them).
  enum class Programs { kAll, kLater };
  bool Create(QSurface* surface, std::string& error, Programs programs = Programs::kAll);
  bool CompileFirstFrameProgram(std::string& error);
  // Clears the surface's back buffer and draws one triangle and one line with the plain scene
  // program into it, in the states a frame starts with, so that a software rasteriser has
  // written its fresh buffers and made its code for those states before the first frame (which
  // clears the buffer again).
  void WarmUpFirstFrame();
  // After Create on another thread: the context lets go of that thread and belongs to the
  // given one from now on.
  void HandOver(QThread* to);
  bool CompileRemainingPrograms(std::string& error);
  bool MakeCurrent();
  QOpenGLContext* Context() const { return context_.get(); }

  // Draw into an offscreen framebuffer of this size (0 x 0: the surface's own framebuffer).
  bool SetOffscreenTarget(int width, int height);
  bool Offscreen() const { return fbo_ != 0; }
  // The pixel size of the drawn image and the size of the back buffer the status rectangle
  // is measured in (the display's size for a window).
  void SetTargetSize(int width, int height, int backBufferWidth, int backBufferHeight);

  // A mesh of subsets; index 0..3 the pointer meshes, kTileMesh the tile.
  void SetMesh(int index, const std::vector<std::vector<RenderVertex>>& subsets);

  std::shared_ptr<TextureHandle> CreateTexture(const std::filesystem::path& file);
  // The GL half of CreateTexture, for a file decoded elsewhere (on a worker thread).
  std::shared_ptr<TextureHandle> UploadTexture(const DecodedTexture& decoded);

  // DrawSink
  void BeginScene(std::uint32_t clearArgb) override;
  void SetCamera(const Matrix4& view, const Matrix4& projection, const Light& light) override;
  void SetWorld(const Matrix4& world) override;
  void SetMaterial(const Material& material) override;
  void SetTexture(const std::shared_ptr<TextureHandle>& texture) override;
  void Draw(RenderList& list, Primitive primitive) override;
  bool PaintFaceEdges(const Material* material) override;
  // Cleared: PaintFaceEdges declines, and the edges are drawn as lines only; pushBack: the
  // triangles are then drawn a depth step further back, so that lines over them always show.
  void SetFacesPaintEdges(bool paint, bool pushBack) {
    facesPaintEdges_ = paint;
    pushBackFaces_ = !paint && pushBack;
  }
  void DrawMeshSubset(int mesh, int subset) override;
  void DrawText(const std::string& text, const ScreenRect& rect, std::uint32_t argb) override;

  // Throws DrawFailure when the GL reported an error since the last check.
  void CheckErrors(const char* where);
  // Finishes the frame: swaps the window's buffers or flushes the offscreen target.
  void EndScene(QSurface* surface);
  bool ReadPixels(std::uint32_t* argb);
  void Release();

 private:
  void DescribeRenderVertices();
  void Upload(RenderList& list);
  GlBuffer* BufferOf(RenderList& list);
  // Binds the scene program for the current texture (and, for triangles, the face edges) and
  // sends what changed since it was used.
  void Prepare(bool triangles);
  void DeleteBuried();
  GLuint Compile(const char* vertex, const char* fragment, std::string& error);
  bool MakeTexture(GlTexture& t, const QImage& image);

  std::unique_ptr<QOpenGLContext> context_;
  QSurface* surface_ = nullptr;
  std::shared_ptr<GlGraveyard> graveyard_ = std::make_shared<GlGraveyard>();

  enum : unsigned { kStaleWorld = 1, kStaleMaterial = 2, kStaleLight = 4, kStaleEdge = 8, kStaleAll = 15 };
  struct SceneProgram {
    GLuint id = 0;
    GLint wvp = -1, toLight = -1, base = -1, diffuseLight = -1, alpha = -1;
    GLint edgeBase = -1, edgeDiffuseLight = -1, edgeAlpha = -1;  // programs that paint edges
    unsigned stale = kStaleAll;
  };
  bool MakeProgram(std::size_t index, std::string& error);
  bool MakeTextProgram(std::string& error);
  // Without and with a texture; the same two painting the edges of their triangles.
  std::array<SceneProgram, 4> programs_;
  bool textured_ = false;
  bool faceEdges_ = false;
  bool facesPaintEdges_ = true;
  bool pushBackFaces_ = false;
  Material edgeMaterial_;
  GLuint bound_ = 0;  // the program in use
  GLuint textProgram_ = 0;
  GLint textMask_ = -1, textColour_ = -1;
  Material material_;
  float toLight_[3] = {0, 1, 0};
  ColourValue lightDiffuse_;

  GLuint fbo_ = 0, colourRb_ = 0, depthRb_ = 0;
  int width_ = 0, height_ = 0, backWidth_ = 0, backHeight_ = 0;

  Matrix4 view_{}, projection_{}, viewProjection_{}, world_{};
  Matrix4 worldViewProjection_{};
  std::array<float, 9> normalMatrix_{};

  std::array<std::vector<std::unique_ptr<RenderList>>, 5> meshes_;  // subsets per mesh

  // The status text is drawn once into a texture and only redrawn when it changes.
  QFont font_;
  std::string textShown_;
  ScreenRect textRect_{};
  GLuint textTexture_ = 0, textVao_ = 0, textVbo_ = 0;
};

}  // namespace kel
