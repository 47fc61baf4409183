// The reference of bench_start: a bare Qt window with an OpenGL 3.3 context, shown, cleared
// and presented once; then one byte on descriptor 3 and the end.

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QWindow>

#include <unistd.h>

int main(int argc, char** argv) {
  int n = 1;
  QGuiApplication application(n, argv);
  (void)argc;
  QWindow window;
  window.setSurfaceType(QSurface::OpenGLSurface);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSwapInterval(1);
  window.setFormat(format);
  window.resize(1280, 960);
  window.show();
  while (!window.isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QOpenGLContext context;
  context.setFormat(format);
  if (!context.create() || !context.makeCurrent(&window)) return 1;
  context.functions()->glClearColor(0.25f, 0.36f, 0.36f, 1);
  context.functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  context.swapBuffers(&window);
  const char done = 1;
  [[maybe_unused]] const auto written = ::write(3, &done, 1);
  ::_exit(0);
}
