/*
 * Applies each pointer step to whatever is bound to the pointer: the selection box, the held
 * vertices, the cut box or the piece being placed. The pass code says which stick direction or
 * command the step came from, and the pointer position is the reference for nearly all movement.
 * Counters and last pointer positions live in the command state between calls, so a step is the
 * difference from the previous one and must be recorded once. Vertex edits change the data first,
 * then refresh the render copy and set the dirty marks.
 */
#include "shell/SelectionOps.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/DispatchSupport.h"

namespace kel {

using namespace cmd;

namespace {

// Group numbers from 0 up to and including groupCount() are accepted; a vertex with a number
// outside that range marks nothing.
void MarkDirty(Picture& p, const Vertex& v) {
  if (v.group >= 0 && v.group <= p.groupCount())
    p.groups[static_cast<std::size_t>(v.group)].dirty = kSet;
}

// Has to follow every change to v.data, otherwise the render copy keeps the old position or
// normal.
void SyncRender(Vertex& v) {
  v.render = ToRenderVertex(v.data);
}

void ClearMarkers(AppState& app) {
  app.scene.selectionMarkers.Clear();
}

// Four short space diagonals of a cube of half-width 0.005 round p.
void AppendMarker(AppState& app, const VertexData& p) {
  constexpr double e = 0.005;
  // Each row is one corner, and the end factors 1 and -1 give it and the opposite corner, so
  // consecutive pairs form a line. Row {-1, -1, 1} runs from (-e, -e, e) to (e, e, -e).
  static constexpr int kSigns[4][3] = {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1}};
  for (const auto& s : kSigns) {
    for (int end : {1, -1}) {
      RenderVertex r;
      r.x = static_cast<float>(p.x + end * s[0] * e);
      r.y = static_cast<float>(p.y + end * s[1] * e);
      r.z = static_cast<float>(p.z + end * s[2] * e);
      app.scene.selectionMarkers.Append(r);
    }
  }
}

// Slows down a partly deflected stick: below 32000 only the 20th call acts, from 32000 on each
// call does. Acting resets the counter, so the wait starts afresh. The caller's counter must
// persist between calls.
bool ActNow(std::int16_t& counter, std::int32_t v) {
  ++counter;
  if (std::abs(v) < 32000 && counter < 20) return false;
  counter = 0;
  return true;
}

// Without a window directory the main window counts as not maximised.
bool MainMaximised(AppState& app) {
  WindowDirectory* d = app.commands.windows;
  return d && d->MainMaximised();
}

// The first selection makes the vertex list show it.
void ShowSelectionInList(AppState& app) {
  // windowShown is set last, so a failure on the way leaves it clear and the next selecting step
  // tries again.
  try {
    WindowPort& list = OpenWindow(app, "Vertex-Liste");
    if (list.Query("WelcheAnsicht") == 0) list.Press("cmdAuswahl", 6);
    if (!MainMaximised(app)) FocusView(app);
    app.cursor.windowShown = kSet;
  } catch (const CommandFailure&) {
    // No vertex list yet: the selection itself stands.
  }
}

}  // namespace

// Fifteen significant digits hide the binary remainder of values such as 0.35. Both '.' and ','
// are replaced because snprintf may already have written the locale's own sign.
std::string LocaleNumber(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s(buf);
  const lconv* lc = std::localeconv();
  const char sep = (lc && lc->decimal_point && *lc->decimal_point) ? *lc->decimal_point : '.';
  for (char& c : s)
    if (c == '.' || c == ',') c = sep;
  return s;
}

// Centring the cursor on the pointer keeps the first update from seeing a jump. Code 18 makes that
// update select even though the centre has not changed.
void AuswahlStarten(AppState& app) {
  app.cursor.active = kSet;
  app.cursor.centre = app.pointer.position;
  SetStatus(
      app, "Auswahl begonnen (halte Button " + ButtonText(app, 7) + " um den Cursor zu Skalieren)");
  app.shell.passCode = 18;
  ClearMarkers(app);
  app.cursor.windowShown = kClear;
}

