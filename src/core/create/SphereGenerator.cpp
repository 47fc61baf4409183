// The sphere ("Kugel"): rings of n points round the Y axis, built from the middle outwards,
// each band below the middle together with its mirror image above it, until a pole cap closes
// each end. The middle is an equator ring or a belt, a short cylinder one step high.

#include <algorithm>
#include <cmath>
#include <vector>

#include "create/CreateMath.h"
#include "create/CreateText.h"
#include "create/GeneratorProgress.h"
#include "create/Generators.h"
#include "create/ShapeSink.h"
#include "create/SideGroup.h"
#include "files/Undo.h"

namespace kel {

using namespace create;

namespace {

Vec3d Mirror(const Vec3d& p) { return {p.x, -p.y, p.z}; }

struct SphereBuilder {
  PictureSink& sink;
  Vec3d centre;
  std::int32_t group;
  bool mirrored;  // top texture "rücklaufend" or "wiederholt rück": U runs the other way

  double U(double x) const { return mirrored ? 1 - x : x; }

  // Corners relative to the centre; the face normal is taken of the relative points.
  void Tri(const Vec3d& a, double ua, double va, const Vec3d& b, double ub, double vb,
           const Vec3d& c, double uc, double vc) {
    sink.Add({centre + a, ua, va}, {centre + b, ub, vb}, {centre + c, uc, vc}, FaceNormal(a, b, c),
             group);
  }
};

}  // namespace

Flag KugelErstellen(AppState& app, NdFocus* focus) {
  NewTriangleState& s = app.newTriangle;
  const int w = s.stepAngle;
  if (w == 0) {
    SetStatus(app, "Fehler KugelErstellen: Keine Rotation!!!");
    app.reporter->Beep();
    return kClear;
  }
  const Vec3d c = s.slotPosition[0];
  const Vec3d e = IsSet(s.slotFilled[1]) ? s.slotPosition[1] : app.pointer.position;
  const std::int32_t g = CheckedTargetGroup(app);
  const double r = Distance(c, e);
  const int n = RoundToEven(360.0 / w);

  double du = 0, cM = 0, cU = 0;
  if (HasTextureOrName(app.picture.groups[g])) {
    du = 1.0 / n;
    cM = 0.5;
    cU = 1;
  }

  if (r < n / 10.0) {
    if (IsSet(s.slotFilled[1])) {
      s.slotFilled[1] = kClear;
      app.hooks.RefreshWindow("frmNeuesDreieck");
    }
    SetStatus(app, "Radius zu klein!");
    app.reporter->Beep();
    return kClear;
  }

  GeneratorProgress progress(app, "Kugel berechnen");
  TakeUndoSnapshot(app);

  PictureSink sink(app, false);
  SphereBuilder b{sink, c, g, s.optionValue[kOptTopTexture] >= 2};
  const RotationMatrix aboutY = Rotation(0, w, 0);
  const RotationMatrix aboutZ = Rotation(0, 0, w);

  std::vector<Vec3d> ringA(n + 1), ringB(n + 1);
  auto fillRing = [&](std::vector<Vec3d>& ring) {
    for (int i = 1; i <= n; ++i) ring[i] = RotatePoint(aboutY, ring[i - 1]);
  };

  ringA[0] = {-r, 0, 0};
  double off = 0;
  if (s.optionValue[kOptSphereMiddle] == 0) {
    const double h = RotatePoint(aboutZ, ringA[0]).y / 2;  // negative: -r sin w / 2
    fillRing(ringA);
    for (int i = 0; i < n; ++i) {
      const double u = i * du;
      const Vec3d li{ringA[i].x, h, ringA[i].z}, li1{ringA[i + 1].x, h, ringA[i + 1].z};
      const Vec3d hi{ringA[i].x, -h, ringA[i].z}, hi1{ringA[i + 1].x, -h, ringA[i + 1].z};
      b.Tri(li1, b.U(cU - u - du), cM + du, hi, b.U(cU - u), cM - du, li, b.U(cU - u), cM + du);
      b.Tri(li1, b.U(cU - u - du), cM + du, hi1, b.U(cU - u - du), cM - du, hi, b.U(cU - u),
            cM - du);
    }
    off = du;
    ringA[0] = {-r, h, 0};  // the bands continue from the belt's lower edge
  }

  const int percentStep = RoundToEven(360.0 / n);
  for (;;) {
    fillRing(ringA);
    const Vec3d b0 = RotatePoint(aboutZ, ringA[0]);
    if (b0.x >= 0) {
      // The next ring would lie beyond the lower pole: close both ends.
      double hp = -r;
      if (r <= std::fabs(ringA[0].y)) hp = ringA[0].y - 0.0001;
      off = std::min(off, 0.5);
      const Vec3d pole{0, hp, 0}, top{0, -hp, 0};
      for (int i = 0; i < n; ++i) {
        const double u = i * du;
        b.Tri(pole, cM, cU, ringA[i + 1], b.U(cU - u - du), cM + off, ringA[i], b.U(cU - u),
              cM + off);
        b.Tri(top, 0.5, 0, Mirror(ringA[i]), b.U(cU - u), cM - off, Mirror(ringA[i + 1]),
              b.U(cU - u - du), cM - off);
      }
      progress.Set(100);
      break;
    }
    ringB[0] = b0;
    fillRing(ringB);
    for (int i = 0; i < n; ++i) {
      const double u = i * du;
      const Vec3d &ai = ringA[i], &ai1 = ringA[i + 1], &bi = ringB[i], &bi1 = ringB[i + 1];
      b.Tri(ai, b.U(cU - u), cM + off, bi, b.U(cU - u), cM + off + 2 * du, ai1,
            b.U(cU - u - du), cM + off);
      b.Tri(bi1, b.U(cU - u - du), cM + off + 2 * du, ai1, b.U(cU - u - du), cM + off, bi,
            b.U(cU - u), cM + off + 2 * du);
      b.Tri(Mirror(ai), b.U(cU - u), cM - off, Mirror(ai1), b.U(cU - u - du), cM - off,
            Mirror(bi), b.U(cU - u), cM - off - 2 * du);
      b.Tri(Mirror(bi), b.U(cU - u), cM - off - 2 * du, Mirror(ai1), b.U(cU - u - du), cM - off,
            Mirror(bi1), b.U(cU - u - du), cM - off - 2 * du);
    }
    off = std::min(off + 2 * du, 0.5);
    ringA[0] = b0;
    if (app.picture.triangleCount() >= kShapeTriangleLimit) break;
    progress.Raise(percentStep);
  }

  if (app.picture.triangleCount() < kShapeTriangleLimit) {
    SetStatus(app, s.optionValue[kOptSphereMiddle] == 1 ? "Kugel mit Äquator erstellt"
                                                       : "Kugel mit Gürtel erstellt");
  } else {
    SetStatus(app, "Platzmangel: vermutlich ist die Kugel nicht komplett!");
    app.reporter->Beep();
  }
  progress.Hide();
  (void)focus;
  return kSet;
}

}  // namespace kel
