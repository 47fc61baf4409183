/*
 * Backs the triangle list: it supplies the texts for one triangle and carries out the actions on
 * it. The actions check the triangle number first and then whether the pointer, a cut or paste or
 * a running selection blocks them, and a blocked action gives its message through Refuse and
 * changes nothing. Actions that alter a triangle's flags, corners or group then recount the
 * picture, rebuild the member lists of the groups concerned and mark those for redrawing. Triangle
 * numbers and corner parameters count from 1, while the corner arrays count from 0.
 */
#include "edit/TriangleList.h"

#include "create/CreateText.h"
#include "edit/EditGuards.h"
#include "edit/TriangleFlip.h"
#include "files/Undo.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

bool Valid(const Picture& p, std::int32_t t) { return t >= 1 && t <= p.triangleCount(); }

Vec3d PositionOf(const Vertex& v) { return {v.data.x, v.data.y, v.data.z}; }

// The corner is 1..3 and the triangle number must be valid; callers check both beforehand, as
// nothing is checked here.
const Vertex& CornerVertex(const Picture& p, std::int32_t t, int corner) {
  return p.vertices[static_cast<std::size_t>(
      p.triangles[static_cast<std::size_t>(t)].corners[corner - 1])];
}

}  // namespace

std::string Decimal4(const AppState& app, double v) {
  return FormatFixed(v, 4, app.frame.decimalSeparator);
}

TriangleListTexts DreieckBeschriften(const AppState& app, std::int32_t t) {
  const Picture& p = app.picture;
  TriangleListTexts out;
  // The total is filled in before the number is checked, so an invalid number still yields it,
  // with the other fields at their defaults.
  out.total = "von " + std::to_string(p.triangleCount());
  if (!Valid(p, t)) return out;
  const Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
  out.number = std::to_string(t);
  out.group = tri.group;
  if (tri.group >= 0 && tri.group <= p.groupCount())
    out.groupName = p.groups[static_cast<std::size_t>(tri.group)].name;
  out.visible = IsSet(tri.visible);
  out.deleted = IsSet(tri.deleted);
  for (int i = 0; i < 3; ++i) {
    const std::int32_t n = tri.corners[i];
    const Vertex& v = p.vertices[static_cast<std::size_t>(n)];
    TriangleListTexts::Corner& c = out.corners[static_cast<std::size_t>(i)];
    c.caption = " " + std::to_string(i + 1) + ". Vertex " + std::to_string(n);
    // A vertex that is the first at its position names itself there; a copy names the vertex it
    // repeats.
    c.copyOf = v.firstAtPosition == n ? "Erster an der Position"
                                       : "Kopie von " + std::to_string(v.firstAtPosition);
    c.position = {Decimal4(app, v.data.x), Decimal4(app, v.data.y), Decimal4(app, v.data.z)};
    c.u = Decimal4(app, v.data.tu);
    c.v = Decimal4(app, v.data.tv);
  }
  return out;
}

// With a maximum of 120, a large step up takes 60 to 110, but from 110 it would pass the end and
// becomes a single step to 111. A large step down takes 60 to 10, and from 50 it becomes 49. Only
// single steps wrap, 120 to 1 and 1 to 120. A maximum below 1 leaves the value alone.
std::int32_t DreieckNummerSchritt(std::int32_t value, std::int32_t maximum, int direction,
                                  bool large) {
  if (maximum < 1) return value;
  if (direction > 0) {
    if (large && maximum >= value + 50) return value + 50;
    return value >= maximum ? 1 : value + 1;
  }
  if (large && value > 50) return value - 50;
  return value <= 1 ? maximum : value - 1;
}

bool SichtbarUmschalten(AppState& app, std::int32_t t) {
  Picture& p = app.picture;
  if (!Valid(p, t)) return false;
  // The comma runs Refuse for its message and then returns false.
  if (PointerHolds(app)) return Refuse(app, kCursorHolds), false;
  if (CutOrPasteRunning(app)) return Refuse(app, kCutOrPasteRunning), false;
  Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
  tri.visible = ToFlag(!IsSet(tri.visible));
  // The counts and the member list are brought up to date after the flag changes, since both are
  // taken from the current triangles.
  Recount(p);
  BuildGroupMembers(p, tri.group);
  p.groups[static_cast<std::size_t>(tri.group)].dirty = kSet;
  p.sceneDirty = kSet;
  return true;
}

