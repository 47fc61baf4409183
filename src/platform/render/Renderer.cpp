/*
 * Starts the OpenGL device, loads meshes and textures for the start, and turns the program-wide
 * state into frames. Two optional worker threads run ahead, one reading files and one making the
 * context; the loading steps and InitDevice collect their results through futures held in State.
 * InitDevice also installs hooks in AppState that lead back here, and Release replaces those that
 * upload textures. DrawFrame composes a record of the frame, compares it with the record of the
 * frame on screen, and replays it on the device only when they differ. The ready flag, set last in
 * InitDevice, gates drawing, uploads and mesh loading.
 */
#include "Renderer.h"

#include <QGuiApplication>
#include <QLocale>
#include <QOffscreenSurface>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include <array>
#include <optional>
#include <chrono>
#include <future>
#include <thread>

#include "FrameRecord.h"
#include "GlDevice.h"
#include "GlView.h"
#include "Mipmaps.h"
#include "TextureDecode.h"
#include "XMeshFile.h"
#include "app/AppState.h"
#include "create/ShapePreview.h"
#include "render/DrawOrder.h"
#include "render/FrameComposer.h"
#include "render/FrameStatus.h"
#include "render/GroupLists.h"
#include "render/GuideGeometry.h"

namespace kel {

namespace {

using Clock = std::chrono::steady_clock;
// One frame of a 60 Hz display.
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

constexpr const char* kPointerMeshes[4] = {"VexoZeigerKlein.x", "VexoZeigerGross.x",
                                           "VexoZeigerXXL.x", "VexoZeiger1000.x"};

// What the start-up reads from the resource folder, read ahead on a worker thread.
struct StartFiles {
  std::array<XMeshData, 4> pointers;
  std::array<bool, 4> pointersRead{};
  XMeshData tile;
  bool tileRead = false;
  std::shared_ptr<DecodedTexture> digits, raster;
};

// The smaller levels made here too, as the upload would make them, so that the GL thread only
// uploads.
std::shared_ptr<DecodedTexture> WithMipLevels(std::shared_ptr<DecodedTexture> t) {
  // DDS files bring their own levels, so they pass unchanged, as do failed pictures and those that
  // have levels already.
  if (!t || t->isDds || t->rgba.isNull() || !t->mips.empty()) return t;
  // The QImage only wraps the level's buffer, which goes when the loop ends; copy() gives the
  // stored image pixels of its own.
  for (const MipLevel& level : MakeMipLevels(t->rgba.constBits(), t->rgba.width(), t->rgba.height()))
    t->mips.push_back(QImage(level.rgba.data(), level.width, level.height, level.width * 4,
                             QImage::Format_RGBA8888)
                          .copy());
  return t;
}

// Runs on the worker thread and touches only its own result. A failed file leaves a false flag or
// an empty pointer and the others are still read; the loading steps decide later what a failure
// means.
StartFiles ReadStartFiles(const std::filesystem::path& resources) {
  StartFiles f;
  std::string error;
  for (std::size_t i = 0; i < 4; ++i)
    f.pointersRead[i] = ReadXMesh(resources / kPointerMeshes[i], f.pointers[i], error);
  f.tileRead = ReadXMesh(resources / "VexoTexMesh.X", f.tile, error);
  f.digits = WithMipLevels(DecodeTextureFile(resources / "Digits.jpg"));
  f.raster = WithMipLevels(DecodeTextureFile(resources / "RasterSeite.jpg"));
  return f;
}

}  // namespace

// The futures stand after the device, so they are destroyed before it. A future from std::async
// waits for its thread in its destructor, so no thread outlives the device it works on.
struct Renderer::State {
  // Becomes null by itself when the window's owner deletes it, so test it before each use.
  QPointer<GlView> view;
  std::unique_ptr<QOffscreenSurface> offscreen;
  GlDevice device;
  bool ready = false;
  int offscreenWidth = 0, offscreenHeight = 0;
  bool presentEnabled = true;
  Clock::time_point lastPresent{};
  AppState* app = nullptr;  // whose texture hook points here
  // The frame on screen and the one being composed; they swap places when a frame is drawn.
  int step = 0;
  FrameRecord shown{step}, composed{step};
  // The context being made on a thread (BeginInitDevice): made, or the failure's text.
  std::future<std::string> creating;
  // The files read ahead, taken by the first loading step that needs them.
  std::future<StartFiles> reading;
  std::optional<StartFiles> read;

