#pragma once

// The base of every tool window: a borderless floating tool window with a name (the value of
// activeWindow while it has the focus), its window record, its controls numbered by focus
// index, and the rules every window shares: the focus handlers that set activeWindow and paint
// the focus colour, focus following the mouse, the texel lock, placement at load and the
// position on close, twips and the colour roles of the colour table. The button dispatch and
// the focus navigation press or focus a control through the generic entries of WindowPort.
//
// A window of the editor, in short:
//   class frmRaster : public ToolWindow {
//     frmRaster(AppState& app, WindowRegistry& r) : ToolWindow(app, r, "Raster", "frmRaster") {
//       ToolControl& c = AddControl(button, "cmdRaster", 0, 5, ControlKind::Button);
//       c.click = [this] { ... };   // what a click and the dispatch's press run
//     }
//     void OnLoad() override { PlaceFromRecord({defaultLeft, defaultTop}); ... }
//     void BewegeFokus() override { if (Held(6)) MoveByPad(Hat()); else ...FocusNumber(k)... }
//   };
//   // in the source file: the window joins the catalog, and the registry creates it on first
//   // opening
//   const WindowRegistrar kRegistrar("Raster", "frmRaster", [](AppState& a, WindowRegistry& r) {
//     return std::make_unique<frmRaster>(a, r); });
// and the library is made with kelvari_window_library() so that the registrar is linked in.
// Window-specific procedures the commands call ("WelcheAnsicht", "EckeEinsetzen", ...) are
// answered by overriding Query, Invoke or InvokeText.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "shell/WindowPort.h"
#include "shell/WindowRecord.h"

class QFrame;

namespace kel {

class WindowRegistry;

// The names of the windows that have something special: the texel editor holds the focus
// until it closes itself; "Bild" is the main window.
inline constexpr std::string_view kTexelWindow = "Texel";
inline constexpr std::string_view kMainWindow = "Bild";

enum class ControlKind { Button, Slider, Field, List, Label, Other };

// One control of a tool window as the focus handlers and the commands know it.
struct ToolControl {
  QString name;         // the control's name, also its objectName ("cmdDatei")
  int index = 0;        // index within a control array
  int focusNumber = 0;  // the window's focus index while this control has the focus
  QWidget* widget = nullptr;
  ControlKind kind = ControlKind::Other;
  std::function<void()> click;        // what a mouse click runs
  std::function<void()> doubleClick;  // list boxes and double-clickable fields
  std::function<void()> gotFocus;     // the window's own part, after the common rule
  std::function<void()> lostFocus;
  bool followsMouse = true;  // hovering gives it the focus while its window is active
};

class ToolWindow : public QWidget, public WindowPort {
  Q_OBJECT

 public:
  ToolWindow(AppState& app, WindowRegistry& registry, std::string name, std::string className);
  ~ToolWindow() override;

  // WindowPort.
  std::string_view Name() const override { return name_; }
  bool IsLoaded() const override { return loaded_; }
  bool IsVisible() const override;
  void Open() override;
  void Hide() override;
  void Close() override;
  void BringToFront() override;
  std::int16_t FocusIndex() const override;
  void SetFocusIndex(std::int16_t index) override;
  bool Press(std::string_view control, int index = 0) override;
  bool DoubleClick(std::string_view control, int index = 0) override;
  bool Focus(std::string_view control, int index = 0) override;
  void BewegeFokus() override {}

  const std::string& ClassName() const { return className_; }
  WindowRecord& Record() const;
  AppState& app() const { return app_; }
  WindowRegistry& registry() const { return registry_; }

  // The generic entry of the dispatch by focus number: press or focus the control that the
  // window's focus index k names. false when there is none.
  bool PressNumber(int k);
  bool FocusNumber(int k);

  ToolControl* FindControl(std::string_view name, int index = 0);
  ToolControl* ControlByFocusNumber(int focusNumber);
  // The control of this window that has the focus, or nullptr.
  ToolControl* FocusedControl() const { return focused_; }
  // Gives the control the focus: the common focus rule, then its own handler, both before the
  // call returns; then the toolkit's keyboard focus.
  void FocusControl(ToolControl& c);
  // Called by the registry when another control anywhere got the focus.
  void LoseFocus(ToolControl& c);

  // Twips (1440 per inch) and pixels at the screen's logical resolution: 15 twips per pixel at
  // 96 dots per inch. Values beyond the int range (a damaged settings file) stop at its ends.
  static int TwipsToPixels(int twips);
  static int PixelsToTwips(int pixels);
  // Whether a window of `size` placed at `start` ends within `limit` (all in one unit),
  // computed without overflow for any stored value.
  static bool EndsWithin(int start, int size, int limit) {
    return static_cast<long long>(start) + size <= limit;
  }
  // Colour table entries 7..11 are 0x00BBGGRR values.
  QColor TableColour(int entry) const;
  static QColor FromBgr(std::int32_t bgr);
  // Background (and text) colour of a window or control.
  static void PaintWidget(QWidget* w, const QColor& back, const QColor* text = nullptr);

  // The gamepad as the direction-pad handlers read it.
  int Hat() const;
  bool Held(int logicalButton) const;
  // The number the user sees for a logical button: its physical index + 1.
  int ButtonNumber(int logicalButton) const;

 protected:
  ToolControl& AddControl(QWidget* widget, const QString& name, int index, int focusNumber,
                          ControlKind kind);
  // The load event of the window, after the common colours; the close event before the
  // record is written.
  virtual void OnLoad() {}
  virtual void OnClose() {}
  // After a click on the window's background or the window itself getting the focus.
  virtual void OnActivated() {}
  // Whether hovering may move the focus now (not while a text is being edited, say).
  virtual bool MayFollowMouse() const { return true; }
  // Whether closing stores the window's place in its record now.
  virtual bool RemembersPlace() const { return true; }

  // Tool-window placement at load: the stored top when the main window is in its normal state
  // and the top is above 0 and leaves the window inside the screen height, then the stored
  // left likewise; otherwise the default position (twips).
  void PlaceFromRecord(QPoint defaultTwips);
  // Window background colour 7, labels colour 11 on 7, fields colour 8 on 10, buttons 10,
  // highlight bar 9.
  void PaintColours();
  // Moves the window with button 6 and the pad by 120 twips, inside the screen; the top does
  // not rise above the main window's top.
  void MoveByPad(int hat);
  // The texel editor keeps the focus while it is open: true (and the texel editor comes to the
  // front) when this window must not take it.
  bool TexelLocked();
  // Makes this window the active one (texel lock applies).
  void Activate();
  // The bar in colour 9 shown behind the focused slider's row.
  void SetHighlightBar(QFrame* bar) { highlightBar_ = bar; }
  void ShowHighlightBehind(QWidget* row);
  void HideHighlight();
  // Paints all buttons colour 10 and the focused one colour 9.
  void PaintButtons();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  std::vector<std::unique_ptr<ToolControl>> controls_;

 private:
  AppState& app_;
  WindowRegistry& registry_;
  std::string name_;
  std::string className_;
  bool loaded_ = false;
  bool closing_ = false;  // a close in progress (closing may move the focus, which closes)
  ToolControl* focused_ = nullptr;
  QFrame* highlightBar_ = nullptr;
};

}  // namespace kel
