#pragma once

// The application's mouse cursor: one picture over every window of the program, as the toolkit's
// override cursor. The main window's own picture is the rule; corner entry in the new-triangle
// window shows the shape's picture instead; long operations put the wait cursor above either
// while they run.

#include <QPixmap>
#include <QPoint>

namespace kel::AppCursor {

// The main window's cursor picture (a cross with a hollow centre, hot spot in the middle).
QPixmap MainPicture();
// Makes the main window's picture the application's cursor and shows it.
void SetMain(const QPixmap& picture, QPoint hotSpot);
// Shows another picture (the shape during corner entry) until BackToMain.
void Show(const QPixmap& picture, QPoint hotSpot);
void BackToMain();
// The wait cursor above the picture while a long operation runs.
void SetBusy(bool busy);
// The picture shown now (not the wait cursor); null before SetMain.
QPixmap Shown();

}  // namespace kel::AppCursor
