// The glyph ("Zeichen") extrusion: every outline segment becomes a wall quad pushed along the
// depth vector, an open band with no front or back face.

#include "create/CreateMath.h"
#include "create/CreateText.h"
#include "create/GeneratorProgress.h"
#include "create/Generators.h"
#include "create/ShapeGeometry.h"
#include "create/SideGroup.h"
#include "files/Undo.h"

namespace kel {

using namespace create;

namespace {

// The depth must reach out of the glyph's plane along the reading axis.
bool UsableDepth(const Vec3d& dv, int readingDirection) {
  // Halving the direction gives the axis: 0 and 1 are x, 2 and 3 are y, 4 and 5 are z.
  return At(dv, readingDirection / 2) != 0;
}

}  // namespace

// Extrudes s.glyphSegments from slot 0 towards slot 1, or towards the pointer while slot 1 is not
// filled. Both refusals come before the undo snapshot, so they leave the picture unchanged.
Flag ZeichenErstellen(AppState& app, NdFocus* focus) {
  NewTriangleState& s = app.newTriangle;
  if (s.glyphSegments.empty()) {
    SetStatus(app, "Es gibt scheinbar keine Linien die das Zeichen definieren");
    app.reporter->Beep();
    s.glyphCode = 0;
    return kClear;
  }
  const Vec3d c = s.slotPosition[0];
  const Vec3d dv = (IsSet(s.slotFilled[1]) ? s.slotPosition[1] : app.pointer.position) - c;
  const int reading = s.optionValue[kOptTopFace];
  if (!UsableDepth(dv, reading)) {
    SetStatus(app, "Das Zeichen hat keine verwendbare Tiefe!");
    app.reporter->Beep();
    if (focus) *focus = NdFocus::Coordinates;
    return kClear;
  }

  GeneratorProgress progress(app, "Zeichen berechnen");
  // Segments per percent: 250 segments give 2.5, rounded to 2. Up to 50 segments give 0, and then
  // each segment raises the progress; Raise stops at 100.
  const int every = RoundToEven(s.glyphSegmentCount() / 100.0);
  TakeUndoSnapshot(app);
  const std::int32_t g = CheckedTargetGroup(app);
  const double T = HasTextureOrName(app.picture.groups[g]) ? 1 : 0;

  PictureSink sink(app, true);
  int counted = 0;
  for (const GlyphSegment& seg : s.glyphSegments) {
    Vec3d start, end;
    GlyphSegmentEnds(c, seg, reading, start, end);
    const Vec3d end2 = end + dv, start2 = start + dv;
    Vec3d n = FaceNormal(start, end, end2);
    const std::int32_t vs = sink.Vertex({start, 0, 0}, n, g);
    const std::int32_t ve = sink.Vertex({end, 0, 0}, n, g);
    const std::int32_t ve2 = sink.Vertex({end2, 0, T}, n, g);
    const std::int32_t vs2 = sink.Vertex({start2, 0, T}, n, g);
    // The two triangles share the diagonal from vs to ve2 and run round the quad in the same
    // sense.
    sink.Triangle(vs, ve, ve2, n, g);
    sink.Triangle(ve2, vs2, vs, n, g);
    if (++counted >= every) {
      progress.Raise();
      counted = 0;
    }
    // Checked after a whole quad, so no wall is left half built.
    if (sink.LastTriangle() > kGlyphTriangleLimit) break;
  }

  // The exact opposite of the break condition. A glyph whose very last segment passes the limit is
  // complete but still gets the cautious message.
  if (sink.LastTriangle() < kGlyphTriangleLimit + 1)
    SetStatus(app, "Zeichen wurde erstellt");
  else
    SetStatus(app, "Kein Platz mehr: Womöglich ist das Zeichen nicht fertig geworden");
  progress.Hide();
  return kSet;
}

}  // namespace kel
