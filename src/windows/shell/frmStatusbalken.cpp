/*
 * Shows the progress of long operations in a small frameless window and adapts it to the Reporter
 * interface. ProgressReporter creates the window at the first ShowProgress and reuses it
 * afterwards; each ShowProgress loads the caption, which resets the bar, and then sets the
 * percentage. Beeps, messages and yields go to the reporter it was given, if there is one.
 */
#include "frmStatusbalken.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "AppCursor.h"
#include "ToolWindow.h"

namespace kel {

namespace {
// The bar's length at 100 percent, matching the 58.35 twips per percent in SetzeProzent.
constexpr int kFullBarTwips = 5835;
}

frmStatusbalken::frmStatusbalken(AppState& app, QWidget* main)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), app_(app), main_(main) {
  setObjectName("frmStatusbalken");
  // Appearing in the middle of an operation must not take the activation from the window being
  // worked in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  label2_ = new QLabel(this);
  label2_->setObjectName("Label2");
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  const int pad = ToolWindow::TwipsToPixels(120);
  const int barWidth = ToolWindow::TwipsToPixels(kFullBarTwips);
  label1_->setGeometry(pad, pad / 2, barWidth, ToolWindow::TwipsToPixels(300));
  label2_->setGeometry(pad, pad / 2 + ToolWindow::TwipsToPixels(300), barWidth,
                       ToolWindow::TwipsToPixels(300));
  shape1_->setGeometry(pad, pad / 2 + ToolWindow::TwipsToPixels(660), 1,
                       ToolWindow::TwipsToPixels(240));
  setFixedSize(barWidth + 2 * pad, ToolWindow::TwipsToPixels(660 + 240) + pad);
}

void frmStatusbalken::Load(const QString& title, const QString& text) {
  // The colours are read at every Load, so a changed colour table takes effect the next time the
  // window appears.
  const QColor back = ToolWindow::FromBgr(app_.view.colours[kColourControlBack]);
  const QColor fore = ToolWindow::FromBgr(app_.view.colours[kColourWindowText]);
  const QColor bar = ToolWindow::FromBgr(app_.view.colours[kColourWindowBack]);
  for (QWidget* w : std::initializer_list<QWidget*>{this, label1_, label2_}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  QPalette p = shape1_->palette();
  p.setColor(QPalette::Window, bar);
  shape1_->setPalette(p);
  shape1_->setAutoFillBackground(true);
  label1_->setText(title);
  label2_->setText(text);
  if (main_) {
    const QRect m = main_->frameGeometry();
    move(m.left() + (m.width() - width()) / 2, m.top() + m.height() / 2);
  }
  SetzeProzent(0);
  show();
  raise();
}

// The product is cut to whole twips: 50 percent gives 2917. The bar never gets narrower than one
// pixel, so it stays visible at 0.
void frmStatusbalken::SetzeProzent(int percent) {
  barTwips_ = percent == 0 ? 15 : static_cast<int>(58.35 * percent);
  shape1_->resize(std::max(1, ToolWindow::TwipsToPixels(barTwips_)), shape1_->height());
}

ProgressReporter::ProgressReporter(AppState& app, Reporter* next, QWidget* main)
    : app_(app), next_(next), main_(main) {}

ProgressReporter::~ProgressReporter() {
  // Gives back a busy cursor that is still set when the reporter goes away.
  if (busy_) AppCursor::SetBusy(false);
}

void ProgressReporter::Beep() {
  if (next_)
    next_->Beep();
  else
    QApplication::beep();
}

void ProgressReporter::ShowProgress(std::string_view caption, int percent) {
  if (!window_) window_ = std::make_unique<frmStatusbalken>(app_, main_);
  window_->Load(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  // Must follow Load, which sets the bar back to 0.
  window_->SetzeProzent(percent);
}

void ProgressReporter::SetProgress(int percent) {
  // Before the first ShowProgress there is no window, and this call and HideProgress do nothing.
  if (window_) window_->SetzeProzent(percent);
}

void ProgressReporter::HideProgress() {
  if (window_) window_->hide();
}

void ProgressReporter::SetBusy(bool busy) {
  // Only changes are passed on, so repeated calls with the same value reach AppCursor once.
  if (busy == busy_) return;
  busy_ = busy;
  AppCursor::SetBusy(busy);
}

void ProgressReporter::Message(std::string_view title, std::string_view text) {
  if (next_) next_->Message(title, text);
}

void ProgressReporter::Yield() {
  // Without a next reporter the pending events are processed here, so that the windows keep
  // repainting during long work.
  if (next_)
    next_->Yield();
  else
    QCoreApplication::processEvents();
}

}  // namespace kel