bool GeloeschtUmschalten(AppState& app, std::int32_t t) {
  Picture& p = app.picture;
  if (!Valid(p, t)) return false;
  if (PointerHolds(app)) return Refuse(app, kPointerHolds), false;
  if (CutOrPasteRunning(app)) return Refuse(app, kCutOrPasteRunning), false;
  Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
  // The record stays in the array with only its flag turned, so triangle numbers do not shift and
  // the same call brings it back.
  tri.deleted = ToFlag(!IsSet(tri.deleted));
  Recount(p);
  BuildGroupMembers(p, tri.group);
  MarkChanged(app, tri.group);
  return true;
}

bool DreieckWenden(AppState& app, std::int32_t t) {
  Picture& p = app.picture;
  if (!Valid(p, t)) return false;
  if (PointerHolds(app)) return Refuse(app, kPointerHolds), false;
  if (CutOrPasteRunning(app)) return Refuse(app, kCutOrPasteRunning), false;
  FlipTriangle(app, t);
  const std::int32_t g = p.triangles[static_cast<std::size_t>(t)].group;
  // FlipTriangle leaves counts and member lists as they were, so they are renewed here.
  Recount(p);
  BuildGroupMembers(p, g);
  MarkChanged(app, g);
  return true;
}

// Replaces the triangle by three that meet at the pointer. The pointer need not lie in the
// triangle's plane; it is refused only when it coincides exactly with a corner. The old triangle
// is not removed but marked as deleted.
bool DreieckTeilen(AppState& app, std::int32_t t) {
  Picture& p = app.picture;
  if (!Valid(p, t)) return false;
  if (CutOrPasteRunning(app)) return Refuse(app, kCutOrPasteRunning), false;
  if (IsSet(p.triangles[static_cast<std::size_t>(t)].deleted))
    return Refuse(app, "Gelöschte Dreiecke können nicht geteilt werden"), false;
  if (PointerHolds(app)) return Refuse(app, kPointerHolds), false;
  const Vec3d ptr = app.pointer.position;
  // A copy, because adding triangles below can move the array.
  const Triangle tri = p.triangles[static_cast<std::size_t>(t)];
  Vec3d k[3];
  double u[3], v[3];
  for (int i = 0; i < 3; ++i) {
    const Vertex& vx = p.vertices[static_cast<std::size_t>(tri.corners[i])];
    k[i] = PositionOf(vx);
    u[i] = vx.data.tu;
    v[i] = vx.data.tv;
    if (k[i].x == ptr.x && k[i].y == ptr.y && k[i].z == ptr.z)
      return Refuse(app, "Eine im Dreieck vorhandene Position kann das Dreieck nicht teilen"),
             false;
  }
  // Three triangles or none: a split that stopped half way would leave a hole.
  if (kMaxTriangles - p.triangleCount() < 3) return Refuse(app, "Maximale Menge an Dreiecken erreicht!"), false;
  const std::int32_t g = tri.group;
  // The whole picture is copied so that a failure at any point of the split can put it back,
  // including vertices already added.
  const Picture before = p;
  try {
    TakeUndoSnapshot(app);
    // The new point takes the mean of the three texture coordinates, wherever the pointer lies: u
    // of 0, 1 and 0.5 give 0.5.
    const double uc = (u[0] + u[1] + u[2]) / 3, vc = (v[0] + v[1] + v[2]) / 3;
    const Vec3d n1 = FaceNormal(k[0], k[1], ptr);
    const Vec3d n2 = FaceNormal(k[0], ptr, k[2]);
    const Vec3d n3 = FaceNormal(ptr, k[1], k[2]);
    auto add = [&](const Vec3d& at, const Vec3d& n, double tu, double tv) {
      double x = at.x, y = at.y, z = at.z, nx = n.x, ny = n.y, nz = n.z;
      const std::int32_t r = FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, g);
      // An invalid vertex number is turned into an exception, so that it ends in the same
      // restoring handler as other failures.
      if (r < 1 || r > p.vertexCount()) throw 0;
      return r;
    };
    // The pointer's position is requested three times, once per face normal, so that each new
    // triangle is lit flat.
    const std::int32_t c1 = add(ptr, n1, uc, vc), c2 = add(ptr, n2, uc, vc),
                       c3 = add(ptr, n3, uc, vc);
    const std::int32_t c4 = add(k[0], n1, u[0], v[0]), c5 = add(k[1], n1, u[1], v[1]);
    const std::int32_t c6 = add(k[0], n2, u[0], v[0]), c7 = add(k[2], n2, u[2], v[2]);
    const std::int32_t c8 = add(k[1], n3, u[1], v[1]), c9 = add(k[2], n3, u[2], v[2]);
    // The corners are a rotation of the order the normal was computed from: pointer, first, second
    // turns the same way as first, second, pointer. The next two calls keep this match as well, so
    // normals and corner order agree.
    AddTriangle(app, c1, c4, c5, n1.x, n1.y, n1.z, g);
    AddTriangle(app, c6, c2, c7, n2.x, n2.y, n2.z, g);
    AddTriangle(app, c8, c9, c3, n3.x, n3.y, n3.z, g);
  } catch (...) {
    // Nothing of a failed split stays; running out of room keeps its own message.
    p = before;
    if (app.statusText != "Kein Platz mehr!")
      SetStatus(app, "Programmfehler aufgetreten, Tamo ist schuld!");
    app.reporter->Beep();
    return false;
  }
  // Marked only once the three replacements are in place, so a failed split leaves the original
  // visible as before.
  p.triangles[static_cast<std::size_t>(t)].deleted = kSet;
  Recount(p);
  BuildGroupMembers(p, g);
  MarkChanged(app, g);
  SetStatus(app, "Dreieck " + std::to_string(t) + " wurde aufgeteilt und als 'gelöscht' markiert");
  return true;
}

