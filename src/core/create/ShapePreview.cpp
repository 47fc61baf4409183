// The previews repeat their generators' geometry (the polygon, ring, star and glyph through
// the same routines) with the differences of a preview: no texture coordinates, fans round the
// centre, no refusals (less or nothing is drawn instead), and no triangle is skipped.

#include "create/ShapePreview.h"

#include <string>

#include "create/CreateMath.h"
#include "create/CreateText.h"
#include "create/NewTriangleWindow.h"
#include "create/RingPoints.h"
#include "create/ShapeGeometry.h"
#include "create/ShapeSink.h"

namespace kel {

using namespace create;

namespace {

using Source = ShapePreviewLists::Source;

RenderVertex Plain(const Vec3d& p) {
  const Vec3f f = ToVec3f(p);
  return {f.x, f.y, f.z, 0, 0, 0, 0, 0};
}

// Drawing uses the pointer's render position, while the measures use its double position, so the
// two must not be swapped.
RenderVertex PointerVertex(const AppState& app) {
  const Vec3f& f = app.pointer.renderPosition;
  return {f.x, f.y, f.z, 0, 0, 0, 0, 0};
}

std::string Measure(const ShapePreviewLists& out, double v) {
  return FormatFixed(v, 4, out.decimalSign);
}

void LineDraw(ShapePreviewLists& out, Source list) {
  out.draws.push_back({list, Primitive::Lines, false});
}
// The mesh flag makes DrawShapePreview draw the tile mesh before the list; line and fill draws go
// without it.
void MeshDraw(ShapePreviewLists& out) {
  out.draws.push_back({Source::Shape, Primitive::Triangles, true});
}

// The rotation step of the flat shapes.
int SignedStep(const NewTriangleState& s) { return s.stepAngle * s.topSign; }

}  // namespace

// The outline is a list of vertex pairs, one pair per line. Slot 0 opens the first pair, and the
// pointer replaces the first corner that is not yet placed. With one slot filled this gives a
// single line and a length, with two or three a closed triangle with a fill.
void DreieckVorschau(AppState& app, ShapePreviewLists& out) {
  const NewTriangleState& s = app.newTriangle;
  FrameState& f = app.frame;
  const bool grid = s.shape == kShapeGrid;
  // Each grid field holds two triangles, so 3 fields across and 2 down multiply the triangle's
  // area by 12. The leading 2.0 makes the whole product a double.
  const double cells = 2.0 * s.optionValue[kOptFieldsAcross] * s.optionValue[kOptFieldsDown];
  const Vec3d p = app.pointer.position;
  auto& line = out.outlineList.vertices;
  line.clear();
  line.push_back(s.slotRender[0]);
  bool lengthNow = false;
  double length = 0;
  // Panel text is written only when the value differs from the last one. Each of the two helpers
  // also resets the other's remembered value, so a change between area and length shows up at
  // once.
  auto showArea = [&](double a) {
    if (grid) a *= cells;
    if (a != f.lastArea) out.panel = "Fläche: " + Measure(out, a);
    f.lastLength = 0;
    f.lastArea = a;
  };
  auto showLength = [&](double l) {
    lengthNow = true;
    length = l;
    if (l != f.lastLength) out.panel = "Länge: " + Measure(out, l);
    f.lastLength = l;
    // An area of 0 must still count as new after a length, so the marker is -1 and not 0.
    f.lastArea = -1;
  };

  if (IsSet(s.slotFilled[1])) {
    line.push_back(s.slotRender[1]);
    if (IsSet(s.slotFilled[2])) {
      for (const RenderVertex& v : {s.slotRender[1], s.slotRender[2], s.slotRender[2], s.slotRender[0]})
        line.push_back(v);
      showArea(TriangleMeasure(s.slotPosition[0], s.slotPosition[1], s.slotPosition[2]));
    } else {
      const RenderVertex pv = PointerVertex(app);
      for (const RenderVertex& v : {s.slotRender[1], pv, pv, s.slotRender[0]}) line.push_back(v);
      if (grid) showArea(TriangleMeasure(s.slotPosition[0], s.slotPosition[1], p));
      else showLength(Distance(s.slotPosition[1], p));
    }
    // The outline now holds slot 0, slot 1, slot 1, third, third, slot 0, so indices 0, 2 and 4
    // are the three different corners. This must run before the markers are appended, and its draw
    // is queued first so that the outline comes after the fill.
    auto& fill = out.fillList.vertices;
    fill.clear();
    fill.push_back(line[0]);
    fill.push_back(line[2]);
    fill.push_back(line[4]);
    out.fillList.Touch();
    out.draws.push_back({Source::Fill, Primitive::Triangles, false});
  } else {
    line.push_back(PointerVertex(app));
    showLength(Distance(s.slotPosition[0], p));
  }
  // With the pointer on the last corner the panel is emptied instead of showing a length of 0;
  // this replaces any text showLength has just set.
  if (lengthNow && length == 0) out.panel = "";

  // Corner markers: the four space diagonals of a small cube round each filled slot.
  constexpr float e = 0.0025f;
  // Neighbouring entries are opposite cube corners, so each pair is one diagonal. A marker takes 8
  // vertices, and three markers with the six outline vertices make 30, within kOutlineCapacity.
  static constexpr float kCube[8][3] = {{-1, -1, -1}, {1, 1, 1},  {-1, -1, 1}, {1, 1, -1},
                                        {-1, 1, -1},  {1, -1, 1}, {-1, 1, 1},  {1, -1, -1}};
  for (int i = 0; i < 3; ++i) {
    if (!IsSet(s.slotFilled[i])) continue;
    const RenderVertex& c = s.slotRender[i];
    for (const auto& d : kCube)
      line.push_back({c.x + d[0] * e, c.y + d[1] * e, c.z + d[2] * e, 0, 0, 0, 0, 0});
  }
  out.outlineList.Touch();
  if (out.outlineList.count > 1) LineDraw(out, Source::Outline);

  // The three corners span one field only: d1 is its step across and d2 its step down, and the
  // grid repeats them from slot 0.
  if (grid && IsSet(s.slotFilled[1])) {
    const RenderVertex& b = s.slotRender[0];
    const RenderVertex& s2 = s.slotRender[1];
    const Vec3f third = IsSet(s.slotFilled[2])
                            ? Vec3f{s.slotRender[2].x, s.slotRender[2].y, s.slotRender[2].z}
                            : app.pointer.renderPosition;
    const Vec3f d1{s2.x - b.x, s2.y - b.y, s2.z - b.z};
    const Vec3f d2{third.x - b.x, third.y - b.y, third.z - b.z};
    const int c7 = s.optionValue[kOptFieldsAcross], c8 = s.optionValue[kOptFieldsDown];
    auto& g = out.shapeList.vertices;
    g.clear();
    auto at = [&](float i, const Vec3f& u, float j, const Vec3f& v) {
      return RenderVertex{b.x + i * u.x + j * v.x, b.y + i * u.y + j * v.y,
                          b.z + i * u.z + j * v.z, 0, 0, 0, 0, 0};
    };
    // The bounds are inclusive because n fields need n + 1 lines: 3 across and 2 down give 4 + 3 =
    // 7 lines, or 14 vertices. The second loop swaps the two directions in the same helper.
    for (int i = 0; i <= c7; ++i) {
      g.push_back(at(static_cast<float>(i), d1, 0, d2));
      g.push_back(at(static_cast<float>(i), d1, static_cast<float>(c8), d2));
    }
    for (int i = 0; i <= c8; ++i) {
      g.push_back(at(static_cast<float>(i), d2, 0, d1));
      g.push_back(at(static_cast<float>(i), d2, static_cast<float>(c7), d1));
    }
    out.shapeList.Touch();
    LineDraw(out, Source::Shape);
  }
}

// Draws one radius line from the centre to slot 1, or to the pointer while that slot is open.
// RingVorschau also comes here for a ring that is still only a flat radius.
void KugelVorschau(AppState& app, ShapePreviewLists& out) {
  const NewTriangleState& s = app.newTriangle;
  FrameState& f = app.frame;
  if (!IsSet(s.slotFilled[0])) {
    // Forgetting the radius makes the next one count as changed, so its text is written again.
    f.lastRadius = 0;
    return;
  }
  const bool slot2 = IsSet(s.slotFilled[1]);
  auto& l = out.shapeList.vertices;
  l.clear();
  l.push_back(s.slotRender[0]);
  l.push_back(slot2 ? s.slotRender[1] : PointerVertex(app));
  out.shapeList.Touch();
  const double r = Distance(s.slotPosition[0], slot2 ? s.slotPosition[1] : app.pointer.position);
  if (r == 0) {
    out.panel = "";
    f.lastRadius = 0;
  } else if (r != f.lastRadius) {
    out.panel = "Radius: " + Measure(out, r);
    f.lastRadius = r;
  }
  LineDraw(out, Source::Shape);
}

void VieleckVorschau(AppState& app, ShapePreviewLists& out) {
  const NewTriangleState& s = app.newTriangle;
  FrameState& f = app.frame;
  if (!IsSet(s.slotFilled[0])) return;
  try {
    const Vec3d c = s.slotPosition[0], p = app.pointer.position;
    PolygonInput in;
    in.centre = c;
    in.pointer = p;
    if (IsSet(s.slotFilled[1])) {
      // Returning here leaves the draw list empty, as VorschauBerechnen cleared it, so coinciding
      // points show nothing in this frame.
      if (s.slotPosition[1] == c) return;
      in.radius = s.slotPosition[1] - c;
      if (IsSet(s.slotFilled[2])) {
        if (s.slotPosition[2] == s.slotPosition[1]) return;
        in.depth = s.slotPosition[2] - c;
        // The form adds up its bits: radius 1 and depth 2 give 3, and a pointer away from all
        // three placed points adds 4 for 7.
        in.form = (p != c && p != s.slotPosition[1] && p != s.slotPosition[2]) ? 7 : 3;
      } else {
        in.depth = p - c;
        in.form = 3;
      }
    } else {
      in.radius = p - c;
      in.form = 1;
    }
    in.corners = s.cornerCount;
    in.step = SignedStep(s);
    in.axis = s.topAxis;
    // The sink only appends, so the list must be emptied first or the mesh of the last frame would
    // stay in it. Groups and texture choices keep their defaults, since the preview sink ignores
    // the group and writes texture coordinates of 0.
    out.shapeList.vertices.clear();
    PreviewSink<RenderList> sink(out.shapeList);
    PolygonGeometry(in, sink, true);
    out.shapeList.Touch();
    if (out.shapeList.count >= 1) MeshDraw(out);
    // Form 1 reports the radius, the other forms a triangle count. Each branch zeroes the other's
    // remembered value so that a change of form refreshes the panel.
    if (PolygonFormOf(in).f == 1) {
      const double r = Length(in.radius);
      if (r != 0 && r != f.lastPolygonRadius) out.panel = "Radius " + Measure(out, r);
      f.lastPolygonRadius = r;
      f.lastPolygonCount = 0;
    } else {
      const std::int32_t n = out.shapeList.count / 3;
      if (n != f.lastPolygonCount) {
        f.lastPolygonCount = n;
        out.panel = "ca. " + std::to_string(n) + " Dreiecke";
      }
      f.lastPolygonRadius = 0;
    }
  } catch (const std::exception&) {
    // Falling back to the triangle keeps the failing shape from being computed again in the next
    // frame.
    FormWaehlen(app, kShapeTriangle);
    SetStatus(app, "Fehlfunktion. Sorry...");
    out.draws.clear();
  }
}

void RingVorschau(AppState& app, ShapePreviewLists& out) {
  const NewTriangleState& s = app.newTriangle;
  if (!IsSet(s.slotFilled[0])) return;
  try {
    RingInput in;
    if (RingPoints(s, app.pointer.position, in)) return;  // a refused point set draws nothing
    in.corners = s.cornerCount;
    in.step = SignedStep(s);
    in.axis = s.topAxis;
    // Two points at the same height give neither a wall nor a face, so RingGeometry would add no
    // triangle; the radius line is shown instead.
    if (in.points == 2 && RingInnerHeight(in) == 0) {
      KugelVorschau(app, out);
      return;
    }
    out.shapeList.vertices.clear();
    PreviewSink<RenderList> sink(out.shapeList);
    RingGeometry(in, sink, true);
    out.shapeList.Touch();
    if (out.shapeList.count == 0) {
      out.panel = "";
      return;
    }
    MeshDraw(out);
    // Each face or wall takes two triangles per corner. A ring with four points and an inner wall
    // has four of them, so 12 corners give 96 triangles.
    out.panel = "ca. " + std::to_string(out.shapeList.count / 3) + " Dreiecke";
  } catch (const std::exception&) {
    FormWaehlen(app, kShapeTriangle);
    SetStatus(app, "Fehlfunktion. Sorry...");
    out.draws.clear();
  }
}

void SternVorschau(AppState& app, ShapePreviewLists& out) {
  const NewTriangleState& s = app.newTriangle;
  FrameState& f = app.frame;
  if (!IsSet(s.slotFilled[0])) return;
  const Vec3d c = s.slotPosition[0], p = app.pointer.position;
  StarInput in;
  in.centre = c;
  if (IsSet(s.slotFilled[1])) {
    in.tip = s.slotPosition[1] - c;
    // The notch follows the pointer until slot 2 is filled. A notch on the centre counts as none,
    // which leads to the plain radius lines below.
    in.notch = (IsSet(s.slotFilled[2]) ? s.slotPosition[2] : p) - c;
    in.hasNotch = !IsZero(in.notch);
  } else {
    in.tip = p - c;
  }
  // StarInput requires a tip that is not zero, so this case must leave before any geometry is
  // computed.
  if (IsZero(in.tip)) {
    out.panel = "";
    f.lastStarRadius = 0;
    return;
  }
  in.corners = s.cornerCount;
  in.step = SignedStep(s);
  in.axis = s.topAxis;
  const double r1 = Length(in.tip);
  auto& l = out.shapeList.vertices;
  l.clear();
  if (!in.hasNotch) {
    // Without a notch: lines from the centre to the points.
    if (r1 != f.lastStarRadius) out.panel = "1.Radius: " + Measure(out, r1);
    f.lastStarRadius = r1;
    const RotationMatrix ra = AxisRotation(in.axis, in.step);
    // The tip offset is turned by one step after each line, so 5 corners give 5 lines and 10
    // vertices.
    Vec3d t = in.tip;
    for (int i = 0; i < in.corners; ++i) {
      l.push_back(Plain(c));
      l.push_back(Plain(c + t));
      t = RotatePoint(ra, t);
    }
    out.shapeList.Touch();
    if (out.shapeList.count >= 2) LineDraw(out, Source::Shape);
    return;
  }
  // The second radius is measured after moving the notch to the tip's height along the axis. With
  // the axis along y, a tip of (6, 3, 0) and a notch of (4, 5, 0) give (4, 3, 0) and a radius of
  // 5.
  Vec3d k = in.notch;
  At(k, in.axis) = At(in.tip, in.axis);
  const double r2 = Length(k);
  if (r2 == 0) out.panel = "";
  else if (r2 != f.lastStarRadius) out.panel = "2.Radius: " + Measure(out, r2);
  f.lastStarRadius = r2;
  PreviewSink<RenderList> sink(out.shapeList);
  StarGeometry(in, sink, true);
  out.shapeList.Touch();
  if (out.shapeList.count >= 3) MeshDraw(out);
}

void ZeichenVorschau(AppState& app, ShapePreviewLists& out) {
  NewTriangleState& s = app.newTriangle;
  FrameState& f = app.frame;
  if (!IsSet(s.slotFilled[0]) || s.glyphSegments.empty()) return;
  try {
    // The centre is rounded to float first, and both the depth and the segments start from that
    // same rounded point.
    const Vec3d c = ToVec3d(ToVec3f(s.slotPosition[0]));
    Vec3d dv = (IsSet(s.slotFilled[1]) ? s.slotPosition[1] : app.pointer.position) - c;
    // Halving the reading direction gives the depth axis: 0 and 1 select axis 0, 2 and 3 axis 1, 4
    // and 5 axis 2.
    const int reading = s.optionValue[kOptTopFace];
    // A glyph without usable depth still shows, 0.1 deep.
    if (At(dv, reading / 2) == 0) At(dv, reading / 2) = 0.1;
    auto& l = out.shapeList.vertices;
    l.clear();
    // Each segment is pushed along the depth into a quad of two triangles, a-b-b2 and b2-a2-a, so
    // 40 segments give 240 vertices and 80 triangles.
    for (const GlyphSegment& seg : s.glyphSegments) {
      Vec3d a, b;
      GlyphSegmentEnds(c, seg, reading, a, b);
      const Vec3d b2 = b + dv, a2 = a + dv;
      for (const Vec3d& v : {a, b, b2, b2, a2, a}) l.push_back(Plain(v));
    }
    out.shapeList.Touch();
    MeshDraw(out);
    const auto n = static_cast<std::int16_t>(out.shapeList.count / 3);
    if (n != f.lastGlyphCount) {
      f.lastGlyphCount = n;
      out.panel = std::to_string(n) + " Dreiecke";
    }
  } catch (const std::exception&) {
    SetStatus(app, "Es gibt ein Problem mit dem Zeichen, sorry...");
    app.reporter->Beep();
    // A failure may leave the list half filled, so it is emptied along with the draws, and the
    // shape is set back so that the next frame does not try the glyph again.
    out.shapeList.vertices.clear();
    out.shapeList.Touch();
    out.draws.clear();
    s.shape = kShapeTriangle;
  }
}

// Draws and panel are reset before anything else, so a preview that returns early shows nothing
// and leaves the panel text as it is. The vertex lists may keep old content, which stays unseen as
// long as no draw names it.
void VorschauBerechnen(AppState& app, ShapePreviewLists& out) {
  out.draws.clear();
  out.panel.reset();
  if (!IsSet(app.newTriangle.cornersActive)) return;
  switch (app.newTriangle.shape) {
    case kShapeTriangle:
    case kShapeGrid: DreieckVorschau(app, out); break;
    case kShapePolygon: VieleckVorschau(app, out); break;
    case kShapeSphere: KugelVorschau(app, out); break;
    case kShapeRing: RingVorschau(app, out); break;
    case kShapeStar: SternVorschau(app, out); break;
    case kShapeGlyph: ZeichenVorschau(app, out); break;
    default: break;
  }
}

void DrawShapePreview(AppState& app, ShapePreviewLists& lists, DrawSink& sink) {
  VorschauBerechnen(app, lists);
  for (const ShapePreviewLists::DrawStep& d : lists.draws) {
    RenderList& list = d.list == Source::Outline ? lists.outlineList
                       : d.list == Source::Fill  ? lists.fillList
                                                 : lists.shapeList;
    sink.SetTexture(nullptr);
    sink.SetMaterial(app.view.displayMaterials[5]);
    if (d.mesh) {
      // The tile mesh drawn out of sight leaves the device in the vertex format of the lists.
      sink.SetWorld(app.shell.parkingWorld);
      sink.DrawMeshSubset(kTileMesh, 0);
    }
    // The list vertices already hold world positions, so the identity must be set again after the
    // parking world.
    sink.SetWorld(kIdentity4);
    sink.Draw(list, d.primitive);
  }
}

void DrawShapePreview(AppState& app, DrawSink& sink) { DrawShapePreview(app, app.shapePreview, sink); }

}  // namespace kel
