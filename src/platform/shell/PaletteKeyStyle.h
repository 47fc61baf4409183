#pragma once

// The application's style with one change: every palette with the same colours reaches the
// style as one palette. The style keeps the pixmaps it paints controls from per palette, and
// the tool windows give a control a new palette whenever its colours change (every move of the
// focus); without this each change would add pixmaps to the cache until it is full, so that the
// editor's memory grew with every window opened and closed.

#include <QPalette>
#include <QProxyStyle>

#include <map>
#include <vector>

namespace kel {

class PaletteKeyStyle : public QProxyStyle {
 public:
  // Wraps the style of that name (the application's own when empty).
  explicit PaletteKeyStyle(const QString& baseStyle);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

  // The one palette kept for these colours (the current colour group of p is kept as it is).
  const QPalette& Shared(const QPalette& p) const;
  std::size_t sharedCount() const { return shared_.size(); }

 private:
  mutable std::map<std::vector<QRgb>, QPalette> shared_;
};

}  // namespace kel