// Prepares a new triangle on the edge opposite the given corner. It only fills the new-triangle
// state; the picture itself is not changed.
bool EckeGegenueber(AppState& app, std::int32_t t, int corner) {
  Picture& p = app.picture;
  if (!Valid(p, t) || corner < 1 || corner > 3) return false;
  if (PointerHolds(app))
    return Refuse(app, "Neues Dreieck unmöglich solange der Zeiger noch Teile des Bildes festhält"),
           false;
  const Vertex& o = CornerVertex(p, t, corner);
  // The two other corners in cyclic order: corner 1 gives 2 and 3, corner 2 gives 3 and 1, corner
  // 3 gives 1 and 2.
  const Vertex& a = CornerVertex(p, t, corner % 3 + 1);
  const Vertex& b = CornerVertex(p, t, (corner + 1) % 3 + 1);
  NewTriangleState& s = app.newTriangle;
  auto fill = [&](int slot, const Vec3d& pos, double tu, double tv) {
    const auto i = static_cast<std::size_t>(slot);
    s.slotPosition[i] = pos;
    s.slotU[i] = tu;
    s.slotV[i] = tv;
    s.slotFilled[i] = kSet;
    s.slotRender[i] = ToRenderVertex(MakeVertexData(pos.x, pos.y, pos.z, 0, 0, 0, tu, tv));
  };
  const Vec3d po = PositionOf(o), pa = PositionOf(a), pb = PositionOf(b);
  fill(0, pa, a.data.tu, a.data.tv);
  fill(2, pb, b.data.tu, b.data.tv);
  // The fourth point of a parallelogram: with the corner at (0,0,0) and the others at (4,0,0) and
  // (0,3,0) it is (4,3,0). Texture coordinates are continued by the same sum, so the texture runs
  // on across the edge. It sits in slot 1, between the two shared corners, which keeps the turning
  // direction of the old triangle.
  fill(1, {pa.x + pb.x - po.x, pa.y + pb.y - po.y, pa.z + pb.z - po.z},
       a.data.tu + b.data.tu - o.data.tu, a.data.tv + b.data.tv - o.data.tv);
  s.targetGroup = p.triangles[static_cast<std::size_t>(t)].group;
  s.cornerCount = 0;
  s.shape = kShapeTriangle;
  s.cornersActive = kSet;
  return true;
}

