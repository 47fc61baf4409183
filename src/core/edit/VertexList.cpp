/*
 * Fills the vertex list, builds its texts and carries out the commands behind its buttons. The
 * list holds vertex numbers that start at 1 and index the picture's vertices directly, so it has
 * to be refilled after vertices are removed or renumbered, before ticking or centring walks it.
 * Ticks are stored on the vertices, not in the list state: filling and ticking change them,
 * holding and centring read them. Commands report a refusal through a label with done left false;
 * ticking by group without a valid vertex throws instead.
 */
#include "edit/VertexList.h"

#include <algorithm>

#include "edit/EditGuards.h"
#include "files/Undo.h"
#include "model/ModelOps.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

std::string RasterNote(const AppState& app) {
  return IsSet(app.view.rasterOn) ? " (bzw. nahesten Raster-Punkt!)" : "";
}

}  // namespace

void VertexListeFuellen(Picture& p, VertexListState& s) {
  s.rows.clear();
  const std::int32_t n = p.vertexCount();
  // The full view leaves all ticks as they are; only the selection view below clears some.
  if (s.showSelected == 0) {
    s.rows.reserve(static_cast<std::size_t>(n));
    for (std::int32_t v = 1; v <= n; ++v) s.rows.push_back(v);
    return;
  }
  for (std::int32_t v = 1; v <= n; ++v) {
    Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
    // Holding looks for ticks among all vertices, not just the listed ones. Clearing the tick of
    // an unlisted vertex keeps a tick the user cannot see from counting there.
    if (IsSet(vx.selected))
      s.rows.push_back(v);
    else
      vx.checked = kClear;
  }
}

// The selection title counts the rows, so the list must be filled before the title is built. The
// other two titles read the picture itself, and the width matters only for them.
std::string VertexListeTitel(const Picture& p, const VertexListState& s, bool wide) {
  if (s.showSelected != 0)
    return "Vertexliste - Ausgewählte anzeigen (" + std::to_string(s.listedCount()) + ")";
  if (wide)
    return "Vertexliste - Alle anzeigen (" + std::to_string(p.vertexCount()) + " Vertizen an " +
           std::to_string(p.positionCount) + " Positionen)";
  return "Vertexliste - Alle anzeigen (" + std::to_string(p.vertexCount()) + ")";
}

// TrianglesOfVertex leaves its result in app.vertexTriangles, which is read here by reference and
// overwritten by the next call. A number outside 1..vertexCount gives an empty text and leaves the
// chosen vertex unchanged.
std::string VertexNutzung(AppState& app, std::int32_t v) {
  if (v < 1 || v > app.picture.vertexCount()) return {};
  TrianglesOfVertex(app, v);
  const std::vector<std::int32_t>& t = app.vertexTriangles;
  std::string text;
  if (t.empty()) {
    text = "Vertex " + std::to_string(v) + " ist unbenutzt";
  } else {
    text = "Vertex " + std::to_string(v) + " ist benutzt in " + std::to_string(t.size()) +
           " Dreiecken:\n";
    for (std::size_t i = 0; i < t.size(); ++i) text += (i ? ", " : "") + std::to_string(t[i]);
    // Short texts stand lower in the label.
    const int breaks = (120 - static_cast<int>(text.size())) / 24;
    // Integer division gives one leading line break per full 24 characters missing from 120.
    // "Vertex 5 ist benutzt in 2 Dreiecken:" with its line break and "3, 8" has 41 characters, so
    // (120 - 41) / 24 puts 3 breaks in front. From 97 characters on there are none, and longer
    // texts give zero or a negative count, which must not reach the size_t cast.
    if (breaks > 0) text = std::string(static_cast<std::size_t>(breaks), '\n') + text;
  }
  // While a selection runs, currentVertex belongs to the selection cursor, and highlighting a row
  // must not overwrite it.
  if (!SelectionRunning(app)) app.cursor.currentVertex = v;
  return text;
}

