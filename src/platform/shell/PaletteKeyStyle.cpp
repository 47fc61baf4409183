/*
 * Swaps the palette in a style option for a shared one of the same colours while the wrapped style
 * draws. The three draw functions each hold a SharedPaletteFor during the base call; it gets the
 * palette from Shared, which looks it up by its colours, and puts the option's own back at the
 * end.
 */
#include "PaletteKeyStyle.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace kel {
namespace {

// Lends an option the shared palette for one call of the wrapped style and gives its own back.
class SharedPaletteFor {
 public:
  // The option is changed in place despite its const, so it must stay alive until the destructor
  // has restored it. A null option is passed through.
  SharedPaletteFor(const PaletteKeyStyle& style, const QStyleOption* option)
      : option_(const_cast<QStyleOption*>(option)) {
    if (!option_) return;
    own_ = option_->palette;
    // The stored palette carries the current group of whichever palette came first. Without the
    // option's own group a disabled control could be drawn in active colours.
    const QPalette::ColorGroup group = own_.currentColorGroup();
    option_->palette = style.Shared(own_);
    option_->palette.setCurrentColorGroup(group);
  }
  ~SharedPaletteFor() {
    if (option_) option_->palette = own_;
  }
  SharedPaletteFor(const SharedPaletteFor&) = delete;
  SharedPaletteFor& operator=(const SharedPaletteFor&) = delete;

 private:
  QStyleOption* option_;
  QPalette own_;
};

}  // namespace

// An unknown style name makes the factory return null, which has the same effect as an empty name.
PaletteKeyStyle::PaletteKeyStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle.isEmpty() ? nullptr : QStyleFactory::create(baseStyle)) {}

const QPalette& PaletteKeyStyle::Shared(const QPalette& p) const {
  std::vector<QRgb> colours;
  colours.reserve(static_cast<std::size_t>(QPalette::NColorGroups) *
                  static_cast<std::size_t>(QPalette::NColorRoles));
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r)
      colours.push_back(p.color(QPalette::ColorGroup(g), QPalette::ColorRole(r)).rgba());
  // The first palette seen with these colours is kept and handed out for later equal ones. Entries
  // are not removed, and map nodes do not move, so the returned reference stays valid as the map
  // grows.
  auto it = shared_.find(colours);
  if (it == shared_.end()) it = shared_.emplace(std::move(colours), p).first;
  return it->second;
}

void PaletteKeyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  SharedPaletteFor shared(*this, option);
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PaletteKeyStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  SharedPaletteFor shared(*this, option);
  QProxyStyle::drawControl(element, option, painter, widget);
}

void PaletteKeyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  SharedPaletteFor shared(*this, option);
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace kel
