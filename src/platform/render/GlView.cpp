/*
 * Requests an OpenGL 3.3 core surface, and marks the shown frame as lost on expose or resize until
 * TakeShownFrameLost clears the mark.
 */
#include "GlView.h"

#include <QSurfaceFormat>

namespace kel {

GlView::GlView() {
  setSurfaceType(QSurface::OpenGLSurface);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSwapInterval(1);
  // Must precede creation of the native window, which takes its format then.
  setFormat(format);
  setObjectName(QStringLiteral("pic3DAnsicht"));
}

void GlView::exposeEvent(QExposeEvent* event) {
  shownFrameLost_ = true;
  QWindow::exposeEvent(event);
}

void GlView::resizeEvent(QResizeEvent* event) {
  shownFrameLost_ = true;
  QWindow::resizeEvent(event);
}

}  // namespace kel