bool ZeigerZuEcke(AppState& app, std::int32_t t, int corner) {
  const Picture& p = app.picture;
  if (!Valid(p, t) || corner < 1 || corner > 3) return false;
  if (PointerHolds(app)) return Refuse(app, kReleaseVertices), false;
  PointerTo(app, PositionOf(CornerVertex(p, t, corner)));
  return true;
}

// Without a number this only reads. The returned text is the value now stored, so after a refusal
// the caller gets the old one back.
std::string TexelEingeben(AppState& app, std::int32_t t, int corner, int axis,
                          std::optional<double> number) {
  Picture& p = app.picture;
  if (!Valid(p, t) || corner < 1 || corner > 3) return {};
  const std::int32_t n = p.triangles[static_cast<std::size_t>(t)].corners[corner - 1];
  Vertex& vx = p.vertices[static_cast<std::size_t>(n)];
  if (PointerHolds(app)) {
    Refuse(app, kReleaseVertices);
  } else if (number) {
    // The vertex is changed in place, so other triangles that use it take the new coordinate too.
    double& value = axis == 0 ? vx.data.tu : vx.data.tv;
    value = *number;
    vx.render = ToRenderVertex(vx.data);
    MarkChanged(app, vx.group);
  }
  return Decimal4(app, axis == 0 ? vx.data.tu : vx.data.tv);
}

void InGruppeVerschieben(AppState& app, std::int32_t t, std::int32_t g) {
  Picture& p = app.picture;
  if (!Valid(p, t) || g < 0 || g > p.groupCount()) return;
  // The old group is kept because the field is overwritten below, and both groups need new member
  // lists.
  const std::int32_t old = p.triangles[static_cast<std::size_t>(t)].group;
  for (int i = 0; i < 3; ++i) {
    Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    VertexData d = p.vertices[static_cast<std::size_t>(tri.corners[i])].data;
    // The lookup gets the triangle's face normal, not the vertex's own, so a smoothed corner
    // becomes flat in the new group.
    double nx = tri.normal.x, ny = tri.normal.y, nz = tri.normal.z;
    const std::int32_t v = FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv, g);
    // The triangle is indexed again for the write, and the old vertex is left unmodified for other
    // triangles that may use it.
    p.triangles[static_cast<std::size_t>(t)].corners[i] = v;
  }
  p.triangles[static_cast<std::size_t>(t)].group = g;
  Recount(p);
  BuildGroupMembers(p, old);
  BuildGroupMembers(p, g);
  MarkChanged(app, old);
  MarkChanged(app, g);
}

// Finds a group from the beginning of its name, group 0 included. The beginning must fit exactly
// one group: with "Dach" and "Tor" a typed "da" finds the first, but with "Dach" and "Dackel" it
// finds none.
std::optional<std::int32_t> GruppeZumText(const Picture& p, std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  std::optional<std::int32_t> found;
  int matches = 0;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    if (StartsWithNoCase(p.groups[static_cast<std::size_t>(g)].name, typed)) {
      ++matches;
      found = g;
    }
  }
  return matches == 1 ? found : std::nullopt;
}

bool DreieckVertizenAuswaehlen(AppState& app, std::int32_t t, int selectionButtonNumber) {
  Picture& p = app.picture;
  if (!Valid(p, t)) return false;
  if (SelectionRunning(app)) {
    const std::string m = "Auswählen unmöglich solange der Auswahl-Cursor die Liste besetzt hält, "
                          "Button " + std::to_string(selectionButtonNumber) +
                          " würde ihn stoppen...";
    Refuse(app, m.c_str());
    return false;
  }
  if (PointerHolds(app))
    return Refuse(app, "Auswählen unmöglich solange Vertizen am Zeiger festgehalten werden"), false;
  for (std::int32_t c : p.triangles[static_cast<std::size_t>(t)].corners) {
    Vertex& v = p.vertices[static_cast<std::size_t>(c)];
    // Vertices already selected are skipped, so the count rises once per vertex even when two
    // corners name the same one.
    if (IsSet(v.selected)) continue;
    v.selected = kSet;
    ++app.cursor.selectedCount;
  }
  return true;
}

}  // namespace kel