std::string VertexBeschreibung(const Picture& p, const VertexListState& s, int k, std::int32_t n,
                               bool wide, int windowButton) {
  const std::string v = std::to_string(n);
  switch (k) {
    // Buttons 0 and 1 only print the number, so n > 0 is enough here. The group text in case 3
    // indexes the vertices and therefore checks the upper bound too.
    case 0:
      return n > 0 ? "Positioniert den Zeiger im Bild bei Vertex " + v
                   : "Positioniert den Zeiger im Bild an einen ausgewählten Vertex";
    case 1:
      return n > 0 ? "Sendet die Koordinaten von Vertex " + v +
                         " an die nächste freie Ecke des Neuen Dreiecks"
                   : "Sendet die Koordinaten eines ausgewählten Vertex an die nächste freie Ecke "
                     "des Neuen Dreiecks";
    case 2:
      return "Hält angekreuzte Vertizen am Zeiger fest so das sie mit mitbewegt, rotiert oder "
             "umskaliert werden können";
    case 3:
      if (s.scope == 0)
        return "Kreuzt alle zur Zeit in der Liste befindlichen Vertizen an bzw. entfernt alle "
               "Kreuze";
      if (n > 0 && n <= p.vertexCount()) {
        const std::int32_t g = p.vertices[static_cast<std::size_t>(n)].group;
        // groupCount itself is a valid index, so the comparison includes it. A group number
        // outside 0..groupCount yields an empty name instead of reading past the groups.
        const std::string name =
            g >= 0 && g <= p.groupCount() ? p.groups[static_cast<std::size_t>(g)].name : "";
        return "Kreuzt alle Vertizen aus der gleichen Gruppe (" + name +
               ") an bzw. entfernt alle Kreuze aus dieser Gruppe";
      }
      return "Kreuzt alle Vertizen an die der gleichen Gruppe angehören wie ein ausgewählter Vertex";
    case 4:
      return "Öffnet ein Fenster in dem für angekreuzte Vertizen neue Werte berechnet werden "
             "können";
    case 5:
      return "Positioniert den Zeiger genau in die Mitte aller benutzten bzw. aller angekreuzten "
             "und aufgelisteten Vertizen";
    case 6:
      return "Wechselt den Inhalt der Liste so das entweder alle oder nur ausgewählte Vertizen "
             "aufgelistet werden";
    case 7:
      return "Wechselt die Ansicht, so das nur Index-Nummern oder auch Details angezeigt werden";
    case 8:
      return wide ? "Macht dieses Fenster schmaler (=Button " + std::to_string(windowButton) +
                        "+Steuerkreuz rechts)"
                  : "Macht dieses Fenster breiter (=Button " + std::to_string(windowButton) +
                        "+Steuerkreuz links)";
    default:
      return {};
  }
}

// Without a valid n the pointer stays put and only the label explains why. During a selection, a
// currentVertex of -1 stands for vertices at different positions, and other values get the message
// that none was chosen.
VertexCommandResult ZeigerZuVertex(AppState& app, std::int32_t n) {
  VertexCommandResult r;
  Picture& p = app.picture;
  if (n > 0 && n <= p.vertexCount()) {
    r.label = "Gehe zu Vertex " + std::to_string(n) + RasterNote(app);
    SetStatus(app, r.label);
    const VertexData& d = p.vertices[static_cast<std::size_t>(n)].data;
    PointerTo(app, {d.x, d.y, d.z});
    r.done = true;
  } else if (SelectionRunning(app)) {
    r.label = app.cursor.currentVertex == -1
                  ? "Die Vertizen im Auswahl-Cursor befinden sich auf verschiedenen Posittionen..."
                  : "Es wurde kein Vertex ausgewählt - möglicherweise weil sich gerade keiner "
                    "innerhalb des Auswahl-Cursors befindet...";
  } else {
    r.label = "Es ist kein Vertex gewählt oder ich hab vergessen welchen Du gewählt hast... :P";
  }
  return r;
}

