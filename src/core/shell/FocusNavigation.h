#pragma once

// The direction pad ("Steuerkreuz"): it moves the focus inside the window that has it, changes
// focused values, and with button 6 moves the window or resizes the main window. Here: the
// routing to the active window's BewegeFokus with its recovery, the main window's own table,
// and the 3D view's focus handler.

#include <cstdint>
#include <string_view>

#include "app/AppState.h"
#include "model/Flag.h"

namespace kel {

// The names of the windows (their activeWindow tags), "Bild" the main window.
bool IsWindowName(std::string_view name);

// One pass: -1 when the pad acted (or its failure was recovered), else 0.
Flag SteuerkreuzAuswerten(AppState& app);

// The 3D view got the focus: hide the raster window; close the material collection, the file
// window, the view options, the texture chooser and the gamepad window; "Bild" active, focus
// index 0, passCode 9. The texel lock applies; the editing flag of the coordinate fields is the
// main window's to clear.
void ViewGotFocus(AppState& app);

// The main window as its direction-pad table and its resizing see it. Sizes in twips.
class MainFrame {
 public:
  virtual ~MainFrame() = default;
  virtual bool IsMaximised() const = 0;
  virtual bool IsMinimised() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual void Maximise() = 0;
  virtual void Restore() = 0;  // back to the normal size
  virtual void Resize(int widthTwips, int heightTwips) = 0;
};

// The main window's BewegeFokus ("Bild" active).
void MainBewegeFokus(AppState& app, MainFrame& frame);

}  // namespace kel
