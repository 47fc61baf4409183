// The mouse commands of padplay: the pointer is moved and its buttons pressed through the X
// server (XTest), so each event reaches the editor the way a user's does: through the window
// under the pointer, the window manager when there is one, and the toolkit's double-click
// timing. A command moves the pointer first and presses the buttons a pass later, as a hand
// does; each step waits until the toolkit has taken its events.

#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "ControlPlace.h"
#include "Editor.h"
#include "PadPlayer.h"
#include "WindowRegistry.h"
#include "frmKelvari.h"

namespace kel::padplay {

namespace {

constexpr int kDragStep = 4;           // pixels the pointer moves per pass while dragging
constexpr int kMousePatience = 300;    // passes the toolkit may take to receive the events

bool ToInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

struct Verb {
  const char* name;
  int button;  // 1 left, 2 middle, 3 right; 0 no press
  int clicks;
  Spot spot;
};
constexpr Verb kVerbs[] = {
    {"click", 1, 1, Spot::kCentre},  {"doubleclick", 1, 2, Spot::kCentre},
    {"right", 3, 1, Spot::kCentre},  {"middle", 2, 1, Spot::kCentre},
    {"tick", 1, 1, Spot::kCheckBox}, {"move", 0, 0, Spot::kCentre},
    {"arrow", 1, 1, Spot::kEndArrow},
};

}  // namespace

bool PadPlayer::AwaitingMouse() {
  if (awaitMoves_ < 0 && awaitReleases_ < 0) return false;
  const bool arrived = watch_.moves >= awaitMoves_ && watch_.releases >= awaitReleases_;
  if (arrived) {
    // One pass more for what the handlers of the events leave for the next yield.
    awaitMoves_ = awaitReleases_ = -1;
    return true;
  }
  if (--mousePatience_ < 0) {
    std::cerr << "padplay: die Mausereignisse kommen beim Editor nicht an\n";
    failed_ = true;
    awaitMoves_ = awaitReleases_ = -1;
    return false;
  }
  return true;
}

PadPlayer::Step PadPlayer::RunMouse(Editor& editor, const ScriptLine& line) {
  const std::vector<std::string>& w = line.words;
  if (!mouse_) {
    std::string why;
    mouse_ = XMouse::Open(why);
    if (!mouse_) {
      Fail(line, why);
      return Step::kStop;
    }
  }
  const std::string verb = w.size() > 1 ? w[1] : "";
  auto moveTo = [&](QPoint at) {
    if (QCursor::pos() != at) awaitMoves_ = watch_.moves + 1;
    mousePatience_ = kMousePatience;
    mouse_->MoveTo(at.x(), at.y());
    mouse_->Sync();
  };
  auto numbers = [&](size_t from, size_t count, int* out) {
    if (w.size() != from + count) return false;
    for (size_t i = 0; i < count; ++i)
      if (!ToInt(w[from + i], out[i])) return false;
    return true;
  };

  // The steps a command leaves for the following passes.
  if (verb == "_at") {
    int xy[2];
    numbers(2, 2, xy);
    moveTo(QPoint(xy[0], xy[1]));
    return Step::kGoOn;
  }
  if (verb == "_down" || verb == "_up" || verb == "_buttons") {
    int b[2] = {0, 1};
    numbers(2, verb == "_buttons" ? 2 : 1, b);
    mousePatience_ = kMousePatience;
    if (verb == "_down") {
      mouse_->Button(b[0], true);
    } else if (verb == "_up") {
      awaitReleases_ = watch_.releases + 1;
      mouse_->Button(b[0], false);
    } else {
      awaitReleases_ = watch_.releases + b[1];
      for (int i = 0; i < b[1]; ++i) {
        mouse_->Button(b[0], true);
        mouse_->Button(b[0], false);
      }
    }
    mouse_->Sync();
    return Step::kGoOn;
  }

  if (verb == "drag") {
    int c[4];
    if (!numbers(2, 4, c)) {
      Fail(line, "erwartet: mouse drag X1 Y1 X2 Y2");
      return Step::kStop;
    }
    QWidget* view = editor.mainWindow().ViewWidget();
    if (!view || !view->isVisible()) {
      Fail(line, "die 3D-Ansicht ist nicht zu sehen");
      return Step::kStop;
    }
    const QPoint from = view->mapToGlobal(QPoint(c[0], c[1]));
    const QPoint to = view->mapToGlobal(QPoint(c[2], c[3]));
    moveTo(from);
    pending_.push_back({"mouse", "_down", "1"});
    const int steps = std::max(1, std::max(std::abs(to.x() - from.x()),
                                           std::abs(to.y() - from.y())) / kDragStep);
    for (int i = 1; i <= steps; ++i) {
      const QPoint p = from + (to - from) * i / steps;
      pending_.push_back({"mouse", "_at", std::to_string(p.x()), std::to_string(p.y())});
    }
    pending_.push_back({"mouse", "_up", "1"});
    waitPasses_ = 1;
    return Step::kWait;
  }

  const Verb* v = nullptr;
  for (const Verb& k : kVerbs)
    if (verb == k.name) v = &k;
  int index = 0;
  if (!v || w.size() < 4 || w.size() > 5 || (w.size() == 5 && !ToInt(w[4], index))) {
    Fail(line,
         "erwartet: mouse click|doubleclick|right|middle|tick|move|arrow FENSTER STEUERELEMENT "
         "[INDEX] oder mouse drag X1 Y1 X2 Y2");
    return Step::kStop;
  }
  WindowPort* window = editor.registry().Find(w[2]);
  auto* widget = dynamic_cast<QWidget*>(window);
  if (!window || !widget || !window->IsVisible()) {
    Fail(line, "Fenster \"" + w[2] + "\" ist nicht zu sehen");
    return Step::kStop;
  }
  std::string why;
  const std::optional<QPoint> at = ControlPlace(*widget, w[3], index, v->spot, why);
  if (!at) {
    Fail(line, "Fenster \"" + w[2] + "\" " + why);
    return Step::kStop;
  }
  // A window just opened may not be on the screen yet (a window manager maps it a little
  // later): the command waits for it, as a user waits to see the window before clicking.
  QWindow* shown = widget->window()->windowHandle();
  if (!shown || !shown->isExposed()) {
    if (++exposeWait_ > kMousePatience) {
      Fail(line, "Fenster \"" + w[2] + "\" erscheint nicht auf dem Bildschirm");
      return Step::kStop;
    }
    --next_;  // the same line again on the next pass
    waitPasses_ = 1;
    return Step::kWait;
  }
  exposeWait_ = 0;
  moveTo(*at);
  if (v->button != 0)
    pending_.push_back(
        {"mouse", "_buttons", std::to_string(v->button), std::to_string(v->clicks)});
  waitPasses_ = 1;
  return Step::kWait;
}

}  // namespace kel::padplay