// The selected flags of the vertices are left as they are; only the cursor state and its markers
// go.
void AuswahlBeenden(AppState& app) {
  app.cursor.active = kClear;
  SetStatus(app, "Auswahl beendet");
  ClearMarkers(app);
  app.cursor.windowShown = kClear;
}

// Moves the box to the pointer, then does one of two things: with vertices held it shifts the
// checked ones by the pointer's displacement, otherwise it selects afresh what lies in the box.
void AuswahlAktualisieren(AppState& app) {
  SelectionCursor& c = app.cursor;
  Picture& pic = app.picture;
  // Kept before the centre is overwritten, because both the standstill test and the displacement
  // of held vertices need it.
  const Vec3d old = c.centre;
  c.centre = app.pointer.position;
  c.lower = {c.centre.x - c.radii.x, c.centre.y - c.radii.y, c.centre.z - c.radii.z};
  c.upper = {c.centre.x + c.radii.x, c.centre.y + c.radii.y, c.centre.z + c.radii.z};
  if (pic.vertexCount() < 1) return;

  // After a movement one more pass with an unchanged centre still does the work and sets
  // selectionDone; further ones return here. A new movement or code 18 clears the mark and lets
  // the work run again.
  if (app.shell.passCode != 18 && c.centre == old) {
    if (IsSet(app.commands.selectionDone)) return;
    app.commands.selectionDone = kSet;
  } else {
    app.commands.selectionDone = kClear;
  }

  if (IsSet(c.verticesHeld)) {
    ClearMarkers(app);
    const Vec3d d{c.centre.x - old.x, c.centre.y - old.y, c.centre.z - old.z};
    for (std::int32_t i = 1; i <= pic.vertexCount(); ++i) {
      Vertex& v = pic.vertices[static_cast<std::size_t>(i)];
      if (!IsSet(v.checked)) continue;
      v.data.x = Round4(v.data.x + d.x);
      v.data.y = Round4(v.data.y + d.y);
      v.data.z = Round4(v.data.z + d.z);
      SyncRender(v);
      MarkDirty(pic, v);
      // Set inside the loop, so a step with no checked vertex leaves the picture and the unsaved
      // mark alone.
      pic.sceneDirty = kSet;
      app.unsavedChanges = kSet;
    }
    return;
  }

  c.selectedCount = 0;
  c.currentVertex = 0;
  ClearMarkers(app);
  for (std::int32_t i = 1; i <= pic.vertexCount(); ++i) {
    Vertex& v = pic.vertices[static_cast<std::size_t>(i)];
    v.selected = kClear;
    const VertexData& p = v.data;
    // Vertices exactly on a face of the box are included.
    if (IsSet(v.inUse) && c.lower.x <= p.x && p.x <= c.upper.x && c.lower.y <= p.y &&
        p.y <= c.upper.y && c.lower.z <= p.z && p.z <= c.upper.z) {
      v.selected = kSet;
      // Being caught by the box removes a vertex's check, so it is no longer among those the
      // held-vertex functions change.
      v.checked = kClear;
      ++c.selectedCount;
      // 0 means none found yet, so the lowest index in the box stays the current vertex. With no
      // hit the value becomes -1 further down.
      if (c.currentVertex == 0) c.currentVertex = i;
      // A vertex whose firstAtPosition names another index is still selected and counted, but gets
      // no marker of its own.
      if (v.firstAtPosition == i) AppendMarker(app, p);
    }
  }
  app.scene.selectionMarkers.Touch();

  c.changed = kSet;
  if (c.selectedCount > 0 && !IsSet(c.windowShown)) ShowSelectionInList(app);

  if (c.selectedCount == 0) {
    c.currentVertex = -1;
    // Only a selection message is cleared; any other status text stays.
    if (app.statusText.size() > 11 && app.statusText.rfind("ausgewählt:", 0) == 0)
      SetStatus(app, "");
  } else if (c.selectedCount == 1) {
    SetStatus(app, "ausgewählt: Vertex " + std::to_string(c.currentVertex));
  } else {
    SetStatus(app, "ausgewählt: " + std::to_string(c.selectedCount) + " Vertizen");
  }
}

