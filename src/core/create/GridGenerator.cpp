// The grid ("Gitter"): option 7 x option 8 equal parallelogram fields, each two triangles. The
// three slots give the first field: slot 1 its top-left corner, slot 2 the end of its edge
// across, slot 3 the end of its edge down.

#include <string>

#include "create/CreateMath.h"
#include "create/CreateText.h"
#include "create/GeneratorProgress.h"
#include "create/GeneratorSteps.h"
#include "create/Generators.h"
#include "create/ShapeSink.h"
#include "create/SideGroup.h"
#include "files/Undo.h"

namespace kel {

using namespace create;

Flag GitterErstellen(AppState& app, NdFocus* focus) {
  NewTriangleState& s = app.newTriangle;
  const Vec3d p1 = s.slotPosition[0], p2 = s.slotPosition[1], p3 = s.slotPosition[2];
  const Vec3d a = p2 - p1, b = p3 - p1;
  // Only coinciding slots are refused: three distinct slots on a line give degenerate fields,
  // which the proper-triangle test skips.
  if (IsZero(a) || IsZero(b)) {
    SetStatus(app, "Das ist eine Linie und daraus kann ich kein Gitter errechnen");
    app.reporter->Beep();
    return kClear;
  }
  const int across = s.optionValue[kOptFieldsAcross], down = s.optionValue[kOptFieldsDown];
  const std::int32_t g = CheckedTargetGroup(app);

  TakeUndoSnapshot(app);
  GeneratorProgress progress(app, "Gitter berechnen");
  const int step = RoundToEven(across * down / 100.0);
  const Vec3d p4 = p1 + (a + b);
  const Vec3d n = FaceNormal(p1, p2, p3);

  double du = 0, dv = 0;
  if (HasTexture(app.picture.groups[g])) {
    du = 1.0 / across;
    dv = 1.0 / down;
  } else {
    s.optionValue[kOptTopTexture] = 0;  // the text stays; the options window redraws it
  }
  const int mode = s.optionValue[kOptTopTexture];

  PictureSink sink(app, true);
  const ShapeStep progressStep = LimitedProgressStep(sink, progress, step);
  for (int k = 0; k < across; ++k) {
    bool full = false;
    for (int l = 0; l < down; ++l) {
      const Vec3d o = k * a + l * b;
      ShapeCorner q1{p1 + o}, q2{p2 + o}, q3{p3 + o}, q4{p4 + o};
      double u0 = k * du, u1 = (k + 1) * du, v0 = l * dv, v1 = (l + 1) * dv;
      switch (mode) {
        case 1: u0 = 0, u1 = 1, v0 = 0, v1 = 1; break;
        case 2: u0 = 1 - k * du, u1 = 1 - (k + 1) * du; break;
        case 3: u0 = 1, u1 = 0, v0 = 0, v1 = 1; break;
        default: break;
      }
      q1.u = u0, q1.v = v0;
      q2.u = u1, q2.v = v0;
      q3.u = u0, q3.v = v1;
      q4.u = u1, q4.v = v1;
      // The four corners are searched first; both triangles keep the winding of the slots.
      Vec3d nn = n;
      const std::int32_t e1 = sink.Vertex(q1, nn, g), e2 = sink.Vertex(q2, nn, g);
      const std::int32_t e3 = sink.Vertex(q3, nn, g), e4 = sink.Vertex(q4, nn, g);
      sink.Triangle(e1, e2, e3, nn, g);
      sink.Triangle(e4, e3, e2, nn, g);
      if (!progressStep()) {
        full = true;
        break;
      }
    }
    if (full) break;
  }

  const std::int32_t t = sink.LastTriangle();
  if (t < kGridTriangleLimit)
    SetStatus(app, "Gitter " + std::to_string(across) + " * " + std::to_string(down) +
                       " Felder erstellt");
  else
    SetStatus(app, "Kein Platz mehr! Womöglich ist das Gitter nicht vollständig");
  progress.Hide();
  if (t > 0) return kSet;
  SetStatus(app, "Das Gitter konnte nicht erstellt werden (Feld zu klein?)");
  if (focus) *focus = NdFocus::ShapeButton;
  return kClear;
}

}  // namespace kel
