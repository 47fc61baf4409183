#pragma once

// The 3D view of the editor: an OpenGL 3.3 core window that reproduces the fixed-function
// states the pictures were made with (left-handed transforms, clockwise front faces, one
// directional light with a global ambient, texture modulation) and draws one frame from the
// program-wide state each pass.
//
// Order of use at start-up (each step only after the previous one succeeded):
//   CreateView -> embed the window -> InitDevice -> LoadPointerMeshes -> LoadTileMesh
//   -> LoadOptionalTextures -> BuildScene; then DrawFrame once per pass; Release at shutdown.
// With PreloadFiles first, the files are read beside the windows' creation.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class QWindow;

namespace kel {

struct AppState;
struct TextureHandle;
struct DecodedTexture;
class GlDevice;

// What one frame reached. step is 0 when the frame was drawn and presented; otherwise it is the
// step number the frame had reached when it failed (1..20), for the box "So ein Mist!". A
// failed frame has already been abandoned: nothing was presented and the scene was ended.
struct FrameResult {
  int failedStep = 0;
  std::string detail;  // what went wrong, for a log or a test; never shown to the user
  // This was a tenth frame and no end request waits: the status text has had its fading
  // step (render/FrameStatus.h); the caller refreshes the status panels and the vertex list.
  bool statusRefresh = false;
  // The frame was drawn and presented; false when it would have looked the same as the one on
  // screen, which then stands (or when there was nothing to draw into).
  bool drawn = false;
  bool ok() const { return failedStep == 0; }
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Creates the view window (a QWindow with an OpenGL surface, object name "pic3DAnsicht").
  // The caller hands it to QWidget::createWindowContainer, which owns it from then on; the
  // Renderer notices when it is gone. Call once, before InitDevice. Without a view (tests, the
  // benchmark) InitDevice draws into an offscreen surface.
  QWindow* CreateView();

  // Starts reading the files the start-up loads later (the pointer and tile meshes, the two
  // optional textures) on a worker thread, so that their reading overlaps the creation of the
  // windows and the device. Optional: the loading steps read what was not read before.
  void PreloadFiles(const AppState& app);

  // Creates the OpenGL 3.3 core context on the view, the shaders, the 16-bit-or-better depth
  // buffer, swap interval 1, the states (light 0 from app.light, ambient (200, 200, 224),
  // linear filters, repeat addressing), the world, view and projection transforms
  // (app.view.projection is filled) and the status font ("Arial" 18 bold, or Liberation Sans).
  // Also installs app.hooks.createTexture, app.hooks.resizeGroupTable, requestFullRebuild,
  // app.shellHooks.updateDrawOrder, app.shellHooks.lightChanged and the shape preview
  // (app.scene.drawShapePreview); the last three only when they are still empty.
  // false: the caller shows "Fehler beim Initialisieren von D3D " and start-up fails.
  // kLater compiles no shader yet: CompileFirstFrameShaders, called when the start has done
  // everything else before the first frame, compiles the ones that frame draws with, so that
  // their compilation can wait for the driver's set-up on another thread (GlDriverWarmUp)
  // without keeping the start waiting; CompileRemainingShaders, right after that frame,
  // compiles the rest (or they compile when first drawn with). Both false as InitDevice.
  enum class Shaders { kAll, kLater };
  bool InitDevice(AppState& app, Shaders shaders = Shaders::kAll);
  // Begins InitDevice's context, the first frame's shaders and a draw with them (the software
  // rasteriser makes its code for them there) on a thread of its own, so that the caller can
  // wait for its windows meanwhile; InitDevice then takes what it made (and its shaders
  // argument is not read again). Only with the view (CreateView) and before InitDevice.
  void BeginInitDevice();
  bool CompileFirstFrameShaders();
  bool CompileRemainingShaders();

  // Loads "VexoZeigerKlein.x", "VexoZeigerGross.x", "VexoZeigerXXL.x", "VexoZeiger1000.x" from
  // the resource folder, each only after the previous one loaded with exactly six materials;
  // the six materials of the first go into display materials 7..12 as faded copies.
  // false: the caller shows the X-mesh message and start-up fails.
  bool LoadPointerMeshes(AppState& app);

