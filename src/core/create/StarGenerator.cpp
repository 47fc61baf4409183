// The star ("Stern") generator: slot 1 the centre, slot 2 a point, slot 3 a notch; the pointer
// stands in for a missing point or notch.

#include <string>

#include "create/CreateMath.h"
#include "create/CreateText.h"
#include "create/GeneratorProgress.h"
#include "create/GeneratorSteps.h"
#include "create/Generators.h"
#include "create/ShapeGeometry.h"
#include "create/SideGroup.h"
#include "files/Undo.h"

namespace kel {

using namespace create;

Flag SternErstellen(AppState& app, NdFocus* focus) {
  NewTriangleState& s = app.newTriangle;
  const Vec3d c = s.slotPosition[0];
  const Vec3d p = app.pointer.position;
  const bool slot2 = IsSet(s.slotFilled[1]), slot3 = IsSet(s.slotFilled[2]);

  StarInput in;
  in.centre = c;
  in.tip = (slot2 ? s.slotPosition[1] : p) - c;
  if (slot2) in.notch = (slot3 ? s.slotPosition[2] : p) - c;
  in.hasNotch = slot2 && !IsZero(in.notch);
  if (IsZero(in.tip)) {
    SetStatus(app, "Die Spitzen dürfen nicht am Mittelpunkt liegen");
    app.reporter->Beep();
    return kClear;
  }
  in.corners = s.cornerCount;
  in.step = s.stepAngle * s.topSign;
  in.axis = s.topAxis;
  in.group = CheckedTargetGroup(app);

  TakeUndoSnapshot(app);
  GeneratorProgress progress(app, "Stern berechnen");
  const int every = RoundToEven(in.corners / 100.0);

  // A side group only for a star with a height; without one it is the top group.
  in.sideGroup = in.group;
  if (StarHeight(in) != 0) in.sideGroup = SideGroupFor(app, in.group, "_S");

  in.texture = TextureChoice(app, in.group, in.sideGroup);

  PictureSink sink(app, true);
  StarGeometry(in, sink, false, LimitedProgressStep(sink, progress, every));

  if (sink.LastTriangle() < kGridTriangleLimit)
    SetStatus(app, "Stern mit " + std::to_string(in.corners) + " Spitzen erstellt");
  else
    SetStatus(app, "Platzmangel: Stern könnte unvollständig sein");
  progress.Hide();
  RememberSideGroup(app, in.sideGroup);
  (void)focus;
  return kSet;
}

}  // namespace kel
