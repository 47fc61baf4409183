/*
 * Plays a script against the editor running in the same process: it feeds a virtual SDL gamepad,
 * sends keys, presses controls and compares the editor's state with what the script expects.
 * OnPass drives it, running lines through Run until one has to wait for a later pass, and AskEnd
 * starts the shutdown when the script stops or fails. Run leaves expectations to Check. AfterEnd
 * takes the lines that were not reached, so it belongs after the editor has ended. Errors are
 * collected in failed_, which is set by Fail or by an overdue shutdown and is not cleared here.
 */
#include "PadPlayer.h"

#include <QApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "Editor.h"
#include "ScreenShot.h"
#include "WindowRegistry.h"
#include "XMouse.h"
#include "shell/DispatchSupport.h"
#include "frmKelvari.h"

namespace kel::padplay {

namespace {

constexpr int kEndPatience = 600;  // passes the editor may take to end after the request
constexpr int kReadPatience = 60;  // passes a press may wait for the editor to read the pad
constexpr int kShotWidth = 645;    // pixels: the picture area of a tutorial page at 96 dpi

// The resident memory of this process (the editor runs in it), in KB.
long ResidentKb() {
  // The second number in statm is the resident size in pages: with pages of 4096 bytes, 25000
  // pages give 100000 KB. A failed reading gives 0, which "expect memory" does not accept as a
  // mark.
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long size = 0, resident = 0;
  const int n = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  return n == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The whole string has to be a number: "12x", "+5", an empty string and a value too large for long
// are all refused. `out` may have changed even then, so callers look at the result first.
bool ToInt(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

PadPlayer::PadPlayer(std::vector<ScriptLine> script, std::filesystem::path programFolder)
    : script_(std::move(script)), folder_(std::move(programFolder)) {
  // The filter sits on the application, so a QApplication has to exist before the player is built.
  qApp->installEventFilter(&watch_);
}

PadPlayer::~PadPlayer() { Unplug(); }

// Does nothing when a pad is already there, so a second "plug" line succeeds without attaching
// another device.
bool PadPlayer::Plug(std::string& error) {
  if (pad_) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = 6;
  desc.nbuttons = 32;
  desc.nhats = 1;
  desc.name = "Kelvari Testpad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  pad_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!pad_) {
    error = SDL_GetError();
    return false;
  }
  // The device index can shift when joysticks come and go, so the instance id is kept for Unplug
  // to find the device again.
  padId_ = SDL_JoystickInstanceID(pad_);
  // -1 and not 0, because the editor adds 32768 and takes 32767 as the centre.
  for (int a = 0; a < 4; ++a) SDL_JoystickSetVirtualAxis(pad_, a, -1);  // exactly centred
  return true;
}

// Closes the handle, then searches for the current index of the device by its instance id, as
// detaching needs an index. Without a pad it returns at once, so the destructor may follow an
// "unplug" line.
void PadPlayer::Unplug() {
  if (!pad_) return;
  SDL_JoystickClose(pad_);
  pad_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == padId_) SDL_JoystickDetachVirtual(i);
  padId_ = -1;
}

// Looks at the first line only and runs nothing; an "unplug" further down does not count.
bool PadPlayer::StartsUnplugged() const {
  return !script_.empty() && !script_.front().words.empty() &&
         script_.front().words.front() == "unplug";
}

// Only reports and sets failed_. The caller has to return by itself, and OnPass asks for the end
// once it sees the flag.
void PadPlayer::Fail(const ScriptLine& line, const std::string& why) {
  std::cerr << "padplay: Zeile " << line.number << ": " << line.text << ": " << why << "\n";
  failed_ = true;
}

void PadPlayer::NoteBox(const std::string& title, const std::string& text) {
  std::cerr << "padplay: Meldung \"" << title << "\": " << text << "\n";
  // Title and text are stored as one string, so "expect box" finds a piece of either.
  boxes_.push_back(title + "\n" + text);
}

void PadPlayer::SetButton(int physical, bool down) {
  // Scripts count buttons from 1 and SDL from 0: button 1 is SDL button 0. Callers check the range
  // 1 to 32 beforehand.
  SDL_JoystickSetVirtualButton(pad_, physical - 1, down ? 1 : 0);
}

// An unknown or missing direction fails the line and leaves the hat centred.
void PadPlayer::SetHat(const std::string& dir, const ScriptLine& line) {
  Uint8 v = SDL_HAT_CENTERED;
  if (dir == "up")
    v = SDL_HAT_UP;
  else if (dir == "right")
    v = SDL_HAT_RIGHT;
  else if (dir == "down")
    v = SDL_HAT_DOWN;
  else if (dir == "left")
    v = SDL_HAT_LEFT;
  else if (dir != "none")
    Fail(line, "unbekannte Richtung \"" + dir + "\"");
  SDL_JoystickSetVirtualHat(pad_, 0, v);
}

// Keeps one condition for OnPass to test before it goes on. It looks at the editor's live pad
// state through a pointer, not at a copy, so the editor has to outlive the wait. A new call
// replaces the previous condition and restarts the patience.
void PadPlayer::AwaitRead(Editor& editor, std::function<bool(const JoyState&)> read) {
  const JoyState* joy = &editor.app().shell.joy;
  awaitRead_ = [joy, read = std::move(read)] { return read(*joy); };
  readPatience_ = kReadPatience;
}

void PadPlayer::AskEnd(Editor& editor) {
  // Repeated calls must not reset passesSinceEnd_, or the limit in OnPass would never be reached.
  if (endAsked_) return;
  endAsked_ = closing_ = true;
  passesSinceEnd_ = 0;
  editor.mainWindow().close();  // the first request to end
}

// The order of the checks matters: a running shutdown comes before everything else, then the waits
// for mouse, pad and passes, then the release of a pressed button, and only then the next script
// line.
void PadPlayer::OnPass(Editor& editor) {
  if (keepRunning_ && !endAsked_ && IsSet(editor.app().shell.endRequested))
    cmd::WithdrawEndRequest(editor.app());
  if (endAsked_) {
    // Closing again ends the program while the request is pending; a request withdrawn in the
    // meantime (a window event between the two) is simply asked again.
    ++passesSinceEnd_;
    // closing_ is set by AskEnd alone. After "signal" or "destroy" the passes are merely counted,
    // so that the editor has to end without help.
    if (closing_) editor.mainWindow().close();
    if (passesSinceEnd_ > kEndPatience) {
      std::cerr << "padplay: das Programm endet nicht nach der Aufforderung zum Beenden\n";
      failed_ = true;
      // Stops the editor's loop by force on pass 601 after the request, so a hanging shutdown ends
      // as a failed run.
      editor.app().shell.running = kClear;
    }
    return;
  }
  // Nothing else moves on while a mouse action is outstanding, not even the pass counters below.
  if (AwaitingMouse()) return;
  if (awaitRead_) {
    // A pressed or released button waits until the editor has read it: a pass in which a
    // window event left work for the pass polls no pad.
    if (!awaitRead_() && --readPatience_ > 0) return;
    // Reached when the editor has read the pad or the patience has run out; in the second case the
    // script goes on without an error.
    awaitRead_ = nullptr;
  }
  // Counts down once a pass. After "passes 3" in pass 10, passes 11 and 12 return here and the
  // next line runs in pass 13.
  if (waitPasses_ > 0 && --waitPasses_ > 0) return;
  for (;;) {
    if (!pending_.empty()) {
      // Line number 0 marks a release made up by the player. Run takes it as the end of a press or
      // tap and waits until the editor has read it. Releases go before the end check, so a press
      // on the last line of the script is still let go.
      ScriptLine release{0, "", pending_.front()};
      pending_.erase(pending_.begin());
      Run(editor, release);
      waitPasses_ = 1;
      return;
    }
    if (failed_ || next_ >= script_.size()) {
      AskEnd(editor);
      return;
    }
    // next_ moves on before the line runs, so AfterEnd starts behind the line that ended the
    // script.
    const ScriptLine& line = script_[next_++];
    const Step s = Run(editor, line);
    // A key or a click may ask for the end too, before the next command presses on.
    if (keepRunning_ && IsSet(editor.app().shell.endRequested))
      cmd::WithdrawEndRequest(editor.app());
    if (failed_) {
      AskEnd(editor);
      return;
    }
    if (s == Step::kWait) return;
    if (s == Step::kStop) {
      AskEnd(editor);
      return;
    }
  }
}

// Carries out one line and says how OnPass continues: kGoOn takes the next line in the same pass,
// kWait leaves it for a later pass, and kStop asks the editor to end, after a failure as well as
// after "end".
PadPlayer::Step PadPlayer::Run(Editor& editor, const ScriptLine& line) {
  const std::vector<std::string>& w = line.words;
  const std::string& cmd = w[0];
  // Returns 0 after a failure, which can look like a real value, so failed_ has to be checked
  // before the number is used.
  auto arg = [&](size_t i) -> long {
    long v = 0;
    if (i >= w.size() || !ToInt(w[i], v)) Fail(line, "Zahl erwartet");
    return v;
  };

  if (cmd == "pad") {
    static const std::pair<const char*, int> axes[] = {{"x", 0}, {"y", 1}, {"z", 2}, {"rz", 3}};
    for (size_t i = 1; i < w.size(); ++i) {
      const size_t eq = w[i].find('=');
      long v = 0;
      int axis = -1;
      for (auto [name, a] : axes)
        if (w[i].substr(0, eq) == name) axis = a;
      // The lower limit is -32767 because 1 is subtracted below, and -32768 is the smallest value
      // an axis can hold. An input of 0 becomes -1, which the editor sees as 32767, its centre;
      // 32767 is seen as 65534.
      if (eq == std::string::npos || axis < 0 || !ToInt(w[i].substr(eq + 1), v) || v < -32767 ||
          v > 32767) {
        Fail(line, "erwartet x=N y=N z=N rz=N mit N von -32767 bis 32767");
        return Step::kStop;
      }
      // The editor reads SDL's value + 32768 and takes 32767 as the centre.
      SDL_JoystickSetVirtualAxis(pad_, axis, static_cast<Sint16>(v - 1));
    }
    return Step::kGoOn;
  }
  if (cmd == "plug") {
    std::string error;
    if (!Plug(error)) Fail(line, "kein virtuelles Gamepad: " + error);
    return failed_ ? Step::kStop : Step::kGoOn;
  }
  if (cmd == "unplug") {
    Unplug();
    return Step::kGoOn;
  }
  if (cmd == "hat") {
    SetHat(w.size() > 1 ? w[1] : "", line);
    // A "hat none" written in the script does not wait; only the release queued by "tap" does.
    if (line.number == 0)  // the end of a tap
      AwaitRead(editor, [](const JoyState& j) { return j.pov[0] == -1; });
    return Step::kGoOn;
  }
  if (cmd == "hold" || cmd == "release") {
    for (size_t i = 1; i < w.size(); ++i) {
      const long b = arg(i);
      if (b < 1 || b > 32) Fail(line, "Buttons 1 bis 32");
      if (failed_) return Step::kStop;
      SetButton(static_cast<int>(b), cmd == "hold");
      if (line.number == 0)  // the end of a press
        AwaitRead(editor, [b](const JoyState& j) { return j.buttons[static_cast<size_t>(b - 1)] == 0; });
    }
    return Step::kGoOn;
  }
  if (cmd == "passes") {
    const long n = arg(1);
    if (failed_ || n < 0) return Step::kStop;
    // "passes 0" does not wait at all and goes on in the same pass.
    waitPasses_ = static_cast<int>(n);
    return n > 0 ? Step::kWait : Step::kGoOn;
  }
  // A press is spread over several passes: the button goes down, the editor reads it, the queued
  // release lifts it, and the next line waits until that has been read too. Going down and up
  // within one pass could stay unnoticed by an editor that polls the pad.
  if (cmd == "press") {
    const long b = arg(1);
    if (b < 1 || b > 32) Fail(line, "Buttons 1 bis 32");
    if (failed_) return Step::kStop;
    SetButton(static_cast<int>(b), true);
    AwaitRead(editor, [b](const JoyState& j) { return j.buttons[static_cast<size_t>(b - 1)] != 0; });
    pending_.push_back({"release", w[1]});
    waitPasses_ = 1;
    return Step::kWait;
  }
  if (cmd == "tap") {
    SetHat(w.size() > 1 ? w[1] : "", line);
    if (failed_) return Step::kStop;
    // Any direction satisfies this, as the editor's pov is -1 only while the hat is centred.
    AwaitRead(editor, [](const JoyState& j) { return j.pov[0] != -1; });
    pending_.push_back({"hat", "none"});
    waitPasses_ = 1;
    return Step::kWait;
  }
  if (cmd == "key" || cmd == "text") {
    if (w.size() < 2) {
      Fail(line, cmd == "key" ? "Tastenname erwartet" : "Text erwartet");
      return Step::kStop;
    }
    // The focused control: the toolkit's, or (when no window is active, as on a bare X server)
    // the focus widget of the window the editor holds active.
    QWidget* target = QApplication::focusWidget();
    if (!target) {
      auto* active = dynamic_cast<QWidget*>(editor.registry().Find(editor.app().activeWindow));
      if (!active) active = &editor.mainWindow();
      target = active->focusWidget() ? active->focusWidget() : active;
    }
    if (cmd == "text") {
      // QTest hands the keys directly to the widget, so this works without keyboard focus from the
      // X server.
      QTest::keyClicks(target, QString::fromStdString(w[1]));
      return Step::kGoOn;
    }
    const QKeySequence seq(QString::fromStdString(w[1]));
    // The empty check comes first, since an empty sequence has no element 0. Only the first
    // combination is used: of "Ctrl+K, Ctrl+C" just Ctrl+K is sent.
    if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown) {
      Fail(line, "unbekannte Taste");
      return Step::kStop;
    }
    QTest::keyClick(target, seq[0].key(), seq[0].keyboardModifiers());
    return Step::kGoOn;
  }
  if (cmd == "click") {
    if (w.size() < 3) {
      Fail(line, "erwartet: click FENSTER STEUERELEMENT [INDEX]");
      return Step::kStop;
    }
    const int index = w.size() > 3 ? static_cast<int>(arg(3)) : 0;
    if (failed_) return Step::kStop;
    // This goes through the window's own port and moves no pointer. Focus is tried only if Press
    // returns false, and the line fails when both do.
    WindowPort* window = editor.registry().Find(w[1]);
    if (!window || !window->IsLoaded()) {
      Fail(line, "Fenster \"" + w[1] + "\" ist nicht geladen");
      return Step::kStop;
    }
    if (!window->Press(w[2], index) && !window->Focus(w[2], index))
      Fail(line, "Fenster \"" + w[1] + "\" hat kein Steuerelement \"" + w[2] + "\"");
    return failed_ ? Step::kStop : Step::kGoOn;
  }
  if (cmd == "mouse") return RunMouse(editor, line);
  if (cmd == "shot") {
    // The file lies below the program folder: a script names no place outside it.
    const std::string rel = w.size() > 1 ? w[1] : "";
    if (!IsFileBelowFolder(rel, ".jpg")) {
      Fail(line, "erwartet: shot DATEI.jpg unterhalb des Programmordners");
      return Step::kStop;
    }
    // Lets the windows shown by the last commands paint before the screen is read.
    QApplication::processEvents();
    std::string error;
    if (!SaveScreenShot(folder_ / rel, kShotWidth, error)) Fail(line, error);
    return failed_ ? Step::kStop : Step::kGoOn;
  }
  if (cmd == "expect") {
    if (w.size() > 1 && (w[1] == "file" || w[1] == "nofile")) {
      // Files are checked once the editor has ended, when they follow "end".
      if (!endAsked_) Check(line);
      return Step::kGoOn;
    }
    // Check reads the editor through these two pointers. The kinds of expectation that AfterEnd
    // admits need only folder_ and boxes_, so they do not depend on them.
    currentApp_ = &editor.app();
    currentRegistry_ = &editor.registry();
    Check(line);
    return failed_ ? Step::kStop : Step::kGoOn;
  }
  if (cmd == "end") return Step::kStop;
  if (cmd == "signal") {
    // SIGTERM or SIGINT as from outside; the editor ends through its shutdown.
    const std::string name = w.size() > 1 ? w[1] : "TERM";
    if (name != "TERM" && name != "INT") {
      Fail(line, "signal TERM oder signal INT");
      return Step::kStop;
    }
    std::raise(name == "TERM" ? SIGTERM : SIGINT);
    endAsked_ = true;  // no request of ours: the editor ends by itself
    // With endAsked_ set, OnPass runs no further lines and counts passes from here; the rest of
    // the script is left to AfterEnd.
    passesSinceEnd_ = 0;
    return Step::kWait;
  }
  if (cmd == "keep" && w.size() == 2 && w[1] == "running") {
    // From now on an end request of the script's own input is withdrawn at once, as the menu
    // button does: a random script can never end the editor by itself.
    keepRunning_ = true;
    // Holds until the player itself asks for the end: OnPass withdraws requests only while
    // endAsked_ is clear.
    return Step::kGoOn;
  }
  if (cmd == "memory" && w.size() == 2 && w[1] == "mark") {
    // A later mark replaces this one, and growth is measured from the latest.
    memoryMark_ = ResidentKb();
    std::cerr << "padplay: Speicher bei Zeile " << line.number << ": " << memoryMark_ << " KB\n";
    return Step::kGoOn;
  }
  if (cmd == "destroy") {
    // The main window destroyed from outside; the editor must end by itself.
    std::string error;
    if (!DestroyWindowFromOutside(static_cast<unsigned long>(editor.mainWindow().winId()), error)) {
      Fail(line, error);
      return Step::kStop;
    }
    endAsked_ = true;
    passesSinceEnd_ = 0;
    return Step::kWait;
  }
  Fail(line, "unbekannter Befehl \"" + cmd + "\"");
  return Step::kStop;
}

// Compares one expectation with the current state, without waiting for it to come true. Run and
// AfterEnd go by failed_ and not by the returned value.
bool PadPlayer::Check(const ScriptLine& line) {
  const std::vector<std::string>& w = line.words;
  const std::string what = w.size() > 1 ? w[1] : "";
  const AppState* app = currentApp_;
  if ((what == "status" || what == "window" || what == "box" || what == "inside") &&
      w.size() != 3) {
    Fail(line, "erwartet: expect " + what + " \"TEXT\"");
    return false;
  }
  if (what == "memory") {
    long percent = 0;
    if (w.size() != 3 || !ToInt(w[2], percent) || memoryMark_ <= 0) {
      Fail(line, "erwartet: expect memory PROZENT nach memory mark");
      return false;
    }
    const long now = ResidentKb();
    std::cerr << "padplay: Speicher bei Zeile " << line.number << ": " << now << " KB ("
              << (now - memoryMark_) * 100.0 / memoryMark_ << " % seit der Marke)\n";
    // With a mark of 200000 KB and 5 percent the limit is 210000 KB: exactly that passes, 1 KB
    // more fails. Shrinking memory passes too.
    if (now > memoryMark_ + memoryMark_ * percent / 100) {
      Fail(line, "der Speicher wuchs von " + std::to_string(memoryMark_) + " auf " +
                     std::to_string(now) + " KB");
      return false;
    }
    return true;
  }
  if (what == "status") {
    // A part of the status text is enough, whereas "expect window" wants the exact name.
    if (app->statusText.find(w[2]) != std::string::npos) return true;
    Fail(line, "Statuszeile ist \"" + app->statusText + "\"");
    return false;
  }
  if (what == "window") {
    if (app->activeWindow == w[2]) return true;
    Fail(line, "aktives Fenster ist \"" + app->activeWindow + "\"");
    return false;
  }
  if (what == "inside") {
    auto* window = dynamic_cast<QWidget*>(currentRegistry_ ? currentRegistry_->Find(w[2]) : nullptr);
    if (!window || !window->isVisible()) {
      Fail(line, "Fenster \"" + w[2] + "\" ist nicht zu sehen");
      return false;
    }
    const QRect screen = window->screen()->geometry();
    const QRect r = window->frameGeometry();
    // frameGeometry includes the title bar and borders, so a frame that sticks out by one pixel
    // fails. Touching the edge of the screen is allowed.
    if (screen.contains(r)) return true;
    Fail(line, "das Fenster reicht von " + std::to_string(r.left()) + "," +
                   std::to_string(r.top()) + " bis " + std::to_string(r.right()) + "," +
                   std::to_string(r.bottom()) + " aus dem Bildschirm");
    return false;
  }
  if (what == "box") {
    // Searches all messages noted so far, not just the latest, so an earlier one can satisfy a
    // later expectation.
    for (const std::string& b : boxes_)
      if (b.find(w[2]) != std::string::npos) return true;
    Fail(line, "keine solche Meldung");
    return false;
  }
  if (what == "counts") {
    long v = 0, t = 0, g = 0;
    if (w.size() != 5 || !ToInt(w[2], v) || !ToInt(w[3], t) || !ToInt(w[4], g)) {
      Fail(line, "erwartet: expect counts V T G");
      return false;
    }
    const Picture& p = app->picture;
    if (p.vertexCount() == v && p.triangleCount() == t && p.groupCount() == g) return true;
    Fail(line, "Bild hat " + std::to_string(p.vertexCount()) + " " +
                   std::to_string(p.triangleCount()) + " " + std::to_string(p.groupCount()));
    return false;
  }
  if (what == "direction") {
    long angle = 0;
    if (w.size() != 3 || !ToInt(w[2], angle)) {
      Fail(line, "erwartet: expect direction GRAD");
      return false;
    }
    if (app->pointer.viewAngle == angle) return true;
    Fail(line, "die Blickrichtung ist " + std::to_string(app->pointer.viewAngle));
    return false;
  }
  if (what == "position") {
    double xyz[3] = {0, 0, 0};
    bool ok = w.size() == 5;
    for (int i = 0; ok && i < 3; ++i) {
      try {
        size_t used = 0;
        xyz[i] = std::stod(w[2 + i], &used);
        // stod stops at the first character it cannot use, so "1.5x" is caught by comparing the
        // length used. Text without any number throws and ends in the same error.
        ok = used == w[2 + i].size();
      } catch (const std::exception&) {
        ok = false;
      }
    }
    if (!ok) {
      Fail(line, "erwartet: expect position X Y Z");
      return false;
    }
    const Vec3d& p = app->pointer.position;
    // Half a unit of the fourth decimal: 1.23454 passes for an expected 1.2345, while 1.2346 does
    // not.
    if (std::fabs(p.x - xyz[0]) < 5e-5 && std::fabs(p.y - xyz[1]) < 5e-5 &&
        std::fabs(p.z - xyz[2]) < 5e-5)
      return true;
    Fail(line, "der Zeiger steht bei " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                   std::to_string(p.z));
    return false;
  }
  if (what == "texel") {
    // The texture coordinates of a vertex, to four decimals.
    long v = 0;
    double uv[2] = {0, 0};
    bool ok = w.size() == 5 && ToInt(w[2], v);
    for (int i = 0; ok && i < 2; ++i) {
      try {
        size_t used = 0;
        uv[i] = std::stod(w[3 + i], &used);
        ok = used == w[3 + i].size();
      } catch (const std::exception&) {
        ok = false;
      }
    }
    if (!ok) {
      Fail(line, "erwartet: expect texel VERTEX U V");
      return false;
    }
    const Picture& p = app->picture;
    // Vertex numbers start at 1 and index the array directly, so element 0 cannot be asked for.
    if (v < 1 || v > p.vertexCount()) {
      Fail(line, "keinen Vertex " + std::to_string(v));
      return false;
    }
    const VertexData& d = p.vertices[static_cast<std::size_t>(v)].data;
    if (std::fabs(d.tu - uv[0]) < 5e-5 && std::fabs(d.tv - uv[1]) < 5e-5) return true;
    Fail(line, "Vertex " + std::to_string(v) + " hat die Texel " + std::to_string(d.tu) + " " +
                   std::to_string(d.tv));
    return false;
  }
  if (what == "file" || what == "nofile") {
    if (w.size() < 3) {
      Fail(line, "erwartet: expect " + what + " \"PFAD\"");
      return false;
    }
    const std::filesystem::path f = folder_ / w[2];
    std::error_code ec;
    // A folder of that name does not count as a file, and an error while looking counts as absent
    // instead of throwing.
    const bool exists = std::filesystem::is_regular_file(f, ec);
    if (what == "nofile") {
      if (!exists) return true;
      Fail(line, "die Datei gibt es");
      return false;
    }
    if (!exists) {
      Fail(line, "die Datei fehlt");
      return false;
    }
    long size = 0;
    // The size is optional: "expect file a.nif 1024" also requires exactly 1024 bytes.
    if (w.size() > 3 && ToInt(w[3], size) &&
        std::filesystem::file_size(f, ec) != static_cast<std::uintmax_t>(size)) {
      Fail(line, "die Datei hat " + std::to_string(std::filesystem::file_size(f, ec)) + " Bytes");
      return false;
    }
    return true;
  }
  Fail(line, "unbekannte Erwartung");
  return false;
}

// Covers the lines behind the one that ended the script; if the script simply ran out, there are
// none. Files are checked here because the editor may still write some while it shuts down.
void PadPlayer::AfterEnd() {
  for (size_t i = next_; i < script_.size(); ++i) {
    const ScriptLine& line = script_[i];
    const std::vector<std::string>& w = line.words;
    if (w[0] == "expect" && w.size() > 1 && (w[1] == "file" || w[1] == "nofile" || w[1] == "box")) {
      // Runs even after an earlier failure, so every missing file is reported. Other lines are
      // reported only while nothing has failed, which keeps the first error from being followed by
      // a string of others.
      Check(line);
    } else if (!failed_) {
      Fail(line,
           "nach \"end\" sind nur \"expect file\", \"expect nofile\" und \"expect box\" "
           "möglich");
    }
  }
}

}  // namespace kel::padplay