  // Loads "VexoTexMesh.X" (the texture-preview tile). false counts as a 3D failure: the caller
  // shows "Fehler beim Initialisieren von D3D ".
  bool LoadTileMesh(AppState& app);

  // Creates the textures of "Digits.jpg" (failure clears app.view.showCoordinates) and of
  // "RasterSeite.jpg" (failure only leaves the scale labels out). Never fails start-up.
  // kFirstFrame, with the files read ahead: only what the first frame can draw is uploaded now,
  // the digits when showCoordinates is set; the scale labels show only while the camera button
  // is held, which the first pass does not read. LoadRemainingTextures, right after the first
  // frame, uploads the rest; a picture that could not be read clears showCoordinates at once.
  enum class Textures { kAll, kFirstFrame };
  void LoadOptionalTextures(AppState& app, Textures which = Textures::kAll);
  void LoadRemainingTextures(AppState& app);

  // Builds the fixed guide geometry (base quad, five line grids, scale labels).
  void BuildScene(AppState& app);

  // Creates a texture object from an image file (.bmp .jpg .tga .dds); empty when the file
  // cannot be read. The same function backs app.hooks.createTexture.
  std::shared_ptr<TextureHandle> CreateTexture(const std::filesystem::path& file);

  // Draws one frame of the 3D view from the program-wide state: the status text update and
  // colour animation, edge list, picture, guide grids, overlays, pointer, digits or texture
  // tiles, the status text; then presents (swap interval 1; when the swap returns well before
  // a 60 Hz frame has passed, it waits out the rest). A frame that would look the same as the
  // one on screen is composed but neither drawn nor presented (FrameRecord.h). Clears
  // the picture's sceneDirty on success, then counts the frame and, every tenth frame, lets
  // the status text fade.
  // Does nothing (and succeeds) before InitDevice or while the view is not exposed.
  // The main window's fields and status panels are the caller's. What others keep up to date
  // for the frame: the window queries of render/FrameState.h, app.scene.selectionMarkers and
  // the texture-wall tiles in app.scene (render/RenderScene.h).
  FrameResult DrawFrame(AppState& app);

  // The view window changed size. The viewport follows the window by itself; this call is
  // needed only for an offscreen target, whose framebuffer is made anew at the new size.
  // statusRect stays as the main window sets it (in back-buffer pixels of the display's size).
  void Resize(AppState& app, int width, int height);

  // Releases every GL object, the meshes and the context, and turns app.hooks.createTexture
  // into one that gives nothing. Safe to call twice; call it (or destroy the Renderer) while
  // the AppState it was initialised with still exists.
  void Release();

  // The view as a window (null before CreateView).
  QWindow* View() const;

  // For tests and the benchmark: draw into an offscreen framebuffer of this size instead of the
  // window, and read back its pixels after a frame (32-bit ARGB, top row first).
  bool UseOffscreenTarget(int width, int height);
  bool ReadPixels(std::uint32_t* argb) const;
  // When set, DrawFrame does not present or wait (offscreen drawing, benchmark).
  void SetPresentEnabled(bool enabled);
  // The next frame is drawn even when it would look the same as the last one (the benchmark
  // measures drawing an unchanged picture this way).
  void ForgetShownFrame();
  // How the edges over the faces are drawn: painted by the faces, with lines where they do not
  // paint them whole (the default); the whole edge list as lines; or as lines over faces pushed
  // back by a depth step, so that no line loses pixels to the face it lies on (for the tests
  // that compare the forms).
  enum class EdgeDrawing { PaintedByFaces, Lines, LinesOverPushedBackFaces };
  void SetEdgeDrawing(EdgeDrawing drawing);

 private:
  void UploadReadAhead(AppState& app, std::shared_ptr<DecodedTexture>& decoded,
                       std::shared_ptr<TextureHandle>& texture);
  bool CompileShaders(bool (GlDevice::*compile)(std::string&));

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kel
