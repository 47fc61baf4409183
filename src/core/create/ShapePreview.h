#pragma once

// The shape previews of the 3D view: while corner entry is active, every frame shows what the
// chosen shape will become before anything is added, and writes a measure into the second
// panel of the main window's status bar. The lists are rebuilt from the new-triangle state
// and the pointer in every frame; the remembered panel values live in the frame state.

#include "app/AppState.h"
#include "create/ShapePreviewLists.h"
#include "render/DrawSink.h"

namespace kel {

// One preview procedure per shape: 0 and 4 DreieckVorschau, 1 VieleckVorschau, 2
// KugelVorschau, 3 RingVorschau, 5 SternVorschau, 6 ZeichenVorschau.
void DreieckVorschau(AppState& app, ShapePreviewLists& out);
void VieleckVorschau(AppState& app, ShapePreviewLists& out);
void KugelVorschau(AppState& app, ShapePreviewLists& out);
void RingVorschau(AppState& app, ShapePreviewLists& out);
void SternVorschau(AppState& app, ShapePreviewLists& out);
void ZeichenVorschau(AppState& app, ShapePreviewLists& out);

// Builds the preview of the chosen shape for this frame (nothing while corner entry is not
// active); the lists, the draws and the panel text are in out.
void VorschauBerechnen(AppState& app, ShapePreviewLists& out);
// Builds and draws the preview of this frame: the entry the frame routine calls.
void DrawShapePreview(AppState& app, ShapePreviewLists& lists, DrawSink& sink);
// The same with the program's own lists (app.shapePreview), for scene.drawShapePreview.
void DrawShapePreview(AppState& app, DrawSink& sink);

}  // namespace kel
