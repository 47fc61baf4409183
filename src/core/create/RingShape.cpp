// The ring: an annulus between an inner circle and a rim round the axis, an inner wall down to
// the centre's height when the inner point lies off it, and with a fourth point an outer wall
// and a bottom face.

#include "create/CreateMath.h"
#include "create/ShapeGeometry.h"

namespace kel {

using namespace create;

double RingInnerHeight(const RingInput& in) { return At(in.inner, in.axis) - At(in.centre, in.axis); }

void RingGeometry(const RingInput& in, ShapeSink& sink, bool preview, const ShapeStep& step) {
  const int a = in.axis;
  const Vec3d c = in.centre;
  const bool rim = in.points >= 3, fourth = in.points == 4;
  const double h = RingInnerHeight(in);
  const Vec3d hv = AxisVector(a, h);
  const RotationMatrix ra = AxisRotation(a, in.step);
  const RotationMatrix mz = Rotation(0, 0, in.step);

  Vec3d iv = in.inner - c, rv = in.rim - c, qv = in.fourth - c;

  // With "umlaufend" the texture disc of radius 0.5 is cut to an annulus with the ring's own
  // proportion of inner radius to width.
  Vec3d ot{0, -0.5, 0}, it{0, 0, 0};
  if (rim && !preview) {
    Vec3d c0 = c;
    At(c0, a) = At(in.inner, a);
    const double wd = Distance(in.inner, in.rim), ri = Distance(in.inner, c0);
    if (ri != 0 && wd + ri != 0) it.y = -0.5 * ri / (wd + ri);
  }

  const ShapeTexture& tex = in.texture;
  const int n = in.corners;
  const double rep = tex.sideMode < 4 ? 1 : tex.repeat;
  const double d = n != 0 ? rep / n : 0;
  const bool plainSide = tex.sideMode == 0 || (tex.sideMode > 3 && tex.direction == 1);
  const bool mirroredSide = tex.sideMode == 2 || (tex.sideMode > 4 && tex.direction == -1);

  for (int k = 0; k < n; ++k) {
    const Vec3d iv1 = RotatePoint(ra, iv), rv1 = RotatePoint(ra, rv), qv1 = RotatePoint(ra, qv);
    const Vec3d it1 = RotatePoint(mz, it), ot1 = RotatePoint(mz, ot);
    const Vec3d is1 = iv1 - hv, is = iv - hv;
    const double x0 = d * k, x1 = d * (k + 1);

    if (h != 0) {
      double e0 = 0, e1 = 0;
      if (tex.side) {
        if (plainSide) e0 = x0, e1 = x1;
        else if (tex.sideMode == 1) e0 = 0, e1 = 1;
        else if (mirroredSide) e0 = rep - x0, e1 = rep - x1;
        else if (tex.sideMode == 3) e0 = 1, e1 = 0;
      }
      const double l = tex.side ? 1 : 0;
      const ShapeCorner c1{c + iv, e0, 0}, c2{c + iv1, e1, 0}, c3{c + is1, e1, l},
          c4{c + is, e0, l};
      sink.Add(c1, c2, c3, FaceNormal(iv, iv1, is1), in.innerGroup);
      sink.Add(c3, c4, c1, FaceNormal(is1, is, iv), in.innerGroup);
    }

    // Top coordinates of rim k, rim k+1, inner k+1, inner k; the bottom reuses the offsets.
    double ru = 0, rvv = 0, r1u = 0, r1v = 0, i1u = 0, i1v = 0, iu = 0, ivv = 0;
    if (tex.top) {
      switch (tex.topMode) {
        case 0:
          ru = 0.5 + ot.x, rvv = 0.5 + ot.y, r1u = 0.5 + ot1.x, r1v = 0.5 + ot1.y;
          i1u = 0.5 + it1.x, i1v = 0.5 + it1.y, iu = 0.5 + it.x, ivv = 0.5 + it.y;
          break;
        case 1: ru = 0, rvv = 0, r1u = 1, r1v = 0, i1u = 1, i1v = 1, iu = 0, ivv = 1; break;
        case 2:
          ru = 0.5 - ot.x, rvv = 0.5 + ot.y, r1u = 0.5 - ot1.x, r1v = 0.5 + ot1.y;
          i1u = 0.5 - it1.x, i1v = 0.5 + it1.y, iu = 0.5 - it.x, ivv = 0.5 + it.y;
          break;
        default: ru = 1, rvv = 0, r1u = 0, r1v = 0, i1u = 0, i1v = 1, iu = 1, ivv = 1; break;
      }
    }
    if (rim) {
      sink.Add({c + rv, ru, rvv}, {c + rv1, r1u, r1v}, {c + iv1, i1u, i1v},
               FaceNormal(rv, rv1, iv1), in.group);
      sink.Add({c + iv1, i1u, i1v}, {c + iv, iu, ivv}, {c + rv, ru, rvv}, FaceNormal(iv1, iv, rv),
               in.group);
    }

    if (fourth) {
      double f1 = 0, f0 = 0;
      if (tex.side) {
        f1 = x1, f0 = x0;
        if (tex.sideMode != 0 && (tex.sideMode < 4 || tex.direction != 1)) {
          if (tex.sideMode == 1) f1 = 1, f0 = 0;
          else if (mirroredSide) f1 = rep - x1, f0 = rep - x0;
          else if (tex.sideMode == 3) f1 = 0, f0 = 1;
        }
      }
      const double l = tex.side ? 1 : 0;
      const ShapeCorner c1{c + rv1, f1, 0}, c2{c + rv, f0, 0}, c3{c + qv, f0, l},
          c4{c + qv1, f1, l};
      sink.Add(c1, c2, c3, FaceNormal(rv1, rv, qv), in.outerGroup);
      sink.Add(c3, c4, c1, FaceNormal(qv, qv1, rv1), in.outerGroup);

      // Bottom coordinates of inner k, inner k+1, outer k, outer k+1.
      double bu[4] = {0, 0, 0, 0}, bv[4] = {0, 0, 0, 0};
      if (tex.top) {
        const Vec3d offs[4] = {it, it1, ot, ot1};
        for (int j = 0; j < 4; ++j) {
          switch (tex.topMode) {
            case 0: bu[j] = 0.5 + offs[j].x, bv[j] = 0.5 + offs[j].y; break;
            case 2: bu[j] = 0.5 - offs[j].x, bv[j] = 0.5 + offs[j].y; break;
            case 1: {
              static constexpr double u[4] = {0, 1, 0, 1}, v[4] = {0, 0, 1, 1};
              bu[j] = u[j], bv[j] = v[j];
              break;
            }
            default: {
              static constexpr double u[4] = {1, 0, 1, 0}, v[4] = {0, 0, 1, 1};
              bu[j] = u[j], bv[j] = v[j];
              break;
            }
          }
        }
      }
      // With an inner wall the bottom's inner edge is the lowered one.
      const Vec3d& in0 = h != 0 ? is : iv;
      const Vec3d& in1 = h != 0 ? is1 : iv1;
      sink.Add({c + in0, bu[0], bv[0]}, {c + in1, bu[1], bv[1]}, {c + qv, bu[2], bv[2]},
               FaceNormal(in0, in1, qv), in.group);
      sink.Add({c + qv1, bu[3], bv[3]}, {c + qv, bu[2], bv[2]}, {c + in1, bu[1], bv[1]},
               FaceNormal(qv1, qv, in1), in.group);
    }

    it = it1, ot = ot1;
    iv = iv1, rv = rv1, qv = qv1;
    if (step && !step()) break;
  }
}

}  // namespace kel
