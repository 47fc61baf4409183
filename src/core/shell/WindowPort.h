#pragma once

// The tool windows as the commands see them. Button dispatch and focus navigation never touch a
// toolkit: they find a window by its name (the value activeWindow takes while it has the
// focus) and press, double-click or focus its controls by control name and index, as a click
// of the mouse would. The editor's windows implement WindowPort; tests use plain fakes.

#include <cstdint>
#include <string>
#include <string_view>

namespace kel {

class WindowPort {
 public:
  virtual ~WindowPort() = default;

  virtual std::string_view Name() const = 0;
  // Loaded: opened and not closed since (a hidden window stays loaded).
  virtual bool IsLoaded() const = 0;
  virtual bool IsVisible() const = 0;
  // Shows the window, loading it first when it is not loaded.
  virtual void Open() = 0;
  virtual void Hide() = 0;
  // Unloads the window: Left and Top go into its record, its focus index becomes 0.
  virtual void Close() = 0;
  virtual void BringToFront() = 0;

  virtual std::int16_t FocusIndex() const = 0;
  virtual void SetFocusIndex(std::int16_t index) = 0;

  // Run the click or double-click handler of a control, or give it the focus (its focus handler
  // has run when the call returns). false when the window has no such control.
  virtual bool Press(std::string_view control, int index = 0) = 0;
  virtual bool DoubleClick(std::string_view control, int index = 0) = 0;
  virtual bool Focus(std::string_view control, int index = 0) = 0;
  // Sets the value of a slider or similar control; false when there is none.
  virtual bool SetValue(std::string_view control, int index, int value) { return false; }
  virtual bool ControlVisible(std::string_view control, int index = 0) const { return false; }
  virtual bool SetControlVisible(std::string_view control, int index, bool visible) {
    return false;
  }
  // A window's own public procedures and properties. Query returns 0 and Invoke false for
  // unknown names. The commands use:
  //   "Vertex-Liste"    Query "WelcheAnsicht" (0 the full list), "gewählterVIndex";
  //                     Invoke "SelectRow" (list row)
  //   "Dreiecks-Liste"  Query "shownTriangle"; Invoke "ShowTriangle" (triangle number)
  //   "Neues Dreieck"   Invoke "EckeEinsetzen", "EckeVerwerfen"
  //   "Materialsammlung" Invoke "MatÜbernehmen"; "Alle Dreiecke" Invoke "ToggleCheck"
  //   "Gruppen"         Query "currentGroup" (the group shown), "groupScrollEnabled" (1 while
  //                     the picture has groups); SetValue "HScroll1" (shows that group),
  //                     "HScroll2" (visible), "HScroll3" (the group command)
  //   "Übersicht"       Query "markedGroup" (arg: the table, 0 or 1)
  //   "Datei"           Invoke "SendEnter" (Enter in the name box); Query "WasWarDran"
  //   "Ablage"          Query "cutMode" (the mode slider); Invoke "ZeigerLabels" (show the
  //                     pointer's position)
  //   "Menu"            InvokeText "Panel2" (text); Invoke "StartTimer2", "EndRequest"
  virtual int Query(std::string_view what, int arg = 0) const { return 0; }
  virtual bool Invoke(std::string_view action, int arg = 0) { return false; }
  virtual bool InvokeText(std::string_view action, std::string_view text) { return false; }

  // The direction-pad handler and the refresh of every shown value.
  virtual void BewegeFokus() = 0;
  virtual void Beschriften() {}
};

// Finds windows by name. Windows are created and loaded on first opening.
class WindowDirectory {
 public:
  virtual ~WindowDirectory() = default;
  // The window when it exists (loaded or not); nullptr otherwise. Never creates one.
  virtual WindowPort* Find(std::string_view name) = 0;
  // Creates the window when needed, loads and shows it. nullptr when no such window is built.
  virtual WindowPort* Open(std::string_view name) = 0;
  // Gives the focus to the 3D view of the main window.
  virtual void FocusView() = 0;
  virtual bool MainMaximised() const { return false; }
};

}  // namespace kel
