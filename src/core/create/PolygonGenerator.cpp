// The polygon ("Vieleck") generator: slot 1 the centre, slot 2 the first corner, slot 3 the
// depth point; the pointer stands in for a missing slot and sets, along the axis, the height of
// the bottom's centre or of the apex.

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

namespace {

Vec3d Rounded(const Vec3d& v) { return {Round4(v.x), Round4(v.y), Round4(v.z)}; }

}  // namespace

// Builds the polygon from the slots and the pointer. Refusals return kClear before the undo
// snapshot, leaving the picture unchanged; focus may be null and is written only on a refusal.
Flag VieleckErstellen(AppState& app, NdFocus* focus) {
  NewTriangleState& s = app.newTriangle;
  const Vec3d p = app.pointer.position;
  const bool slot2 = IsSet(s.slotFilled[1]), slot3 = IsSet(s.slotFilled[2]);
  const Vec3d& s1 = s.slotPosition[0];
  const Vec3d& s2 = s.slotPosition[1];
  const Vec3d& s3 = s.slotPosition[2];
  const char* refusal = nullptr;
  if ((!slot2 && p == s1) || (slot2 && s2 == s1))
    refusal = "Radius und Mitte liegen am selben Punkt. Das geht nicht!";
  else if (slot2 && slot3 && s3 == s2)
    refusal = "Radius und Tiefe liegen am selben Punkt. Das geht nicht!";
  if (refusal) {
    SetStatus(app, refusal);
    if (focus) *focus = NdFocus::Coordinates;
    app.reporter->Beep();
    return kClear;
  }

  PolygonInput in;
  in.corners = s.cornerCount;
  // A negative top direction reverses the turn and with it the winding of the faces: five corners
  // on -Y give a step of -72 degrees.
  in.step = s.stepAngle * s.topSign;
  in.axis = s.topAxis;
  in.group = CheckedTargetGroup(app);
  in.pointer = p;

  GeneratorProgress progress(app, "Vieleck berechnen");
  const int every = RoundToEven(in.corners / 100.0);
  // Taken before SideGroupFor and the sink, so the snapshot holds the picture as it was before
  // this polygon's walls and faces.
  TakeUndoSnapshot(app);

  in.centre = Rounded(s1);
  // Radius and depth are offsets from the rounded centre, not positions.
  in.radius = Rounded((slot2 ? s2 : p) - in.centre);
  if (slot2) in.depth = Rounded((slot3 ? s3 : p) - in.centre);
  // The form is a sum of bits: 1 the top, 2 a depth point, 4 a bottom. With all slots filled, the
  // pointer adds the bottom only if it lies on none of them, giving 7 instead of 3.
  if (!slot2) in.form = 1;
  else if (!slot3) in.form = 3;
  else in.form = (p != s1 && p != s2 && p != s3) ? 7 : 3;

  // Needs centre, radius, depth, pointer and form to be set already. A depth point on the axis
  // turns the walls into a pyramid, which needs no side group.
  const PolygonForm form = PolygonFormOf(in);
  in.sideGroup = in.group;
  if (form.walls) in.sideGroup = SideGroupFor(app, in.group, "_S");

  in.texture = TextureChoice(app, in.group, in.sideGroup);

  PictureSink sink(app, true);
  PolygonGeometry(in, sink, false, LimitedProgressStep(sink, progress, every));

  // Running out of room is still reported as kSet, because the triangles added up to then stay in
  // the picture.
  if (sink.LastTriangle() < kGridTriangleLimit + 1) {
    if (!form.walls || in.sideGroup == 0)
      SetStatus(app, "Vieleck in Gruppe '" + app.picture.groups[in.group].name + "' erstellt");
    else
      SetStatus(app, "Für die Seiten wurde Gruppe '" + app.picture.groups[in.sideGroup].name +
                         "' verwendet");
  } else {
    SetStatus(app, "Platzmangel: vermutlich ist das Vieleck nicht komplett");
    app.reporter->Beep();
  }
  progress.Hide();
  RememberSideGroup(app, in.sideGroup);
  return kSet;
}

}  // namespace kel
