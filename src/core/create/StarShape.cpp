// The star: n points round the centre in the plane through the first point across the axis,
// the notches on the bisectors between them. A notch off that plane makes the star a solid
// with side walls and a bottom face.

#include "create/CreateMath.h"
#include "create/ShapeGeometry.h"

namespace kel {

using namespace create;

double StarHeight(const StarInput& in) { return At(in.notch, in.axis) - At(in.tip, in.axis); }

void StarGeometry(const StarInput& in, ShapeSink& sink, bool preview, const ShapeStep& step) {
  const int a = in.axis;
  const Vec3d c = in.centre;
  const RotationMatrix ra = AxisRotation(a, in.step);
  const RotationMatrix mz = Rotation(0, 0, in.step);  // texture offsets turn in their own plane

  Vec3d t = in.tip;
  const double r1 = Length(t);
  const double h = StarHeight(in);
  const Vec3d hv = AxisVector(a, h);
  Vec3d k = in.notch;
  At(k, a) = At(t, a);  // the notch moves into the points' plane
  const double r2 = Length(k);
  const double q = r1 != 0 ? r2 / r1 : 0;
  {
    const Vec3d next = RotatePoint(ra, t);
    k = q * (0.5 * (t + next));
    At(k, a) = At(t, a);
  }
  const Vec3d c2 = c + AxisVector(a, 2 * At(t, a) + h);

  Vec3d tt{0, -0.5, 0};
  Vec3d kt = q * (0.5 * (tt + RotatePoint(mz, tt)));

  const ShapeTexture& tex = in.texture;
  const int n = in.corners;
  const double rep = tex.sideMode < 4 ? 1 : tex.repeat;
  const Vec3d origin{};
  for (int i = 0; i < n; ++i) {
    const Vec3d t1 = RotatePoint(ra, t);
    const Vec3d tt1 = RotatePoint(mz, tt);

    // Top coordinates of centre, point, notch and next point.
    double cu = 0, cv = 0, pu = 0, pv = 0, ku = 0, kv = 0, nu = 0, nv = 0;
    if (tex.top) {
      switch (tex.topMode) {
        case 0:
          cu = cv = 0.5;
          pu = 0.5 + tt.x, pv = 0.5 + tt.y, ku = 0.5 + kt.x, kv = 0.5 + kt.y;
          nu = 0.5 + tt1.x, nv = 0.5 + tt1.y;
          break;
        case 1: cu = 0.5, cv = 0, pu = 1, pv = 1, ku = 0.5, kv = q, nu = 0, nv = 1; break;
        case 2:
          cu = cv = 0.5;
          pu = 0.5 - tt.x, pv = 0.5 - tt.y, ku = 0.5 - kt.x, kv = 0.5 - kt.y;
          nu = 0.5 - tt1.x, nv = 0.5 - tt1.y;
          break;
        default: cu = 0.5, cv = 0, pu = 0, pv = 1, ku = 0.5, kv = q, nu = 1, nv = 1; break;
      }
    }

    const Vec3d n1 = FaceNormal(origin, t, k);
    const Vec3d n2 = FaceNormal(origin, k, t1);
    sink.Add({c, cu, cv}, {c + t, pu, pv}, {c + k, ku, kv}, n1, in.group);
    const Vec3d second[3] = {n1, n2, n2};
    sink.Add({c, cu, cv}, {c + k, ku, kv}, {c + t1, nu, nv}, n2, in.group,
             preview ? second : nullptr);

    if (in.hasNotch) {
      if (h != 0) {
        double g = 0, f = 0, e = 0, l = 0;
        if (tex.side) {
          const double d = rep / n;
          g = d * (i + 1), f = d * (i + 0.5), e = d * i, l = 1;
          if (tex.sideMode != 0 && (tex.sideMode < 4 || tex.direction != 1)) {
            if (tex.sideMode == 1) {
              g = 1, f = 0.5, e = 0;
            } else if (tex.sideMode == 2 || (tex.sideMode > 4 && tex.direction == -1)) {
              f = rep - f;
              const double oldG = g;
              g = rep - e;
              e = rep - oldG;
            } else if (tex.sideMode == 3) {
              g = 0, f = 0.5, e = 1;
            }
          }
        }
        const Vec3d n3 = FaceNormal(t, t + hv, k + hv);
        const ShapeCorner w1{c + t, g, 0}, w2{c + t + hv, g, l}, w3{c + k + hv, f, l},
            w4{c + k, f, 0};
        sink.Add(w1, w2, w3, n3, in.sideGroup);
        sink.Add(w1, w3, w4, n3, in.sideGroup);
        const Vec3d n4 = FaceNormal(t1, k, k + hv);
        const ShapeCorner x1{c + t1, e, 0}, x2{c + k, f, 0}, x3{c + k + hv, f, l},
            x4{c + t1 + hv, e, l};
        sink.Add(x1, x2, x3, n4, in.sideGroup);
        sink.Add(x1, x3, x4, n4, in.sideGroup);
      }
      // The bottom face, wound against the top; a flat star gets a downward copy of its top.
      const Vec3d tb = c + t + hv, kb = c + k + hv, t1b = c + t1 + hv;
      sink.Add({c2, cu, cv}, {kb, ku, kv}, {tb, pu, pv},
               preview ? -n2 : FaceNormal(c2, kb, tb), in.group);
      sink.Add({c2, cu, cv}, {t1b, nu, nv}, {kb, ku, kv},
               preview ? -n1 : FaceNormal(c2, t1b, kb), in.group);
    }

    k = RotatePoint(ra, k);
    kt = RotatePoint(mz, kt);
    t = t1;
    tt = tt1;
    if (step && !step()) break;
  }
}

}  // namespace kel