VertexCommandResult AlsNeueEcke(AppState& app, std::int32_t n) {
  VertexCommandResult r;
  Picture& p = app.picture;
  NewTriangleState& s = app.newTriangle;
  if (CutOrPasteRunning(app)) {
    r.label = kCutOrPasteRunning;
    app.reporter->Beep();
    return r;
  }
  if (n < 1 || n > p.vertexCount()) {
    r.label = "Welcher Vertex bitte?";
    return r;
  }
  // The last slot alone decides whether the triangle is full. Once it is known to be empty, the
  // search below needs no bound of its own, since it stops at index 2 at the latest.
  if (IsSet(s.slotFilled[2])) {
    r.label = "Im Neuen Dreieck ist nichts mehr frei";
    // Lies outside the 1..3 of a filled corner, so a caller can tell a full triangle from the
    // other refusals, which leave the slot at 0.
    r.slot = 4;
    Refuse(app, "Alle Ecken des Neuen Dreiecks sind schon belegt");
    return r;
  }
  // The glyph shape takes no corners from vertices, so it falls back to a triangle. The other
  // shapes stay and only change the wording further down.
  if (s.shape == kShapeGlyph) s.shape = kShapeTriangle;
  int slot = 0;
  while (IsSet(s.slotFilled[static_cast<std::size_t>(slot)])) ++slot;
  const Vertex& vx = p.vertices[static_cast<std::size_t>(n)];
  const auto i = static_cast<std::size_t>(slot);
  s.slotPosition[i] = {vx.data.x, vx.data.y, vx.data.z};
  s.slotU[i] = vx.data.tu;
  s.slotV[i] = vx.data.tv;
  s.slotRender[i] = vx.render;
  s.slotFilled[i] = kSet;
  s.cornersActive = kSet;
  // Slots are indexed from 0 but reported from 1: with only slot 0 filled, the vertex goes into
  // index 1 and is reported as corner 2.
  r.slot = slot + 1;
  r.done = true;
  const std::string v = std::to_string(n), e = std::to_string(r.slot);
  std::string status;
  switch (s.shape) {
    case kShapeSphere:
      r.label = "Daten von Vertex " + v + " für eine Kugel an das Neue Dreieck gesandt";
      status = "Position von Vertex " + v + " für Kugel eingesetzt";
      break;
    case kShapeRing:
      r.label = "Daten von Vertex " + v + " für einen Ring an das Neue Dreieck gesandt";
      status = "Position von Vertex " + v + " für Ring eingesetzt";
      break;
    case kShapeStar:
      r.label = "Daten von Vertex " + v + " für einen Stern an das Neue Dreieck gesandt";
      status = "Position von Vertex " + v + " für Stern eingesetzt";
      break;
    case kShapePolygon:
      r.label = "Daten von Vertex " + v + " für ein Vieleck an das Neue Dreieck gesandt";
      status = "Position von Vertex " + v + " für Vieleck eingesetzt";
      break;
    default:
      r.label = "Daten von Vertex " + v + " als Ecke " + e + " an das Neue Dreieck gesandt";
      status = "Position von Vertex " + v + " als Ecke " + e + " eingesetzt";
      break;
  }
  SetStatus(app, status);
  return r;
}

// One button both holds and releases, and PointerHolds decides which. Holding needs at least one
// ticked vertex; releasing recomputes normals and compacts the picture, so vertex numbers read
// before the call may no longer fit.
VertexCommandResult FesthaltenUmschalten(AppState& app) {
  VertexCommandResult r;
  Picture& p = app.picture;
  SelectionCursor& c = app.cursor;
  if (IsSet(app.cutBox.active) || IsSet(app.piece.active) || IsSet(app.cutMode)) {
    r.label = "Nicht solange noch ausgeschnitten, kopiert oder eingefügt wird";
    Refuse(app, r.label.c_str());
    return r;
  }
  // Applies only to starting a hold. With a hold in place the call must get through to the
  // release, even if the selection has become empty.
  if (SelectionRunning(app) && c.selectedCount == 0 && !PointerHolds(app)) {
    r.label = "Es befindet sich Nichts zum Festhalten im Auswahl-Cursor";
    return r;
  }
  if (!PointerHolds(app)) {
    bool any = false;
    for (std::int32_t v = 1; v <= p.vertexCount() && !any; ++v)
      any = IsSet(p.vertices[static_cast<std::size_t>(v)].checked);
    if (!any) {
      r.label = "Es ist Nichts in der Liste angekreuzt";
      app.reporter->Beep();
      return r;
    }
    // Taken after the refusals, so a hold that does not start leaves no snapshot, and before the
    // flag is set, so the snapshot shows the state before holding.
    TakeUndoSnapshot(app);
    c.verticesHeld = kSet;
    if (SelectionRunning(app)) {
      SetStatus(app, "Angekreuzte Vertizen werden festgehalten");
    } else {
      // The held vertices follow the pointer from where it stands now.
      c.centre = app.pointer.position;
      SetStatus(app, "Skalier-Button (" + cmd::ButtonText(app, 7) +
                         ") halten zum Skalieren, Rotier-Button (" + cmd::ButtonText(app, 6) +
                         ") halten zum Rotieren");
    }
    r.label = "\n\n\n\n          Loslassen";
    r.done = true;
    return r;
  }
  c.verticesHeld = kClear;
  c.changed = kSet;
  r.label = "\n\n\n\nlosgelassen...";
  SetStatus(app, "losgelassen...");
  // Released vertices take the orientation of their faces again; the selection flag is off
  // meanwhile so that the compaction does not stop at it.
  const Flag running = c.active;
  c.active = kClear;
  try {
    ComputeFaceNormals(app);
    RemoveDeleted(app, kSet);
  } catch (...) {
    // Without this a failure in either call would leave a running selection marked as ended.
    c.active = running;
    throw;
  }
  c.active = running;
  r.done = true;
  return r;
}

