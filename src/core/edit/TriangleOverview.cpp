/*
 * Applies one command to the ticked triangles, and builds the texts and the camera view that go
 * with such a list. The ticks belong to the caller: DreieckeAnkreuzen sizes and sets them, the
 * other functions only read them. UebersichtBefehl checks first, takes one undo snapshot, edits
 * the triangles in a single pass over one shared vertex index, and only then recounts and rebuilds
 * the groups it touched. UebersichtAuswaehlen changes nothing but the selection and takes no
 * snapshot. The neighbour report and the button descriptions leave the picture as it is.
 */
#include "edit/TriangleOverview.h"

#include <cmath>
#include <set>

#include "edit/EditGuards.h"
#include "edit/TriangleFlip.h"
#include "files/Undo.h"
#include "model/ModelOps.h"
#include "model/VertexIndex.h"
#include "shell/CameraMotion.h"

namespace kel {

namespace {

// A tick list shorter than the triangle list is allowed: rows beyond its end count as not ticked.
bool Ticked(const TriangleTicks& ticks, std::int32_t t) {
  return t >= 0 && static_cast<std::size_t>(t) < ticks.size() && ticks[static_cast<std::size_t>(t)];
}

bool AnyTicked(const Picture& p, const TriangleTicks& ticks) {
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t)
    if (Ticked(ticks, t)) return true;
  return false;
}

// Group 0 is a real entry, so the valid numbers run from 0 to groupCount() inclusive.
std::string GroupName(const Picture& p, std::int32_t g) {
  return g >= 0 && g <= p.groupCount() ? p.groups[static_cast<std::size_t>(g)].name : std::string();
}

// Each corner is re-found with the triangle's own normal in group g.
void Refind(AppState& app, VertexIndex& index, std::int32_t t, std::int32_t g) {
  Picture& p = app.picture;
  for (int i = 0; i < 3; ++i) {
    const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    // The vertex data and the normal are copied, and the triangle is looked up afresh for each
    // corner, so no reference is held across FindOrAddVertex, which may add a vertex. Only the
    // corners change here; the caller sets the group number.
    VertexData d = p.vertices[static_cast<std::size_t>(tri.corners[i])].data;
    double nx = tri.normal.x, ny = tri.normal.y, nz = tri.normal.z;
    const std::int32_t v = index.FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv, g);
    p.triangles[static_cast<std::size_t>(t)].corners[i] = v;
  }
}

}  // namespace

std::string DreieckeAnkreuzen(const Picture& p, TriangleTicks& ticks, int mode,
                              std::int32_t highlighted) {
  const std::int32_t n = p.triangleCount();
  // Comes before the early return, so the list fits the picture even when it has no triangles.
  // Added rows start unticked.
  ticks.resize(static_cast<std::size_t>(n) + 1, 0);
  if (n < 1) return {};
  if (mode == 0) {
    // Decided once from row 1, so mixed ticks become uniform: 1,0,1 turns into 0,0,0 and 0,1,1
    // into 1,1,1.
    const char to = ticks[1] ? 0 : 1;
    for (std::int32_t t = 1; t <= n; ++t) ticks[static_cast<std::size_t>(t)] = to;
  } else if (mode == 1) {
    if (highlighted < 1 || highlighted > n) return {};
    const std::int32_t g = p.triangles[static_cast<std::size_t>(highlighted)].group;
    // Read before the loop, because the loop also overwrites the highlighted row.
    const char to = ticks[static_cast<std::size_t>(highlighted)] ? 0 : 1;
    for (std::int32_t t = 1; t <= n; ++t)
      if (p.triangles[static_cast<std::size_t>(t)].group == g) ticks[static_cast<std::size_t>(t)] = to;
  } else {
    std::fill(ticks.begin(), ticks.end(), 0);
    return "Nun ist bestimmt Nichts mehr angekreuzt";
  }
  return {};
}

