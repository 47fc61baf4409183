/*
 * Runs one command over every triangle or vertex of a group and reports the outcome in the status
 * text. The four commands that change triangles follow one path: undo snapshot first, then a pass
 * over the triangles from 1 to the count, then the follow-up work and MarkChanged. Since the
 * snapshot has to hold the old state, it must come before the first write. Selecting vertices
 * takes no snapshot and changes the selection cursor instead.
 */
#include "groups/GroupCommands.h"

#include <vector>

#include "files/Undo.h"
#include "model/ModelOps.h"
#include "model/VertexIndex.h"

namespace kel {

namespace {

// The group, the scene and the file state are marked together, so that none of the three misses a
// change.
void MarkChanged(AppState& app, std::int32_t group) {
  app.picture.groups[group].dirty = kSet;
  app.picture.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

}  // namespace

std::string GroupCommandCaption(const Picture& p, std::int32_t group, std::int32_t value) {
  switch (value) {
    case kCmdDeleteAll: return "Alle löschen";
    case kCmdFlipAll: return "Alle wenden";
    case kCmdLightHard: return "Hart beleuchten";
    default: break;
  }
  // With group 2 shown, value 5 gives g = 2 and "Alle auswählen", while value 3 gives g = 0 and
  // names group 0. A value beyond the last group gives an empty caption.
  const std::int32_t g = value - kCmdGroupBase;
  if (g == group) return "Alle auswählen";
  if (g < 0 || g > p.groupCount()) return {};
  return "zu " + p.groups[g].name;
}

bool GroupCommandAllowed(AppState& app, std::int32_t group) {
  const Picture& p = app.picture;
  if (p.triangleCount() == 0) {
    SetStatus(app, "Nichts zu tun...");
    return false;
  }
  // The range is tested before memberCount is read, so a bad group number never reaches the array.
  if (group < 0 || group > p.groupCount() || p.groups[group].memberCount == 0) {
    SetStatus(app, "Diese Gruppe hat keine Mitglieder");
    return false;
  }
  if (IsSet(app.cursor.verticesHeld)) {
    SetStatus(app, "Unmöglich solange Vertizen am Zeiger festgehalten werden");
    app.reporter->Beep();
    return false;
  }
  return true;
}

bool DeleteAllOfGroup(AppState& app, std::int32_t group) {
  TakeUndoSnapshot(app);
  Picture& p = app.picture;
  bool any = false;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    Triangle& tri = p.triangles[t];
    // Triangles already marked are passed over, so `any` reports newly marked ones only.
    if (tri.group != group || IsSet(tri.deleted)) continue;
    tri.deleted = kSet;
    any = true;
  }
  if (!any) return false;
  Recount(p);
  BuildGroupMembers(p, group);
  // By now every triangle of the group is marked as deleted, so its count is zero.
  p.groups[group].memberCount = 0;
  // Marked triangles are part of the picture file, so the change counts as unsaved like every
  // other: otherwise the shutdown would keep no backup of it.
  MarkChanged(app, group);
  SetStatus(app, "Alle Dreiecke der Gruppe '" + p.groups[group].name +
                     "' wurden als 'Gelöscht' markiert");
  return true;
}

bool FlipAllOfGroup(AppState& app, std::int32_t group) {
  TakeUndoSnapshot(app);
  Picture& p = app.picture;
  // A vertex shared by several triangles of the group turns once.
  std::vector<bool> turned(p.vertices.size(), false);
  bool any = false;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    Triangle& tri = p.triangles[t];
    if (tri.group != group || IsSet(tri.deleted)) continue;
    // Normal and corner order must change together, or the winding would contradict the normal:
    // corners 5, 6, 7 become 5, 7, 6.
    tri.normal = {-tri.normal.x, -tri.normal.y, -tri.normal.z};
    std::swap(tri.corners[1], tri.corners[2]);
    // Hidden triangles of the group are flipped as well, and they become visible.
    tri.visible = kSet;
    any = true;
    for (std::int32_t c : tri.corners) {
      // A corner number outside the vertex list is skipped, while the triangle itself still turns.
      if (c < 1 || c > p.vertexCount() || turned[static_cast<std::size_t>(c)]) continue;
      turned[static_cast<std::size_t>(c)] = true;
      Vertex& v = p.vertices[c];
      v.data.nx = -v.data.nx;
      v.data.ny = -v.data.ny;
      v.data.nz = -v.data.nz;
      // The render copy of the normal is turned along with the data copy, to keep the two in step.
      v.render.nx = -v.render.nx;
      v.render.ny = -v.render.ny;
      v.render.nz = -v.render.nz;
    }
  }
  if (!any) return false;
  SetStatus(app, "Alle Dreiecke der Gruppe " + p.groups[group].name + " wurden gewendet");
  MarkChanged(app, group);
  return true;
}

