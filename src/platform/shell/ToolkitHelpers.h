#pragma once

// Small pieces of toolkit plumbing the tool windows share.

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace kel {

// Runs `enter` when Return or Enter is pressed in the watched widget, and swallows that key.
class EnterFilter : public QObject {
 public:
  EnterFilter(QObject* parent, std::function<void()> enter);
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::function<void()> enter_;
};

// Runs a command and drops a CommandFailure: the command names a window that is not open.
void Ignoring(const std::function<void()>& f);

// Sets a widget's geometry from left, top, width and height in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// Sets the point size of a widget's font, which its children take over.
void SetPointSize(QWidget* w, double points);

}  // namespace kel