bool UebersichtBefehl(AppState& app, int k, const TriangleTicks& ticks, std::int32_t targetGroup,
                      std::string& label) {
  Picture& p = app.picture;
  if (k < kOverviewVisible || k > kOverviewLightHard) return false;
  // Tested before the snapshot, so a refused command adds no undo step.
  if (!AnyTicked(p, ticks)) {
    label = "Es ist Nichts angekreuzt!";
    app.reporter->Beep();
    return false;
  }
  // Refused without text or beep; group 0 is accepted as a target.
  if (k == kOverviewGroup && (targetGroup < 0 || targetGroup > p.groupCount())) return false;
  TakeUndoSnapshot(app);
  std::set<std::int32_t> touched;
  // The index and the corner uses follow every change the commands make.
  VertexIndex index(p);
  CornerUses uses(p);
  const std::int32_t n = p.triangleCount();
  for (std::int32_t t = 1; t <= n; ++t) {
    if (!Ticked(ticks, t)) continue;
    Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    // Notes the group before the command can change it. A triangle moved from group 2 to group 5
    // leaves both in the set, and each is rebuilt once after the loop.
    touched.insert(tri.group);
    switch (k) {
      case kOverviewVisible:
        // Each triangle flips its own flag, so a mixed set of ticked triangles stays mixed.
        tri.visible = ToFlag(!IsSet(tri.visible));
        break;
      case kOverviewDeleted:
        tri.deleted = ToFlag(!IsSet(tri.deleted));
        break;
      case kOverviewFlip:
        FlipTriangle(app, t, &index, &uses);
        break;
      case kOverviewGroup:
        touched.insert(targetGroup);
        Refind(app, index, t, targetGroup);
        p.triangles[static_cast<std::size_t>(t)].group = targetGroup;
        break;
      case kOverviewLightHard:
        // Hard light: each corner becomes a vertex of the same group with the same position and
        // texture coordinates, but with the triangle's normal in place of a smoothed one.
        Refind(app, index, t, tri.group);
        break;
      default:
        break;
    }
  }
  // Done once after the pass, not per triangle, which keeps the cost down when many are ticked.
  Recount(p);
  for (std::int32_t g : touched) {
    BuildGroupMembers(p, g);
    MarkChanged(app, g);
  }
  return true;
}

bool UebersichtAuswaehlen(AppState& app, const TriangleTicks& ticks, std::string& label) {
  Picture& p = app.picture;
  if (!AnyTicked(p, ticks)) {
    label = "Es ist Nichts angekreuzt!";
    app.reporter->Beep();
    return false;
  }
  // Refused before any vertex is touched, with one text for the label and another for the status.
  if (SelectionRunning(app) || PointerHolds(app)) {
    label = "Erst loslassen bzw. Auswahl beenden!";
    Refuse(app, "Die Vertex-Liste ist gerade nicht frei...");
    return false;
  }
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    if (!Ticked(ticks, t) || IsSet(tri.deleted)) continue;
    for (std::int32_t c : tri.corners) {
      Vertex& v = p.vertices[static_cast<std::size_t>(c)];
      // Triangles share corners, so a vertex already selected must not be counted again. Two
      // triangles with a common edge add 4 to selectedCount, not 6.
      if (IsSet(v.selected)) continue;
      v.selected = kSet;
      ++app.cursor.selectedCount;
    }
  }
  return true;
}