  // Waits for the worker if it is still reading. get() empties the future, so the result moves
  // into read and later calls find it there. Null means that PreloadFiles was not called and the
  // caller must read the files itself.
  StartFiles* StartFilesRead() {
    if (reading.valid()) read = reading.get();
    return read ? &*read : nullptr;
  }

  QSurface* Surface() const {
    if (view) return view.data();
    return offscreen.get();
  }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() { Release(); }

QWindow* Renderer::CreateView() {
  if (!state_->view) state_->view = new GlView();
  return state_->view.data();
}

QWindow* Renderer::View() const { return state_->view.data(); }

// Each failure returns before any hook is installed and before ready is set, so the loading steps
// and DrawFrame then do nothing with the device.
bool Renderer::InitDevice(AppState& app, Shaders shaders) {
  State& s = *state_;
  if (!s.view) {
    s.offscreen = std::make_unique<QOffscreenSurface>();
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    s.offscreen->setFormat(format);
    s.offscreen->create();
    if (!s.offscreen->isValid()) return false;
    if (s.offscreenWidth <= 0) s.offscreenWidth = 1280, s.offscreenHeight = 1024;
  }
  std::string error;
  const auto programs = shaders == Shaders::kAll ? GlDevice::Programs::kAll : GlDevice::Programs::kLater;
  // A context begun on the thread is waited for here; an empty text means it succeeded, and it
  // must still be made current on this thread. Without one, everything is created now with the
  // chosen programs.
  const bool created = s.creating.valid() ? (error = s.creating.get()).empty() && s.device.MakeCurrent()
                                          : s.device.Create(s.Surface(), error, programs);
  if (!created) {
    // MakeCurrent gives no text of its own when it fails.
    if (error.empty()) error = "OpenGL-Kontext nicht aktiv";
    qWarning("3D-Ansicht: %s", error.c_str());
    return false;
  }
  if (!s.view && !s.device.SetOffscreenTarget(s.offscreenWidth, s.offscreenHeight)) return false;

  UpdateViewTransforms(app);

  const QString point = QLocale().decimalPoint();
  // The field holds one char, so only a single ASCII separator is taken, such as the comma of a
  // German locale; otherwise the value already there stays.
  if (point.size() == 1 && point[0].unicode() < 128) app.frame.decimalSeparator = static_cast<char>(point[0].unicode());

  app.hooks.createTexture = [this](const std::filesystem::path& file) { return CreateTexture(file); };
  // Captures nothing and needs no GL, so it may run on a worker thread and stays usable after
  // Release.
  app.hooks.decodeTexture = [](const std::filesystem::path& file, int maxSide) -> std::shared_ptr<DecodedImage> {
    return DecodeTextureFile(file, maxSide);
  };
  app.hooks.uploadTexture = [this](const std::shared_ptr<DecodedImage>& image) -> std::shared_ptr<TextureHandle> {
    // The hook's type is the general DecodedImage; an empty pointer or another kind of image gives
    // null here and no texture.
    const auto* decoded = dynamic_cast<const DecodedTexture*>(image.get());
    if (!decoded || !state_) return nullptr;
    return state_->device.UploadTexture(*decoded);
  };
  s.app = &app;
  AppState* state = &app;
  app.hooks.resizeGroupTable = [state](std::int32_t n) { ResizeGroupTable(state->scene, n); };
  // After a load, an undo or a new picture every list and the edges are built anew.
  app.hooks.requestFullRebuild = [state, before = app.hooks.requestFullRebuild] {
    InvalidateGroupLists(state->scene);
    state->picture.sceneDirty = kSet;
    if (before) before();
  };
  if (!app.shellHooks.updateDrawOrder) app.shellHooks.updateDrawOrder = [](AppState& a) { UpdateDrawOrder(a); };
  if (!app.scene.drawShapePreview)
    app.scene.drawShapePreview = [](AppState& a, DrawSink& sink) { DrawShapePreview(a, sink); };
  // The light is read again every frame.
  if (!app.shellHooks.lightChanged) app.shellHooks.lightChanged = [](AppState&) {};
  s.ready = true;
  return true;
}

// Does nothing without a view, after InitDevice, or when a creation has already begun. Until
// InitDevice takes the result the device belongs to the thread, so nothing else may use it.
void Renderer::BeginInitDevice() {
  State& s = *state_;
  if (!s.view || s.ready || s.creating.valid()) return;
  QThread* caller = QThread::currentThread();
  s.creating = std::async(std::launch::async, [&device = s.device, surface = s.view.data(), caller] {
    std::string error;
    // The warm-up draw needs both the context and the program, so a failure of either skips it and
    // its text goes back through the future.
    if (device.Create(surface, error, GlDevice::Programs::kLater) &&
        device.CompileFirstFrameProgram(error))
      device.WarmUpFirstFrame();
    // Done after a failure too. A Qt context can be made current only on the thread it belongs to,
    // so it must change hands before InitDevice calls MakeCurrent.
    device.HandOver(caller);
    return error;
  });
}

// Runs one of the device's compilations; a failure is reported with its message.
bool Renderer::CompileShaders(bool (GlDevice::*compile)(std::string&)) {
  State& s = *state_;
  if (!s.ready) return false;
  std::string error;
  if ((s.device.*compile)(error)) return true;
  qWarning("3D-Ansicht: %s", error.c_str());
  return false;
}

bool Renderer::CompileFirstFrameShaders() {
  return CompileShaders(&GlDevice::CompileFirstFrameProgram);
}

bool Renderer::CompileRemainingShaders() {
  return CompileShaders(&GlDevice::CompileRemainingPrograms);
}

bool Renderer::LoadPointerMeshes(AppState& app) {
  State& s = *state_;
  if (!s.ready) return false;
  StartFiles* ahead = s.StartFilesRead();
  for (int i = 0; i < 4; ++i) {
    XMeshData mesh;
    std::string error;
    const auto at = static_cast<std::size_t>(i);
    if (ahead) {
      if (!ahead->pointersRead[at]) return false;
      // The mesh is moved out of the read-ahead files, so it can be taken only once.
      mesh = std::move(ahead->pointers[at]);
    } else if (!ReadXMesh(ResourceFolder(app) / kPointerMeshes[i], mesh, error)) {
      return false;
    }
    // The copying below indexes six materials without further checks.
    if (mesh.materials.size() != 6 || mesh.subsets.size() != 6) return false;
    if (i == 0) {
      for (int m = 0; m < 6; ++m) {
        const Material& loaded = mesh.materials[static_cast<std::size_t>(m)];
        app.scene.pointerMaterials[static_cast<std::size_t>(m)] = loaded;
        // The faded copies: ambient as diffuse, both nearly transparent, a weak highlight.
        Material faded = loaded;
        faded.ambient = faded.diffuse;
        faded.power = 0.2f;
        faded.diffuse.a = 0.2f;
        faded.ambient.a = 0.2f;
        // The first pointer's materials 0 to 5 land in display materials 7 to 12; the other three
        // pointers leave these alone.
        app.view.displayMaterials[static_cast<std::size_t>(7 + m)] = faded;
      }
    }
    // Pointer meshes take device slots 0 to 3, in the order of kPointerMeshes.
    s.device.SetMesh(i, mesh.subsets);
  }
  return true;
}

bool Renderer::LoadTileMesh(AppState& app) {
  State& s = *state_;
  if (!s.ready) return false;
  XMeshData mesh;
  std::string error;
  StartFiles* ahead = s.StartFilesRead();
  const bool read = ahead ? ahead->tileRead : ReadXMesh(ResourceFolder(app) / "VexoTexMesh.X", mesh, error);
  if (ahead && read) mesh = std::move(ahead->tile);
  if (!read || mesh.subsets.empty()) return false;
  s.device.SetMesh(kTileMesh, mesh.subsets);
  return true;
}

void Renderer::PreloadFiles(const AppState& app) {
  State& s = *state_;
  if (s.reading.valid() || s.read) return;
  // The folder is worked out here and passed by value, so the worker never reads app while the
  // caller changes it.
  s.reading = std::async(std::launch::async, ReadStartFiles, ResourceFolder(app));
}

// Without files read ahead both textures are made at once, whatever which says.
void Renderer::LoadOptionalTextures(AppState& app, Textures which) {
  State& s = *state_;
  StartFiles* ahead = s.StartFilesRead();
  if (!ahead) {
    app.view.digitsTexture = CreateTexture(ResourceFolder(app) / "Digits.jpg");
    if (!app.view.digitsTexture) app.view.showCoordinates = kClear;
    app.view.rasterTexture = CreateTexture(ResourceFolder(app) / "RasterSeite.jpg");
    return;
  }
  // A picture that could not be read gives no texture now or later.
  if (!ahead->digits) app.view.showCoordinates = kClear;
  const bool all = which == Textures::kAll;
  if (all || IsSet(app.view.showCoordinates)) UploadReadAhead(app, ahead->digits, app.view.digitsTexture);
  if (all) UploadReadAhead(app, ahead->raster, app.view.rasterTexture);
}

void Renderer::LoadRemainingTextures(AppState& app) {
  StartFiles* ahead = state_->StartFilesRead();
  if (!ahead) return;
  // Pictures uploaded earlier have been reset to empty and are skipped, so only what
  // LoadOptionalTextures left is uploaded.
  UploadReadAhead(app, ahead->digits, app.view.digitsTexture);
  UploadReadAhead(app, ahead->raster, app.view.rasterTexture);
}

void Renderer::UploadReadAhead(AppState& app, std::shared_ptr<DecodedTexture>& decoded,
                               std::shared_ptr<TextureHandle>& texture) {
  if (!decoded) return;  // none, or uploaded already
  State& s = *state_;
  texture = s.ready ? s.device.UploadTexture(*decoded) : nullptr;
  // Frees the decoded pixels and marks the picture as dealt with, even when the upload failed; it
  // is not tried again.
  decoded.reset();
  // The address tells which texture this is: missing digits switch the coordinates off, while a
  // missing raster texture changes no setting.
  if (!texture && &texture == &app.view.digitsTexture) app.view.showCoordinates = kClear;
}

void Renderer::BuildScene(AppState& app) { SzeneAufbauen(app.scene); }

std::shared_ptr<TextureHandle> Renderer::CreateTexture(const std::filesystem::path& file) {
  if (!state_->ready) return nullptr;
  return state_->device.CreateTexture(file);
}

// A failure is reported in the result, whereas a frame skipped for want of a device or an exposed
// view counts as a success with drawn false.
FrameResult Renderer::DrawFrame(AppState& app) {
  State& s = *state_;
  FrameResult result;
  if (!s.ready) return result;
  int width = 0, height = 0, backWidth = 0, backHeight = 0;
  if (s.view) {
    if (!s.view->isExposed()) {
      // The window's contents may be gone when it is exposed again, so the next frame must be
      // drawn even if it is unchanged.
      s.shown.Clear();
      return result;
    }
    if (s.view->TakeShownFrameLost()) s.shown.Clear();
    const qreal ratio = s.view->devicePixelRatio();
    const QSize screen = s.view->screen() ? s.view->screen()->size() : s.view->size();
    // Qt gives sizes in logical units and GL needs device pixels: a width of 800 at ratio 1.5
    // becomes 1200.
    width = static_cast<int>(s.view->width() * ratio);
    height = static_cast<int>(s.view->height() * ratio);
    backWidth = screen.width();
    backHeight = screen.height();
    s.device.SetTargetSize(width, height, backWidth, backHeight);
  } else if (!s.offscreen) {
    return result;  // the view went away
  } else {
    width = s.offscreenWidth;
    height = s.offscreenHeight;
  }

  // Both run before composing, so that what they change in app can show in this frame's record.
  TakeStatusText(app);
  AnimateColours(app);
  // A reference, because ComposeFrame and Replay advance it and the catch block reads how far they
  // came.
  int& step = s.step;
  step = 0;
  try {
    s.composed.Begin(width, height, backWidth, backHeight);
    ComposeFrame(app, s.composed, step);
    if (!s.composed.SameAs(s.shown)) {
      s.composed.Replay(s.device, step);
      s.device.CheckErrors("Zeichnen");
      step = 13;
      // A view is always presented; an offscreen target only while presenting is enabled.
      if (s.presentEnabled || s.view) s.device.EndScene(s.Surface());
      s.device.CheckErrors("Anzeigen");
      // Swapped only after both error checks, so shown never stands for a frame that failed. The
      // old record is begun anew by the next frame.
      std::swap(s.shown, s.composed);
      result.drawn = true;
    }
  } catch (const DrawFailure& failure) {
    // What the target holds is unknown now, so the next call draws again. sceneDirty stays set,
    // and a failure before the first step is reported as step 1 because 0 means success.
    s.shown.Clear();
    result.failedStep = step > 0 ? step : 1;
    result.detail = failure.what;
    return result;
  }
  // Reached by an unchanged frame too, since composing has already taken in the scene.
  app.picture.sceneDirty = kClear;

  if (s.presentEnabled && result.drawn) {
    // Without a vertical retrace (a virtual display) the swap returns at once: wait out the
    // rest of the 60 Hz frame so that the loop does not run a core hot.
    const auto now = Clock::now();
    // If the last frame was at 100 ms, the next is due at about 116.7 ms. A swap back at 105 ms
    // sleeps until then; one back at 130 ms does not sleep, and the next period counts from 130.
    const auto due = s.lastPresent + kFramePeriod;
    if (now < due) std::this_thread::sleep_until(due);
    s.lastPresent = std::max(now, due);
  }

  // Frames that were composed but not drawn count as well, so the status text keeps fading over a
  // still picture.
  if (CountFrame(app)) {
    FadeStatus(app);
    result.statusRefresh = true;
  }
  return result;
}

void Renderer::Resize(AppState& app, int width, int height) {
  State& s = *state_;
  // Before InitDevice the size is only remembered, and InitDevice makes the target with it.
  if (s.view || width <= 0 || height <= 0) return;
  s.offscreenWidth = width;
  s.offscreenHeight = height;
  if (s.ready) s.device.SetOffscreenTarget(width, height);
}

void Renderer::Release() {
  State& s = *state_;
  // The thread uses the device and the view, so it must end before either is released.
  if (s.creating.valid()) s.creating.wait();
  // Textures asked for after this come back empty, as from a file that cannot be read.
  if (s.app) {
    s.app->hooks.createTexture = [](const std::filesystem::path&) { return std::shared_ptr<TextureHandle>(); };
    s.app->hooks.uploadTexture = [](const std::shared_ptr<DecodedImage>&) { return std::shared_ptr<TextureHandle>(); };
  }
  s.app = nullptr;
  s.shown.Clear();
  s.composed.Clear();
  // A context can exist without ready when InitDevice failed after creating it; it has to be
  // released too.
  if (s.ready || s.device.Context()) s.device.Release();
  s.ready = false;
  // Goes after the device, whose context may still be current on this surface.
  s.offscreen.reset();
}

bool Renderer::UseOffscreenTarget(int width, int height) {
  State& s = *state_;
  s.offscreenWidth = width;
  s.offscreenHeight = height;
  // Before InitDevice, true means only that the size was noted.
  if (!s.ready) return true;
  return s.device.SetOffscreenTarget(width, height);
}

bool Renderer::ReadPixels(std::uint32_t* argb) const { return state_->device.ReadPixels(argb); }

void Renderer::SetPresentEnabled(bool enabled) { state_->presentEnabled = enabled; }

void Renderer::ForgetShownFrame() { state_->shown.Clear(); }

void Renderer::SetEdgeDrawing(EdgeDrawing drawing) {
  State& s = *state_;
  const bool paint = drawing == EdgeDrawing::PaintedByFaces;
  s.device.SetFacesPaintEdges(paint, drawing == EdgeDrawing::LinesOverPushedBackFaces);
  // Both records need the setting because they swap places. The frame on screen was drawn the old
  // way, so it is forgotten and the next one is drawn.
  s.shown.SetPaintsFaceEdges(paint);
  s.composed.SetPaintsFaceEdges(paint);
  s.shown.Clear();
}

}  // namespace kel