// Gives every corner the normal of its triangle in place of its own vertex normal. Neighbouring
// triangles with different normals thus stop sharing vertices, which makes the edge between them
// look sharp.
bool LightGroupHard(AppState& app, std::int32_t group) {
  TakeUndoSnapshot(app);
  Picture& p = app.picture;
  // The same vertices as a search of the vertex array for each corner would give.
  VertexIndex index(p);
  bool any = false;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    if (p.triangles[t].group != group || IsSet(p.triangles[t].deleted)) continue;
    any = true;
    for (int k = 0; k < 3; ++k) {
      const Triangle& tri = p.triangles[t];
      // The data is copied because adding a vertex can move the vertex array, which would leave a
      // reference dangling.
      const VertexData d = p.vertices[tri.corners[k]].data;
      double x = d.x, y = d.y, z = d.z, tu = d.tu, tv = d.tv;
      double nx = tri.normal.x, ny = tri.normal.y, nz = tri.normal.z;
      const std::int32_t v = index.FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, group);
      p.triangles[t].corners[k] = v;
    }
    p.triangles[t].visible = kSet;
  }
  if (!any) return false;
  // Corners now point to other vertices, so the compaction waits until the pass over the triangles
  // is over.
  RemoveDeleted(app, kSet);
  SetStatus(app, "Alle Dreiecke aus Gruppe " + p.groups[group].name + " wurden hart beleuchtet");
  MarkChanged(app, group);
  return true;
}

bool JoinGroupTo(AppState& app, std::int32_t group, std::int32_t target) {
  Picture& p = app.picture;
  // Refused before the snapshot, so an invalid target or the group itself leaves the undo state
  // alone.
  if (target < 0 || target > p.groupCount() || target == group) return false;
  TakeUndoSnapshot(app);
  bool any = false;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    Triangle& tri = p.triangles[t];
    // There is no test for deleted triangles here, so these change group too and count as a
    // change.
    if (tri.group != group) continue;
    tri.group = target;
    any = true;
  }
  if (!any) return false;
  ComputeFaceNormals(app);
  // The compaction finds every vertex again in the group of its triangle.
  RemoveDeleted(app, kSet);
  SetStatus(app, "Alle Dreiecke aus '" + p.groups[group].name + "' wurden '" +
                     p.groups[target].name + "' angeschlossen");
  // Both groups need the mark, as one has lost triangles and the other has gained them.
  MarkChanged(app, group);
  MarkChanged(app, target);
  return true;
}

std::int32_t SelectGroupVertices(AppState& app, std::int32_t group, int selectButton) {
  if (IsSet(app.cursor.active)) {
    SetStatus(app,
              "Auswählen unmöglich solange der Auswahl-Cursor die Liste besetzt hält, Button " +
                  std::to_string(selectButton) + " würde ihn stoppen...");
    app.reporter->Beep();
    return -1;
  }
  Picture& p = app.picture;
  std::int32_t marked = 0;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    Vertex& vx = p.vertices[v];
    // Vertices selected earlier are left out, so they aren't counted twice: with 10 in the group
    // and 4 selected, the result is 6 and selectedCount rises by 6.
    if (vx.group != group || IsSet(vx.selected)) continue;
    vx.selected = kSet;
    ++marked;
  }
  app.cursor.selectedCount += marked;
  app.cursor.changed = kSet;
  return marked;
}

}  // namespace kel
