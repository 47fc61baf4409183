/*
 * Routes mouse events from passive widgets to the controls they stand for, and builds the pieces
 * of a settings window. LeadsTo and ClickRuns add an entry to leads_ and make this window the
 * widget's event filter; eventFilter then looks the watched widget up there. Labels and value
 * fields are also recorded as they are made, and PaintAll colours those recorded so far, so it has
 * to run after they are built.
 */
#include "SettingsWindow.h"

#include <memory>

#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace kel {

void SettingsWindow::LeadsTo(QWidget* w, ToolControl& target, bool click) {
  w->installEventFilter(this);
  w->setMouseTracking(true);
  leads_.push_back({w, &target, {}, click});
}

void SettingsWindow::ClickRuns(QWidget* w, std::function<void()> action) {
  w->installEventFilter(this);
  leads_.push_back({w, nullptr, std::move(action), true});
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  for (const Lead& lead : leads_) {
    if (lead.widget != watched) continue;
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:
        // Comparing the focus index first keeps a stream of move events from setting the same
        // focus again and again.
        if (lead.target && app().activeWindow == Name() &&
            FocusIndex() != lead.target->focusNumber)
          FocusControl(*lead.target);
        break;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !lead.clickLeads)
          break;
        if (lead.click) {
          if (!TexelLocked()) lead.click();
        } else if (lead.target) {
          FocusControl(*lead.target);
        }
        // The press is consumed even when the texel lock has stopped the action.
        return true;
      default:
        break;
    }
    // The search ends at the first entry for a widget; a later entry for the same widget is never
    // reached.
    break;
  }
  return ToolWindow::eventFilter(watched, event);
}

void SettingsWindow::LeaveFor(QWidget* next, std::function<void()> leave) {
  auto shown = [next] {
    // A null or hidden next counts as shown, so leave then runs without waiting for the timeout.
    return !next || !next->isVisible() || (next->windowHandle() && next->windowHandle()->isExposed());
  };
  if (shown()) {
    leave();
    return;
  }
  auto* timer = new QTimer(this);
  timer->setInterval(10);
  auto ticks = std::make_shared<int>(0);
  connect(timer, &QTimer::timeout, this, [timer, ticks, shown, leave = std::move(leave)] {
    // Ticks 1 to 49 return while next is not exposed; the 50th runs leave regardless, after 50 x
    // 10 = 500 ms. The timer is a child of this window, so leave never runs once the window is
    // destroyed.
    if (!shown() && ++*ticks < 50) return;
    timer->stop();
    timer->deleteLater();
    leave();
  });
  timer->start();
}

QRect SettingsWindow::Px(QRect t) {
  return QRect(TwipsToPixels(t.x()), TwipsToPixels(t.y()), TwipsToPixels(t.width()),
               TwipsToPixels(t.height()));
}

QLabel* SettingsWindow::MakeLabel(const QString& text, const char* name, int index, QRect twips) {
  auto* l = new QLabel(text, this);
  l->setObjectName(name);
  l->setProperty("kelIndex", index);
  l->setGeometry(Px(twips));
  labels_.push_back(l);
  return l;
}

QScrollBar* SettingsWindow::MakeSlider(Qt::Orientation o, int minimum, int maximum, QRect twips) {
  auto* s = new QScrollBar(o, this);
  s->setRange(minimum, maximum);
  s->setPageStep(1);
  // The arrow keys count up to the right and upwards (a scroll bar turns them round).
  s->setInvertedControls(false);
  // A click on the slider gives it the focus, so that its change is the focused one's.
  s->setFocusPolicy(Qt::StrongFocus);
  s->setGeometry(Px(twips));
  return s;
}

QLineEdit* SettingsWindow::MakeValueField(const char* name, int index, QRect twips) {
  auto* f = new QLineEdit(this);
  f->setObjectName(name);
  f->setProperty("kelIndex", index);
  f->setReadOnly(true);
  f->setFocusPolicy(Qt::NoFocus);
  f->setAlignment(Qt::AlignCenter);
  f->setGeometry(Px(twips));
  fields_.push_back(f);
  return f;
}

QPushButton* SettingsWindow::MakeButton(const QString& text, QRect twips) {
  auto* b = new QPushButton(text, this);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setGeometry(Px(twips));
  return b;
}

QFrame* SettingsWindow::MakeBar() {
  auto* bar = new QFrame(this);
  bar->setObjectName("Shape1");
  bar->hide();
  SetHighlightBar(bar);
  return bar;
}

void SettingsWindow::PaintAll() {
  PaintColours();
  const QColor back = TableColour(kColourWindowBack), caption = TableColour(kColourCaption);
  const QColor text = TableColour(kColourWindowText), control = TableColour(kColourControlBack);
  for (QLabel* l : labels_) PaintWidget(l, back, &caption);
  for (QLineEdit* f : fields_) PaintWidget(f, control, &text);
}

char SettingsWindow::DecimalSign() {
  const QString d = QLocale().decimalPoint();
  // The result must fit one char: a comma stays a comma, but a sign beyond ASCII such as U+066B
  // (1643 > 127) becomes a point, as does an empty one.
  return d.isEmpty() || d.at(0).unicode() > 127 ? '.' : static_cast<char>(d.at(0).unicode());
}

std::optional<HatDir> SettingsWindow::PadDirectionUnlessMoving() {
  const int hat = Hat();
  if (Held(6)) {
    MoveByPad(hat);
    return std::nullopt;
  }
  return HatDirOf(hat);
}

}  // namespace kel
