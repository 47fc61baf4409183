// The view's context made on a thread of its own while the caller waits for its window: the
// caller takes it over, draws with it and lets it go as with a context made in place. The
// thread also clears the back buffer and draws into it once, so that the first frame finds the
// rasteriser's buffers written and its code made; the first frame must look as one drawn
// without it.

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Renderer.h"
#include "ViewFixture.h"
#include "app/AppState.h"

namespace kel {
namespace {

constexpr int kSide = 160;

// The start picture's first frame in a fresh view, its context made on a thread or in place.
std::vector<std::uint32_t> FirstFrame(bool onThread) {
  AppState app;
  app.programFolder = KELVARI_PROGRAM_DIR;
  Renderer renderer;
  QWindow* view = renderer.CreateView();
  view->resize(kSide, kSide);
  view->show();
  if (onThread) renderer.BeginInitDevice();
  for (int i = 0; i < 200 && !view->isExposed(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
  std::vector<std::uint32_t> pixels;
  EXPECT_TRUE(view->isExposed());
  EXPECT_TRUE(renderer.InitDevice(app, Renderer::Shaders::kLater));
  if (onThread) {
    EXPECT_EQ(QOpenGLContext::currentContext()->thread(), QThread::currentThread());
  }
  // The frame goes into a framebuffer of the view's size that can be read back; the states
  // the thread left behind are the context's all the same.
  if (renderer.UseOffscreenTarget(kSide, kSide) && renderer.LoadPointerMeshes(app) &&
      renderer.LoadTileMesh(app)) {
    renderer.BuildScene(app);
    EXPECT_TRUE(renderer.CompileFirstFrameShaders());
    test::LookDownAtThePointer(app, 3);
    const FrameResult frame = renderer.DrawFrame(app);
    EXPECT_TRUE(frame.ok());
    EXPECT_TRUE(frame.drawn);
    pixels.resize(static_cast<std::size_t>(kSide) * kSide);
    if (!renderer.ReadPixels(pixels.data())) pixels.clear();
    EXPECT_TRUE(renderer.CompileRemainingShaders());
  }
  renderer.Release();
  delete view;
  return pixels;
}

TEST(ThreadedDevice, IsTakenOverByTheCallerAndDrawsTheStartPictureAsInPlace) {
  const std::vector<std::uint32_t> threaded = FirstFrame(true);
  const std::vector<std::uint32_t> inPlace = FirstFrame(false);
  ASSERT_EQ(threaded.size(), static_cast<std::size_t>(kSide) * kSide);
  ASSERT_EQ(inPlace.size(), threaded.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < threaded.size(); ++i) differing += threaded[i] != inPlace[i];
  EXPECT_EQ(differing, 0u);
  // The pointer is in the picture, not only the background.
  EXPECT_NE(std::count(inPlace.begin(), inPlace.end(), inPlace[0]), static_cast<long>(inPlace.size()));
}

}  // namespace
}  // namespace kel
