#pragma once

// One frame of the 3D view, composed against the drawing interface: the picture's groups in
// faces or wire-frame mode, the edges, the guide grids, the editing overlay, the highlighted
// triangle, the shape preview, the pointer, the coordinate digits or the texture wall, and the
// status text. Presenting is the caller's.

namespace kel {

struct AppState;
class DrawSink;

// The frame's view (look-at from the camera to the pointer) and projection (the field of view
// and far plane of the view settings) into app.camera.view and app.view.projection.
void UpdateViewTransforms(AppState& app);

// step counts the frame's progress for the error box (1..13 here); when a DrawFailure escapes,
// step holds the number the frame had reached. Failures of the grid labels, the coordinate
// digits and the piece are handled inside, as those parts of the frame define.
void ComposeFrame(AppState& app, DrawSink& sink, int& step);

}  // namespace kel