void AuswahlRadiusAendern(AppState& app, std::int32_t code, std::int32_t v) {
  if (v == 0) return;
  app.cursor.noResize = kClear;
  double s;
  if (v >= 30001)
    s = 0.1;
  else if (v >= 20001)
    s = 0.02;
  else if (v > 0)
    s = 0.001;
  else if (v < -30000)
    s = -0.1;
  else if (v < -20000)
    s = -0.02;
  else
    s = -0.001;

  double* radius = nullptr;
  const char* text = nullptr;
  double r = 0;
  switch (code) {
    case 1:
    case 3:
      radius = &app.cursor.radii.x;
      text = "Auswahl Radius X ";
      r = *radius + s;
      break;
    case 2:
    case 4:
      radius = &app.cursor.radii.y;
      text = "Auswahl Radius Y ";
      r = *radius - s;
      break;
    case 5:
    case 6:
      radius = &app.cursor.radii.z;
      text = "Auswahl Radius Z ";
      r = *radius - s;
      break;
    default:
      break;
  }
  if (radius) {
    // The radius stays within 0.025 to 15000. In between it is rounded to thousandths, so that
    // repeated steps do not pile up binary remainders.
    if (r < 0.025)
      r = 0.025;
    else if (r > 15000)
      r = 15000;
    else
      r = std::nearbyint(r * 1000.0) / 1000.0;  // halves to even
    *radius = r;
    SetStatus(app, text + LocaleNumber(r));
  }
  // The pointer has not moved, so without code 18 the next update could take the standstill exit
  // and keep the selection of the old box.
  app.shell.passCode = 18;
}

// Scales the checked vertices along one axis. The direction comes from code alone; v only decides
// through ActNow whether this call acts.
void FesthaltenSkalieren(AppState& app, std::int32_t code, std::int32_t v) {
  Picture& pic = app.picture;
  if (pic.vertexCount() < 1) return;
  if (!ActNow(app.commands.scaleCounter, v)) return;
  int axis;
  double f;
  const char* text;
  switch (code) {
    case 1:
      axis = 0;
      f = 0.995;
      text = "X verkleinern";
      break;
    case 3:
      axis = 0;
      f = 1.005;
      text = "X vergrössern";
      break;
    case 2:
      axis = 1;
      f = 1.005;
      text = "Y vergrössern";
      break;
    case 4:
      axis = 1;
      f = 0.995;
      text = "Y verkleinern";
      break;
    case 5:
      axis = 2;
      f = 1.005;
      text = "Z vergrössern";
      break;
    case 6:
      axis = 2;
      f = 0.995;
      text = "Z verkleinern";
      break;
    default:
      return;
  }
  const Vec3d& p = app.pointer.position;
  for (std::int32_t i = 1; i <= pic.vertexCount(); ++i) {
    Vertex& vx = pic.vertices[static_cast<std::size_t>(i)];
    if (!IsSet(vx.checked)) continue;
    double& c = axis == 0 ? vx.data.x : axis == 1 ? vx.data.y : vx.data.z;
    const double pc = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    // The distance from the pointer is scaled, so a vertex level with the pointer stays put: with
    // the pointer at 2 and factor 1.005, 12 becomes 12.05. One step down does not exactly undo one
    // up, as 0.995 * 1.005 is 0.999975.
    c = (c - pc) * f + pc;
    SyncRender(vx);
    MarkDirty(pic, vx);
  }
  SetStatus(app, text);
  pic.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  app.cursor.changed = kSet;
}

