#include "GlView.h"

#include <QResizeEvent>
#include <QSurfaceFormat>

namespace kel {

GlView::GlView() {
  setSurfaceType(QSurface::OpenGLSurface);
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSwapInterval(1);
  setFormat(format);
  setObjectName(QStringLiteral("pic3DAnsicht"));
}

void GlView::resizeEvent(QResizeEvent* event) {
  QWindow::resizeEvent(event);
  if (onResize) onResize(event->size().width(), event->size().height());
}

void GlView::exposeEvent(QExposeEvent* event) { QWindow::exposeEvent(event); }

}  // namespace kel