// Works as a toggle: it ticks the listed vertices in scope, and only if none of them was still
// unticked does it clear the scope. With rows 2, 5, 7 and only 5 ticked, the first call ticks 2
// and 7, the second clears all three.
VertexCommandResult VertizenAnkreuzen(AppState& app, const VertexListState& s, std::int32_t n) {
  VertexCommandResult r;
  Picture& p = app.picture;
  if (s.listedCount() == 0) {
    r.label = "Da ist Nichts zum Ankreuzen";
    app.reporter->Beep();
    return r;
  }
  // Group scope reads the group of vertex n, so n must be valid before the next line indexes with
  // it. List scope ignores n.
  if (s.scope == 1 && (n < 1 || n > p.vertexCount())) throw cmd::CommandFailure{"cmdAuswahl"};
  const std::int32_t g = s.scope == 1 ? p.vertices[static_cast<std::size_t>(n)].group : 0;
  auto inScope = [&](const Vertex& v) { return s.scope == 0 || v.group == g; };
  bool ticked = false;
  for (std::int32_t v : s.rows) {
    Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
    if (!IsSet(vx.checked) && inScope(vx)) {
      vx.checked = kSet;
      ticked = true;
    }
  }
  if (!ticked) {
    // Clearing runs over the whole picture rather than the rows, so ticks on unlisted vertices in
    // scope go as well.
    for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
      Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
      if (inScope(vx)) vx.checked = kClear;
    }
  }
  r.done = true;
  return r;
}

// The middle is that of the bounding box, not the average: x values of 0, 1 and 10 give 5. Listed
// vertices that no triangle uses are left out.
VertexCommandResult MitteZeigen(AppState& app, const VertexListState& s) {
  VertexCommandResult r;
  Picture& p = app.picture;
  if (p.vertexCount() < 1) {
    r.label = "Wo ist die Mitte von Nichts?";
    return r;
  }
  if (s.listedCount() == 0) {
    r.label = "Es ist Nichts in der Liste";
    return r;
  }
  if (s.listedCount() == 1) {
    SetStatus(app, "Die Mitte eines Vertex ist dieser Vertex...");
    r.slot = -1;  // the window focuses "<<< Zeiger da hin"
    return r;
  }
  Recount(p);
  struct Box {
    bool any = false;
    Vec3d lo, hi;
    // The first point sets both corners, so the zero-initialised or unset values of lo and hi
    // never enter the minimum and maximum.
    void Add(const VertexData& d) {
      if (!any) {
        lo = hi = {d.x, d.y, d.z};
        any = true;
        return;
      }
      lo = {std::min(lo.x, d.x), std::min(lo.y, d.y), std::min(lo.z, d.z)};
      hi = {std::max(hi.x, d.x), std::max(hi.y, d.y), std::max(hi.z, d.z)};
    }
  } used, ticked;
  for (std::int32_t v : s.rows) {
    const Vertex& vx = p.vertices[static_cast<std::size_t>(v)];
    if (!IsSet(vx.inUse)) continue;
    used.Add(vx.data);
    // Reached only for vertices in use, so a tick on an unused vertex has no influence.
    if (IsSet(vx.checked)) ticked.Add(vx.data);
  }
  if (!used.any) {
    r.label = "Von den aufgelisteten Vertizen ist keine benutzt";
    app.reporter->Beep();
    return r;
  }
  // Ticked vertices take precedence. If none of the listed vertices in use is ticked, the box of
  // all of them serves.
  const Box& b = ticked.any ? ticked : used;
  const Vec3d m{b.lo.x + (b.hi.x - b.lo.x) / 2, b.lo.y + (b.hi.y - b.lo.y) / 2,
                b.lo.z + (b.hi.z - b.lo.z) / 2};
  r.label = "Zeiger in die Mitte" + RasterNote(app);
  SetStatus(app, r.label);
  PointerTo(app, m);
  r.done = true;
  return r;
}

}  // namespace kel