// Turns the checked vertices with a prepared matrix. The matrices lie in pairs, two opposite codes
// for each axis, and the rotation has its own counter, separate from scaling.
void FesthaltenDrehen(AppState& app, std::int32_t code, std::int32_t v) {
  Picture& pic = app.picture;
  if (!ActNow(app.commands.rotateCounter, v)) return;
  int entry;
  const char* text;
  switch (code) {
    case 1:
      entry = 0;
      text = "Rotiere um X";
      break;
    case 3:
      entry = 1;
      text = "Rotiere um X";
      break;
    case 7:
      entry = 2;
      text = "Rotiere um Y";
      break;
    case 8:
      entry = 3;
      text = "Rotiere um Y";
      break;
    case 5:
      entry = 4;
      text = "Rotiere um Z";
      break;
    case 6:
      entry = 5;
      text = "Rotiere um Z";
      break;
    default:
      return;
  }
  const RotationMatrix& m = app.shell.rotationSteps[static_cast<std::size_t>(entry)];
  const Vec3d& p = app.pointer.position;
  for (std::int32_t i = 1; i <= pic.vertexCount(); ++i) {
    Vertex& vx = pic.vertices[static_cast<std::size_t>(i)];
    if (!IsSet(vx.checked)) continue;
    // The matrix turns about the origin, so the position is taken relative to the pointer and
    // moved back afterwards. The normal is a direction and is turned without that shift.
    const Vec3d r = RotatePoint(m, {vx.data.x - p.x, vx.data.y - p.y, vx.data.z - p.z});
    const Vec3d n = RotatePoint(m, {vx.data.nx, vx.data.ny, vx.data.nz});
    vx.data.x = p.x + r.x;
    vx.data.y = p.y + r.y;
    vx.data.z = p.z + r.z;
    vx.data.nx = n.x;
    vx.data.ny = n.y;
    vx.data.nz = n.z;
    SyncRender(vx);
    MarkDirty(pic, vx);
  }
  SetStatus(app, text);
  pic.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  app.cursor.changed = kSet;
}

