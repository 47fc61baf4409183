#pragma once

// Captions laid out for a narrower system font than the one this platform has: a caption that
// does not fit its control at the window's font is set in a narrower cut of the same font
// (down to three quarters of its width), so that the place of every control stays as it is
// and the whole text still shows.

#include <QWidget>

namespace kel {

// Narrows w's font until its text (a label's or a button's caption) fits its width; a text
// that fits is left in the full width. Call again after the text changes.
void NarrowToFit(QWidget* w);

}  // namespace kel
