#pragma once

// The operations on the whole picture behind the edit window ("Bearbeiten") and the command
// `vx3 bearbeiten`. Each works on the current picture and leaves it recounted with current
// member lists; the undo snapshot is the caller's (RunEdit takes it).

#include <cstdint>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// Every coordinate to `decimals` (0..3) decimals: the nearest value after nudging it by a tenth
// of the last place away from zero (halves to even), then fresh face normals and compaction.
double RoundToDecimals(double v, int decimals);
void RoundCoordinates(AppState& app, int decimals);

// "Hart beleuchten": every corner gets its triangle's face normal.
void HardLighting(AppState& app);
// "Weich beleuchten": after the hard lighting every position gets the average of the distinct
// normals found there, whatever the groups. `step` is set to the step that runs (11..22), for
// the error message.
void SoftLighting(AppState& app, int* step = nullptr);

// "Glätten": positions whose coordinates differ by at most `tolerance` on every axis move onto
// the earlier of the two, the earliest pair first, until no such pair is left. Triangles that
// collapse are kept.
void MergeClosePositions(AppState& app, double tolerance);

// Negates x (axis 0), y (1) or z (2) of every vertex; the corner order stays.
void MirrorPicture(AppState& app, int axis);

// Sorts the triangle records by the mean of their corners' x (mode 0, 1), y (2, 3) or z (4, 5),
// ascending for even modes and descending for odd ones; triangles with equal keys keep their
// order.
void SortTriangles(AppState& app, int mode);

// Subtracts the pointer's position from every vertex and from the camera; the pointer goes to
// the origin, so the picture looks the same on screen.
void MoveOrigin(AppState& app);

// Exchanges corners 2 and 3 of every triangle and negates every normal.
void TurnAllOver(AppState& app);

// Orders groups 1..n by their distance from the camera, farthest first (ties keep their order);
// triangles, vertices and the new-triangle window's group choices follow their groups.
void SortGroups(AppState& app);

// The picture's new name when it obeys the picture name rule; false (nothing changed) when not.
bool RenamePicture(AppState& app, std::string_view name);

// The edit window's buttons 0..8 with their option value, as a click runs them: the guards,
// "...also nichts zu tun :)" for a picture it cannot change, the undo snapshot, the operation
// and its messages. The result is the text for the window's label; `changed` tells whether the
// operation ran.
inline constexpr const char* kNothingToDo = "...also nichts zu tun :)";
struct EditOutcome {
  std::string label;
  bool changed = false;
  bool failed = false;
  bool closeWindow = false;  // the window closes and the 3D view takes the focus
};
EditOutcome RunEdit(AppState& app, int button, int value);

// The caption of button 0..8 for an option value, and the help text of its focus.
std::string EditCaption(int button, int value);
std::string EditHelp(const AppState& app, int button, int value);

}  // namespace kel
