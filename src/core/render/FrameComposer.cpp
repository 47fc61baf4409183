/*
 * Turns the application state into the sequence of sink calls that makes one frame. ComposeFrame
 * brings inputs, lists and camera up to date, then draws either the texture wall or the scene:
 * groups, guide grids, edges, the active editing aid, pointer and digits, with the status text
 * last. The sink keeps its texture, world and material between calls, so the helpers set what they
 * need and put the texture back to null after textured drawing. The guide grids, the piece and the
 * digits catch their own drawing failures, so that the rest of the frame still appears.
 */
#include "render/FrameComposer.h"

#include <cmath>

#include "app/AppState.h"
#include "render/DrawSink.h"
#include "render/FaceEdges.h"
#include "render/GroupLists.h"
#include "render/Matrices.h"
#include "render/Overlays.h"
#include "render/ViewPlan.h"
#include "shell/JoyState.h"

namespace kel {

namespace {

inline constexpr int kCameraButton = 5;

const Material& DisplayMaterial(const AppState& app, int i) {
  return app.view.displayMaterials[static_cast<std::size_t>(i)];
}

bool GroupTextured(const AppState& app, const Group& g) {
  return g.textureFile != kNoFile && IsSet(app.view.showTextures) && IsSet(g.textureLoaded) &&
         g.texture != nullptr;
}

// The group's list when it was drawn, else null.
RenderList* DrawGroup(AppState& app, DrawSink& sink, std::int32_t g, bool faces) {
  Picture& picture = app.picture;
  // groupCount() is itself a valid index: groups run from 0 up to and including it.
  if (g < 0 || g > picture.groupCount()) return nullptr;
  Group& group = picture.groups[static_cast<std::size_t>(g)];
  if (group.memberCount <= 0) return nullptr;
  // Comes before the visibility test, so a hidden group's list is prepared too. ComposeFrame sets
  // listsHoldFaces for all lists at once after its loop, and a list left out here would not match
  // that flag.
  PrepareGroupList(picture, app.scene, g, faces);
  RenderList& list = app.scene.renderLists[static_cast<std::size_t>(g)];
  // Fewer vertices than one primitive needs, three for a triangle or two for a line, means nothing
  // to draw.
  if (!IsSet(group.visible) || list.count <= (faces ? 2 : 1)) return nullptr;
  sink.SetTexture(GroupTextured(app, group) ? group.texture : nullptr);
  sink.SetWorld(kIdentity4);
  sink.SetMaterial(group.material);
  sink.Draw(list, faces ? Primitive::Triangles : Primitive::Lines);
  return &list;
}

// The edges over the faces: the faces painted those on which they lie on both sides, the rest
// of the edge list is drawn as lines.
void DrawRemainingEdges(AppState& app, DrawSink& sink, const std::vector<RenderList*>& drawn) {
  RenderScene& scene = app.scene;
  // The eye is enough here because the face lists were drawn with the identity world. Material and
  // world for the lines are already set by ComposeFrame.
  UpdateFaceEdgeLines(scene.edgeList, drawn, app.camera.eye, scene.faceEdgeLines);
  RenderList& lines = scene.faceEdgeLines.lines;
  if (lines.count > 1) sink.Draw(lines, Primitive::Lines);
}

void DrawGuideGrids(AppState& app, DrawSink& sink) {
  RenderScene& scene = app.scene;
  const bool held = LogicalPressed(app.shell.joy, app.shell.buttonMap, kCameraButton);
  const auto plan = PlanGuideGrids(app.pointer.position, app.shell.pointerDistance,
                                   IsSet(app.view.rasterOn), app.view.rasterWidth, held);
  // A failure ends the grids for this frame but not the frame itself. With the texture released,
  // the label branch is skipped from then on, until a texture is set again.
  try {
    for (const GridDraw& draw : plan) {
      const auto g = static_cast<std::size_t>(draw.grid);
      scene.gridWorlds[g] = Translation(draw.anchor.x, draw.anchor.y, draw.anchor.z);
      sink.SetMaterial(DisplayMaterial(app, draw.material));
      // Grid 1 has two lists: its base quad is in guideGrids[0], drawn as triangles, and its lines
      // are in guideGrids[1]. Other grids use the list of their own number.
      if (draw.grid == 1) {
        sink.SetWorld(scene.gridWorlds[g]);
        sink.Draw(draw.baseQuad ? scene.guideGrids[0] : scene.guideGrids[1],
                  draw.baseQuad ? Primitive::Triangles : Primitive::Lines);
        continue;
      }
      if (draw.labels && app.view.rasterTexture) {
        sink.SetTexture(app.view.rasterTexture);
        sink.SetWorld(scene.gridWorlds[g]);
        // Label lists are numbered one below their grid: grid 2 takes scaleLabels[1]. Grid 1 never
        // gets here.
        sink.Draw(scene.scaleLabels[g - 1], Primitive::Triangles);
        sink.SetTexture(nullptr);
      }
      sink.SetWorld(scene.gridWorlds[g]);
      sink.Draw(scene.guideGrids[g], Primitive::Lines);
    }
  } catch (const DrawFailure&) {
    // The labels are not tried again.
    app.view.rasterTexture.reset();
    sink.SetTexture(nullptr);
  }
}

void DrawSelectionCursor(AppState& app, DrawSink& sink) {
  const SelectionCursor& c = app.cursor;
  BuildBoxEdges(c.lower, c.upper, app.scene.cursorBox);
  sink.SetWorld(kIdentity4);
  // Held vertices take precedence and give 6; otherwise a resizable box gives 5 and one that can't
  // be resized 4.
  const int material = IsSet(c.verticesHeld) ? 6 : !IsSet(c.noResize) ? 5 : 4;
  sink.SetMaterial(DisplayMaterial(app, material));
  sink.Draw(app.scene.cursorBox, Primitive::Lines);
  // Two vertices are the shortest line list. While vertices are held the markers are left out.
  if (app.scene.selectionMarkers.count >= 2 && !IsSet(c.verticesHeld)) {
    sink.SetMaterial(DisplayMaterial(app, 6));
    sink.Draw(app.scene.selectionMarkers, Primitive::Lines);
  }
}

void DrawCutBox(AppState& app, DrawSink& sink) {
  auto& faces = app.scene.cutBoxFaces;
  BuildCutBoxFaces(app.cutBox, faces);
  sink.SetTexture(nullptr);
  sink.SetWorld(kIdentity4);
  static constexpr int kMaterials[3] = {10, 12, 11};  // y, x, z faces
  for (int i = 0; i < 3; ++i) {
    sink.SetMaterial(DisplayMaterial(app, kMaterials[i]));
    sink.Draw(faces[static_cast<std::size_t>(i)], Primitive::Triangles);
  }
}

void DropPiece(AppState& app) {
  SetStatus(app, "Problem mit dem eingesetzten Ausschnitt!");
  app.reporter->Beep();
  // Clearing these makes ComposeFrame pass over the piece on the next frame, so message and beep
  // come once and not with every frame.
  app.piece.active = kClear;
  app.piece.slot = -1;
  // The storage window shows "Einsetzen" again and enables its list when refreshed.
  app.hooks.RefreshWindow("frmAblage");
}

void DrawPiece(AppState& app, DrawSink& sink) {
  PastePiece& piece = app.piece;
  // ComposeFrame calls this only for a slot of at least 0, so the cast can't wrap; the test below
  // catches a slot past the end of the storage.
  const auto slot = static_cast<std::size_t>(piece.slot);
  if (slot >= app.storageSlots.size()) {
    DropPiece(app);
    return;
  }
  const Picture& source = app.storageSlots[slot];
  auto& buffers = app.scene.pieceBuffers;
  try {
    buffers.resize(source.groups.size());
    for (std::size_t g = 0; g < source.groups.size(); ++g) {
      RenderList& list = buffers[g];
      if (g < piece.pieceGeometry.size()) {
        // Copied only when it changed, so that a still piece is not uploaded every frame.
        if (list.vertices != piece.pieceGeometry[g] || !list.built) {
          list.vertices = piece.pieceGeometry[g];
          list.Touch();
        }
      } else if (list.count != 0 || !list.built) {
        // A group without geometry must lose what an earlier piece left in the same buffer, or the
        // old triangles would be drawn with this one.
        list.Clear();
      }
      if (list.count <= 2) continue;
      const Group& group = source.groups[g];
      // Group 0 is drawn without a texture even when it has one.
      sink.SetTexture(g > 0 && GroupTextured(app, group) ? group.texture : nullptr);
      sink.SetWorld(kIdentity4);
      sink.SetMaterial(IsSet(piece.followsPointer) ? group.material : DisplayMaterial(app, 4));
      sink.Draw(list, Primitive::Triangles);
    }
    sink.SetTexture(nullptr);
  } catch (const DrawFailure&) {
    sink.SetTexture(nullptr);
    DropPiece(app);
  }
}

void DrawHighlight(AppState& app, DrawSink& sink) {
  const std::int32_t t = app.frameInputs.triangleListShown;
  BuildTriangleOutline(app.picture, t, app.scene.highlight);
  // Has to precede the array access below, which relies on an outline having been built for t.
  if (app.scene.highlight.count < 2) return;
  const bool deleted = IsSet(app.picture.triangles[static_cast<std::size_t>(t)].deleted);
  sink.SetWorld(kIdentity4);
  sink.SetMaterial(DisplayMaterial(app, deleted ? 6 : 4));
  sink.Draw(app.scene.highlight, Primitive::Lines);
}

void DrawPointer(AppState& app, DrawSink& sink) {
  const Vec3f& r = app.pointer.renderPosition;
  // Set even when the pointer is hidden, because DrawDigits places the coordinates with this
  // matrix later in the same frame.
  app.pointer.world = Translation(r.x, r.y, r.z);
  if (!PointerShown(app)) return;
  sink.SetWorld(app.pointer.world);
  const int mesh = PointerMeshFor(app.shell.pointerDistance);
  const auto materials = PointerSubsetMaterials(app);
  for (int s = 0; s < 6; ++s) {
    const int m = materials[static_cast<std::size_t>(s)];
    // kPointerMaterial stands for the pointer's own material of that subset; other values are
    // indices into the display materials.
    sink.SetMaterial(m == kPointerMaterial ? app.scene.pointerMaterials[static_cast<std::size_t>(s)]
                                           : DisplayMaterial(app, m));
    sink.DrawMeshSubset(mesh, s);
  }
}

void DrawDigits(AppState& app, DrawSink& sink) {
  RenderList& list = app.scene.digits;
  BuildCoordinateDigits(app.pointer.position, app.shell.pointerDistance,
                        app.frame.decimalSeparator, list);
  // Fewer than six vertices, that is two triangles, are not worth a draw.
  if (list.count < 6) return;
  try {
    sink.SetTexture(app.view.digitsTexture);
    sink.SetWorld(app.pointer.world);
    sink.SetMaterial(DisplayMaterial(app, 2));
    sink.Draw(list, Primitive::Triangles);
    sink.SetTexture(nullptr);
  } catch (const DrawFailure&) {
    // ComposeFrame tests this texture before calling, so after a failure the digits stay off
    // instead of failing again each frame.
    app.view.digitsTexture.reset();
    sink.SetTexture(nullptr);
  }
}

void DrawTextureWall(AppState& app, DrawSink& sink) {
  RenderScene& scene = app.scene;
  sink.SetMaterial(DisplayMaterial(app, 14));
  for (int t = 0; t < kTextureTiles; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (!IsSet(scene.tileLoaded[i]) || !scene.tileTextures[i]) continue;
    sink.SetWorld(scene.tileWorlds[i]);
    sink.SetTexture(scene.tileTextures[i]);
    sink.DrawMeshSubset(kTileMesh, 0);
  }
  if (scene.chosenTile >= 0 && scene.chosenTile < kTextureTiles) {
    sink.SetMaterial(DisplayMaterial(app, 5));
    // Without this the outline would be drawn with the last tile's texture.
    sink.SetTexture(nullptr);
    sink.SetWorld(scene.tileWorlds[static_cast<std::size_t>(scene.chosenTile)]);
    sink.Draw(scene.tileOutline, Primitive::Lines);
  }
  sink.SetTexture(nullptr);
}

}  // namespace

void UpdateViewTransforms(AppState& app) {
  app.camera.view = LookAtLH(app.camera.eye, app.pointer.renderPosition, app.shell.upVector);
  // A divisor of 0 or less falls back to 4, an opening angle of 3.141592 / 4, about 45 degrees.
  // The far plane must lie beyond the near plane at 0.1, or the projection would divide by zero or
  // turn over; 768 replaces such a value.
  const int divisor = app.view.fovDivisor > 0 ? app.view.fovDivisor : 4;
  app.view.projection = PerspectiveFovLH(3.141592f / static_cast<float>(divisor), 1, 0.1f,
                                         app.view.farPlane > 0.1f ? app.view.farPlane : 768);
}

// step is raised before each stage, so when a failure leaves this function the caller's variable
// still tells which stage it came from.
void ComposeFrame(AppState& app, DrawSink& sink, int& step) {
  Picture& picture = app.picture;
  RenderScene& scene = app.scene;
  ReadWindowInputs(app);
  // DrawGroup indexes this vector by group number, so it needs one list per group before the first
  // draw.
  if (scene.renderLists.size() != picture.groups.size()) scene.renderLists.resize(picture.groups.size());

  if (IsSet(picture.sceneDirty)) RebuildEdgeList(picture, scene.edgeList);

  UpdateViewTransforms(app);

  step = 1;
  sink.BeginScene(static_cast<std::uint32_t>(app.view.colours[kColourBackground]));
  sink.SetCamera(app.camera.view, app.view.projection, app.light);
  sink.SetWorld(kIdentity4);
  step = 2;

  if (app.activeWindow != "Textur") {
    if (IsSet(app.view.showFaces)) {
      step = 3;
      const bool edges = IsSet(app.view.showEdges) && scene.edgeList.count > 1;
      // Asked only when edges are wanted. If the sink declines, faceEdges is false and the whole
      // edge list is drawn as lines further down.
      const bool faceEdges = edges && sink.PaintFaceEdges(&DisplayMaterial(app, 13));
      // The order is filled only when UpdateDrawOrder re-sorts, so its size can differ from the
      // number of groups. In that case the groups are drawn by index, which avoids reading past
      // its end.
      const bool sorted = IsSet(app.view.sortGroups) && scene.drawOrder.size() == picture.groups.size();
      std::vector<RenderList*>& drawn = scene.drawnFaceLists;
      drawn.clear();
      for (std::int32_t k = 0; k <= picture.groupCount(); ++k)
        if (RenderList* list = DrawGroup(app, sink, sorted ? scene.drawOrder[static_cast<std::size_t>(k)] : k, true))
          drawn.push_back(list);
      // Switched off before the grids, whose base quad and labels are triangles too and would
      // otherwise get painted edges.
      if (faceEdges) sink.PaintFaceEdges(nullptr);
      scene.listsHoldFaces = kSet;
      sink.SetTexture(nullptr);
      if (IsSet(app.view.guideLines)) DrawGuideGrids(app, sink);
      step = 4;
      if (edges) {
        sink.SetMaterial(DisplayMaterial(app, 13));
        // The guide grids leave their own translation behind, while edge vertices are drawn with
        // the identity world.
        sink.SetWorld(kIdentity4);
        if (faceEdges) {
          DrawRemainingEdges(app, sink, drawn);
        } else {
          sink.Draw(scene.edgeList, Primitive::Lines);
        }
      }
    } else {
      step = 5;
      // Lines go by plain group index; the distance order is used for faces only.
      for (std::int32_t g = 0; g <= picture.groupCount(); ++g) DrawGroup(app, sink, g, false);
      scene.listsHoldFaces = kClear;
      sink.SetTexture(nullptr);
      if (IsSet(app.view.guideLines)) DrawGuideGrids(app, sink);
      step = 6;
    }

    step = 7;
    // At most one of the three is drawn: the selection cursor goes before the cut box, and that
    // before the piece.
    if (IsSet(app.cursor.active)) {
      DrawSelectionCursor(app, sink);
    } else if (IsSet(app.cutBox.active)) {
      DrawCutBox(app, sink);
    } else if (IsSet(app.piece.active) && app.piece.slot >= 0) {
      DrawPiece(app, sink);
    }

    step = 8;
    if (IsSet(app.frameInputs.triangleListVisible)) DrawHighlight(app, sink);

    step = 9;
    if (IsSet(app.newTriangle.cornersActive) && scene.drawShapePreview) {
      scene.drawShapePreview(app, sink);
      sink.SetTexture(nullptr);
    }

    step = 10;
    // Must run before DrawDigits, which uses the world matrix set here.
    DrawPointer(app, sink);

    step = 11;
    if (IsSet(app.view.showCoordinates) && app.view.digitsTexture) DrawDigits(app, sink);
  } else {
    DrawTextureWall(app, sink);
  }

  const bool alarm = IsSet(app.shell.endRequested) || IsSet(app.shell.limitHit);
  const auto colour = alarm ? static_cast<std::uint32_t>(app.view.colours[kColourAlarm])
                            : app.view.statusColour;
  // Cleared once the colour is chosen, so one hit shows the alarm colour for one frame;
  // endRequested is left set and keeps it.
  if (IsSet(app.shell.limitHit)) app.shell.limitHit = kClear;
  step = 12;
  sink.DrawText(app.frame.shownStatus, app.view.statusRect, colour);
  step = 13;
}

}  // namespace kel