// Has no ActNow delay: each call scales once. With the pointer at the origin and factor 0.995, (2,
// 4, 6) becomes (1.99, 3.98, 5.97).
void FesthaltenSkalierenAlle(AppState& app, double factor) {
  Picture& pic = app.picture;
  const Vec3d& p = app.pointer.position;
  for (std::int32_t i = 1; i <= pic.vertexCount(); ++i) {
    Vertex& vx = pic.vertices[static_cast<std::size_t>(i)];
    if (!IsSet(vx.checked)) continue;
    vx.data.x = (vx.data.x - p.x) * factor + p.x;
    vx.data.y = (vx.data.y - p.y) * factor + p.y;
    vx.data.z = (vx.data.z - p.z) * factor + p.z;
    SyncRender(vx);
    MarkDirty(pic, vx);
  }
  SetStatus(app, factor > 1 ? "Alle Achsen vergrössern" : "Alle Achsen verkleinern");
  pic.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

namespace {

// Returns a reference, so assigning to the result changes the vector itself. Any index other than
// 0 or 1 means z.
double& Axis(Vec3d& v, int a) {
  return a == 0 ? v.x : a == 1 ? v.y : v.z;
}

// Built in one place because BegrenzungAnpassen compares the status line with this exact text
// before clearing it.
std::string FixText(const AppState& app) {
  return "Drücke jetzt Button " + ButtonText(app, 1) + " um die Begrenzung am Zeiger zu fixieren";
}

}  // namespace

// Faces are numbered in pairs: heldFace / 2 is the axis and an odd number the upper face, so 3 is
// upper Y; -1 means none. The offsets are relative to the box centre, the lower ones negative.
void BegrenzungAnpassen(AppState& app) {
  CutBox& box = app.cutBox;
  CommandState& st = app.commands;
  Vec3d P = app.pointer.position;
  try {
    if (IsSet(box.followsPointer)) {
      box.centre = P;
      // Recorded here as well, so that the box does not jump when it stops following.
      st.lastBoxPointer = P;
      return;
    }
    Vec3d d{P.x - st.lastBoxPointer.x, P.y - st.lastBoxPointer.y, P.z - st.lastBoxPointer.z};
    // Stored before the branches, so each displacement is used once whichever path follows.
    st.lastBoxPointer = P;
    if (d.x == 0 && d.y == 0 && d.z == 0) return;

    if (IsSet(box.faceHeld)) {
      if (box.heldFace >= 0 && box.heldFace <= 5) {
        const int a = box.heldFace / 2;
        const bool upper = box.heldFace % 2 == 1;
        double& lo = Axis(box.minOffset, a);
        double& hi = Axis(box.maxOffset, a);
        const double da = Axis(d, a);
        // The face moves by da and the centre by half of it, which leaves the opposite face in
        // place. With centre 0, offsets -1 and 1, and da = 0.2 on the upper face, the centre
        // becomes 0.1 and the offsets -1.1 and 1.1: the faces stand at -1 and 1.2.
        if (!upper && lo < -0.06) {
          lo += da;
          Axis(box.centre, a) += da / 2;
        } else if (upper && hi > 0.06) {
          hi += da;
          Axis(box.centre, a) += da / 2;
        }
        double h = (hi - lo) / 2;
        // The floor lies just above 0.06, so a box held to it still passes the tests above and can
        // be pulled open again.
        if (h < 0.06) h = 0.061;
        lo = -h;
        hi = h;
      }
    } else if (box.heldFace >= 0) {
      // A released face stays chosen for a while: the ninth step with pointer movement frees it,
      // and only then can another be picked.
      if (++st.boxSettleCounter >= 9) {
        box.heldFace = -1;
        st.boxSettleCounter = 0;
        if (app.statusText == FixText(app)) SetStatus(app, "");
      }
    }

    if (box.heldFace == -1 && Held(app, 7)) {
      int face = -1;
      switch (app.shell.passCode) {
        case 1:
          face = 0;
          break;
        case 3:
          face = 1;
          break;
        case 4:
          face = 2;
          break;
        case 2:
          face = 3;
          break;
        case 6:
          face = 4;
          break;
        case 5:
          face = 5;
          break;
        default:
          break;
      }
      if (face >= 0) {
        box.heldFace = face;
        const int a = face / 2;
        Vec3d offset = face % 2 ? box.maxOffset : box.minOffset;
        // Centre plus offset is the face's absolute coordinate. All three pointer positions take
        // it on this axis; the other two axes stay.
        const double value = Axis(box.centre, a) + Axis(offset, a);
        Axis(app.pointer.exactPosition, a) = value;
        Axis(app.pointer.position, a) = value;
        if (a == 0) app.pointer.renderPosition.x = static_cast<float>(value);
        if (a == 1) app.pointer.renderPosition.y = static_cast<float>(value);
        if (a == 2) app.pointer.renderPosition.z = static_cast<float>(value);
        // The pointer now stands on the face; dragging starts from here.
        P = app.pointer.position;
      }
      st.boxSettleCounter = 0;
      // Uses the pointer after its move onto the face, otherwise that jump would count as a drag
      // in the next step.
      st.lastBoxPointer = P;
      SetStatus(app, FixText(app));
    }
  } catch (...) {
    st.boxSettleCounter = 0;
    st.lastBoxPointer = P;
    SetStatus(app, FixText(app));
  }
}

// Turns, scales or shifts the piece's render geometry directly. The pass code selects both the
// matrix and the factor; entry / 2 is the axis when scaling.
Flag AusschnittBewegen(AppState& app) {
  PastePiece& piece = app.piece;
  CommandState& st = app.commands;
  const Vec3d pos = app.pointer.position;
  // The first step after moved was set only takes over the pointer position, so the piece is not
  // shifted by an outdated difference.
  if (IsSet(piece.moved)) {
    piece.moved = kClear;
    st.lastPiecePointer = pos;
    return kClear;
  }
  int entry;
  double factor;
  const std::int32_t code = app.shell.passCode;
  switch (code) {
    case 1:
    case 17:
      entry = 0;
      factor = 0.995;
      break;
    case 3:
      entry = 1;
      factor = 1.005;
      break;
    case 2:
    case 7:
      entry = 2;
      factor = 1.005;
      break;
    case 4:
    case 8:
      entry = 3;
      factor = 0.995;
      break;
    case 5:
      entry = 4;
      factor = 1.005;
      break;
    case 6:
      entry = 5;
      factor = 0.995;
      break;
    case 16:
      entry = 0;
      factor = 1.005;
      break;
    default:
      // Codes not listed change nothing, but the pointer is recorded so that its way does not
      // enter a later shift.
      st.lastPiecePointer = pos;
      return kClear;
  }
  Flag result = kClear;
  if (Held(app, 6)) {
    const RotationMatrix& m = app.shell.rotationSteps[static_cast<std::size_t>(entry)];
    const Vec3f& rp = app.pointer.renderPosition;
    for (auto& list : piece.pieceGeometry) {
      for (RenderVertex& v : list) {
        const Vec3d r =
            RotatePoint(m, {double(v.x) - rp.x, double(v.y) - rp.y, double(v.z) - rp.z});
        const Vec3d n = RotatePoint(m, {v.nx, v.ny, v.nz});
        v.x = static_cast<float>(rp.x + r.x);
        v.y = static_cast<float>(rp.y + r.y);
        v.z = static_cast<float>(rp.z + r.z);
        v.nx = static_cast<float>(n.x);
        v.ny = static_cast<float>(n.y);
        v.nz = static_cast<float>(n.z);
      }
    }
    // The centre turns with the geometry, since later scaling is done about it.
    const Vec3d c =
        RotatePoint(m, {piece.centre.x - pos.x, piece.centre.y - pos.y, piece.centre.z - pos.z});
    piece.centre = {pos.x + c.x, pos.y + c.y, pos.z + c.z};
    result = kSet;
  } else if (Held(app, 7)) {
    const bool all = code == 16 || code == 17;
    const int axis = entry / 2;
    // Scaling is about the piece's own centre, not the pointer, so the centre needs no update.
    const Vec3d& c = piece.centre;
    for (auto& list : piece.pieceGeometry) {
      for (RenderVertex& v : list) {
        if (all || axis == 0) v.x = static_cast<float>((v.x - c.x) * factor + c.x);
        if (all || axis == 1) v.y = static_cast<float>((v.y - c.y) * factor + c.y);
        if (all || axis == 2) v.z = static_cast<float>((v.z - c.z) * factor + c.z);
      }
    }
    result = kSet;
  } else {
    // The difference is old minus new, hence the subtraction below: from 1 to 3 gives -2, and v.x
    // - (-2) moves the piece forward by 2.
    const Vec3d d{st.lastPiecePointer.x - pos.x, st.lastPiecePointer.y - pos.y,
                  st.lastPiecePointer.z - pos.z};
    if (d.x == 0 && d.y == 0 && d.z == 0) return kClear;
    st.lastPiecePointer = pos;
    for (auto& list : piece.pieceGeometry) {
      for (RenderVertex& v : list) {
        v.x = static_cast<float>(v.x - d.x);
        v.y = static_cast<float>(v.y - d.y);
        v.z = static_cast<float>(v.z - d.z);
      }
    }
    piece.centre = {piece.centre.x - d.x, piece.centre.y - d.y, piece.centre.z - d.z};
  }
  // Also reached after turning and scaling, so pointer movement during those is not made up for
  // later.
  st.lastPiecePointer = pos;
  return result;
}

}  // namespace kel
