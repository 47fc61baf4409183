// The ring ("Ring") generator: slot 1 the centre, slot 2 the inner point, slot 3 the rim; the
// pointer stands in for a missing inner point or rim, or adds the lower edge of an outer wall.

#include <string>

#include "create/CreateMath.h"
#include "create/CreateText.h"
#include "create/GeneratorProgress.h"
#include "create/GeneratorSteps.h"
#include "create/Generators.h"
#include "create/RingPoints.h"
#include "create/ShapeGeometry.h"
#include "create/SideGroup.h"
#include "files/Undo.h"
#include "model/ModelOps.h"

namespace kel {

using namespace create;

namespace {

// The partner of an inner-wall group "..._S1": the group whose name differs only in its last
// character and ends with "_S2"; the inner group itself when there is none.
std::int32_t PartnerGroup(const Picture& pic, std::int32_t s1) {
  const std::string& name = pic.groups[s1].name;
  const int len = static_cast<int>(CharacterCount(name));
  if (len < 6 || !(EndsWithNoCase(name, "_S1") || EndsWithNoCase(name, "_S2"))) return s1;
  const std::u32string stem = FoldCase(FirstCharacters(name, len - 1));
  for (std::int32_t g = 0; g <= pic.groupCount(); ++g) {
    if (g == s1) continue;
    const std::string& other = pic.groups[g].name;
    if (static_cast<int>(CharacterCount(other)) != len || !EndsWithNoCase(other, "_S2")) continue;
    if (FoldCase(FirstCharacters(other, len - 1)) == stem) return g;
  }
  return s1;
}

}  // namespace

Flag RingErstellen(AppState& app, NdFocus* focus) {
  NewTriangleState& s = app.newTriangle;
  if (s.cornerCount < 3) {
    SetStatus(app, "Fehler: Keine gültige Eckenzahl!");
    app.reporter->Beep();
    return kClear;
  }
  RingInput in;
  const char* refusal = RingPoints(s, app.pointer.position, in);
  if (refusal) {
    SetStatus(app, refusal);
    app.reporter->Beep();
    return kClear;
  }
  in.corners = s.cornerCount;
  in.step = s.stepAngle * s.topSign;
  in.axis = s.topAxis;
  in.group = CheckedTargetGroup(app);
  const double h = RingInnerHeight(in);
  if (in.points < 3 && h == 0) {
    static const char* const axisLetter[3] = {"X", "Y", "Z"};
    SetStatus(app, std::string("Der Punkt innen braucht einen anderen ") + axisLetter[in.axis] +
                       "-Wert oder ich brauch einen Rand");
    app.reporter->Beep();
    return kClear;
  }

  const std::int32_t g = in.group;
  in.innerGroup = in.outerGroup = g;
  if (in.points == 4 || h != 0) {
    const int option = s.optionValue[kOptSideGroup];
    if (option == 1) {
      if (RoomForSideGroups(app)) {
        in.innerGroup = CreateSideGroup(app, g, "_S1");
        in.outerGroup = in.points == 4 ? CreateSideGroup(app, g, "_S2") : in.innerGroup;
      }
    } else if (option >= 2 && option - 2 <= app.picture.groupCount()) {
      in.innerGroup = option - 2;
      in.outerGroup = PartnerGroup(app.picture, in.innerGroup);
    }
  }

  // The side groups come first, then the snapshot: undo keeps them, empty (an empty group is
  // no fault of a picture).
  GeneratorProgress progress(app, "Ring berechnen");
  const int every = RoundToEven(in.corners / 100.0);
  TakeUndoSnapshot(app);

  in.texture = TextureChoice(app, g, in.innerGroup);

  PictureSink sink(app, true);
  RingGeometry(in, sink, false, LimitedProgressStep(sink, progress, every));

  RememberSideGroup(app, in.innerGroup);
  SetStatus(app, "Ring erstellt");
  progress.Hide();
  (void)focus;
  return kSet;
}

}  // namespace kel
