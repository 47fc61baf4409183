// The view's context made on a thread of its own while the caller waits for its window: the
// caller takes it over, draws with it and lets it go as with a context made in place.

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include "Renderer.h"
#include "app/AppState.h"

namespace kel {
namespace {

TEST(ThreadedDevice, IsTakenOverByTheCallerAndDrawsTheStartPicture) {
  AppState app;
  app.programFolder = KELVARI_PROGRAM_DIR;
  Renderer renderer;
  QWindow* view = renderer.CreateView();
  view->resize(160, 120);
  view->show();
  renderer.BeginInitDevice();
  for (int i = 0; i < 200 && !view->isExposed(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
  ASSERT_TRUE(view->isExposed());
  ASSERT_TRUE(renderer.InitDevice(app, Renderer::Shaders::kLater));
  EXPECT_EQ(QOpenGLContext::currentContext()->thread(), QThread::currentThread());
  ASSERT_TRUE(renderer.LoadPointerMeshes(app));
  ASSERT_TRUE(renderer.LoadTileMesh(app));
  renderer.BuildScene(app);
  EXPECT_TRUE(renderer.CompileFirstFrameShaders());
  const FrameResult frame = renderer.DrawFrame(app);
  EXPECT_TRUE(frame.ok());
  EXPECT_TRUE(frame.drawn);
  EXPECT_TRUE(renderer.CompileRemainingShaders());
  renderer.Release();
  delete view;
}

}  // namespace
}  // namespace kel