std::string ZeigeNachbarn(const Picture& p, std::int32_t t) {
  const std::string d = "Dreieck " + std::to_string(t);
  if (t < 1 || t > p.triangleCount()) return {};
  if (IsSet(p.triangles[static_cast<std::size_t>(t)].deleted))
    return d + " ist als 'gelöscht' markiert";
  // Entry i belongs to side i+1, and 0 means no neighbour there.
  const auto n = FindNeighbours(p, t);
  const bool a = n[0] != 0, b = n[1] != 0, c = n[2] != 0;
  auto s = [](std::int32_t v) { return std::to_string(v); };
  // Tested from three neighbours down to none, so each later line can rely on the fuller cases
  // being ruled out. {5,0,9} gives "Seite1+3: 5,9".
  if (a && b && c) return "Die Nachbarn von " + d + " sind: " + s(n[0]) + "," + s(n[1]) + "," + s(n[2]);
  if (a && b) return d + " hat zwei Nachbardreiecke an Seite1+2: " + s(n[0]) + "," + s(n[1]);
  if (a && c) return d + " hat zwei Nachbardreiecke an Seite1+3: " + s(n[0]) + "," + s(n[2]);
  if (b && c) return d + " hat zwei Nachbardreiecke an Seite2+3: " + s(n[1]) + "," + s(n[2]);
  if (a) return d + " hat ein Nachbardreieck an Seite1: " + s(n[0]);
  if (b) return d + " hat ein Nachbardreieck an Seite2: " + s(n[1]);
  if (c) return d + " hat ein Nachbardreieck an Seite3: " + s(n[2]);
  return d + " hat keine Nachbarn";
}

void ZeigeDreieck(AppState& app, std::int32_t t) {
  const Picture& p = app.picture;
  if (t < 1 || t > p.triangleCount()) return;
  const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
  auto pos = [&](int i) {
    const VertexData& d = p.vertices[static_cast<std::size_t>(tri.corners[i])].data;
    return Vec3d{d.x, d.y, d.z};
  };
  double d = Distance(pos(0), pos(1)) + Distance(pos(1), pos(2)) + Distance(pos(2), pos(0));
  const double half = std::trunc(app.view.farPlane / 2.0);
  // The perimeter is capped at half the far plane, which keeps the triangle within the drawing
  // depth. The finite test is needed because a NaN would pass the comparison.
  if (!std::isfinite(d) || d > half) d = half;
  const Vec3d c = tri.centre;
  app.pointer.exactPosition = c;
  app.pointer.position = c;
  app.pointer.renderPosition = ToVec3f(c);
  // The side the normal points to decides between above and below; an upright triangle gives 0 and
  // leaves the eye at the height of the centre. Edges 3, 4 and 5 with the normal up give a
  // distance of 12 and an eye 6 above the centre.
  const double sign = tri.normal.y > 0 ? 1.0 : (tri.normal.y < 0 ? -1.0 : 0.0);
  app.camera.eye.y = static_cast<float>(c.y + std::nearbyint(sign * d) / 2);
  app.camera.distance = static_cast<float>(d);
  KameraNachfuehren(app);
  app.shell.passCode = 9;
}

std::string UebersichtBeschreibung(const Picture& p, int k, int tickMode,
                                   std::int32_t highlighted, std::int32_t targetGroup) {
  switch (k) {
    case 0: {
      if (tickMode == 0) return "Kreuzt alle Dreiecke an bzw. entfernt alle Kreuze";
      if (tickMode == 2) return "Entfernt restlos alle Kreuze";
      // With no valid highlighted row the name stays empty and the text shows "()".
      const std::string g = highlighted >= 1 && highlighted <= p.triangleCount()
                                ? GroupName(p, p.triangles[static_cast<std::size_t>(highlighted)].group)
                                : std::string();
      return "Kreuzt alle Dreiecke aus der gleichen Gruppe (" + g +
             ") an bzw. entfernt Kreuze aus der Gruppe";
    }
    case 1:
      return "Ändert die 'Sichtbar'-Eigenschaft aller angekreuzten Dreiecke";
    case 2:
      return "Ändert die 'Gelöscht'-Eigenschaft aller angekreuzten Dreiecke";
    case 3:
      return "Tauscht die Ecken 2 und 3 aller angekreuzten Dreiecke";
    case 4:
      return "Schliesst alle angekreuzten Dreiecke der Gruppe '" + GroupName(p, targetGroup) + "' an";
    case 5:
      return "Gibt den Vertizen aus den angekreuzten Dreiecken die Orientierung (Normals) ihres "
             "Dreiecks";
    case 6:
      return "Zeigt die Vertizen aller angekreuzten Dreiecke in der Vertex-Liste unter "
             "'ausgewählte' an";
    default:
      return {};
  }
}

}  // namespace kel
