// The regular polygon: a top face round the axis, with a depth point side walls to a second
// polygon (prism or frustum) and with a fourth point a bottom, or with the depth point on the
// axis a pyramid apex. The generator builds flat faces as fans from their first corner; the
// preview always fans round the centre.

#include "create/CreateMath.h"
#include "create/ShapeGeometry.h"

namespace kel {

using namespace create;

PolygonForm PolygonFormOf(const PolygonInput& in) {
  const int a = in.axis;
  PolygonForm out;
  int f = in.form;
  if ((f & 2) && OnAxis(in.depth, a)) f = in.form + 6;  // the pyramid bit; bit 2 goes
  if ((f & 2) && At(in.depth, a) == 0) f -= 2;          // depth point at the centre's height
  out.f = f;
  out.flatTop = At(in.radius, a) == 0;
  out.walls = (f & 2) && f < 8;
  out.pyramid = (f & 8) != 0;
  out.flatBottom = f < 8 && At(in.centre, a) + At(in.depth, a) == At(in.pointer, a);
  out.bottomCentre = in.centre;
  At(out.bottomCentre, a) = At(in.pointer, a);
  return out;
}

void PolygonGeometry(const PolygonInput& in, ShapeSink& sink, bool preview,
                     const ShapeStep& step) {
  const PolygonForm form = PolygonFormOf(in);
  const Vec3d c = in.centre, cb = form.bottomCentre;
  const RotationMatrix ra = AxisRotation(in.axis, in.step);
  const RotationMatrix mz = Rotation(0, 0, in.step);
  const ShapeTexture& tex = in.texture;
  const int n = in.corners;
  const double T = tex.top ? 1 : 0;
  const bool mirrored = tex.topMode >= 2;
  const double rep = tex.sideMode < 4 ? 1 : tex.repeat;

  // Texture coordinates of the flat faces for corner j (tex(j) of the disc, or the square's
  // own corners), and of the cone faces for their centre and corner j.
  struct UV {
    double u = 0, v = 0;
  };
  auto disc = [&](const Vec3d& t) { return UV{0.5 + t.x, 0.5 + t.y}; };
  auto flatUV = [&](int j, const Vec3d& t) {
    if (n == 4) {
      // Corners 0..3 take (0, 1), (0, 0), (1, 0), (1, 1); mirrored (1, 1), (1, 0), (0, 0), (0, 1).
      const int k = j % 4;
      const double u = mirrored ? (k < 2 ? 1 : 0) : (k < 2 ? 0 : 1);
      const double v = k == 0 || k == 3 ? 1 : 0;
      return UV{u * T, v * T};
    }
    UV q = disc(t);
    if (mirrored) q.u = 1 - q.u;
    return UV{q.u * T, q.v * T};
  };
  auto coneCentre = [&] {
    return tex.topMode == 1 || tex.topMode == 3 ? UV{0.5 * T, 0} : UV{0.5 * T, 0.5 * T};
  };
  // first: the corner that comes first in the top face (Pj), else the second (Pj1).
  auto coneUV = [&](const Vec3d& t, bool first) {
    switch (tex.topMode) {
      case 0: { UV q = disc(t); return UV{q.u * T, q.v * T}; }
      case 1: return first ? UV{0, T} : UV{T, T};
      case 2: { UV q = disc(t); return UV{(1 - q.u) * T, q.v * T}; }
      default: return first ? UV{T, T} : UV{0, T};
    }
  };

  double x0 = 0, x1 = 0;
  auto wallUV = [&](int corner) {
    // corners c1..c4 of a wall quad: (x0, 0), (x0, 1), (x1, 1), (x1, 0) in the plain mode
    if (!tex.side) return UV{};
    const bool plain = tex.sideMode == 0 || (tex.sideMode > 3 && tex.direction == 1);
    const bool back = tex.sideMode == 2 || (tex.sideMode > 4 && tex.direction == -1);
    double left = x0, right = x1;
    if (plain) {
    } else if (tex.sideMode == 1) {
      left = 0, right = 1;
    } else if (back) {
      left = rep - x0, right = rep - x1;
    } else if (tex.sideMode == 3) {
      left = 1, right = 0;
    }
    switch (corner) {
      case 1: return UV{left, 0};
      case 2: return UV{left, 1};
      case 3: return UV{right, 1};
      default: return UV{right, 0};
    }
  };

  Vec3d r = in.radius, dv = in.depth;
  Vec3d t{0, -0.5, 0};
  ShapeCorner p0, b0;
  for (int j = 0; j < n; ++j) {
    const Vec3d r1 = RotatePoint(ra, r);
    const Vec3d t1 = RotatePoint(mz, t);
    const Vec3d pj = c + r, pj1 = c + r1;
    const UV cc = coneCentre(), cj = coneUV(t, true), cj1 = coneUV(t1, false);

    if (form.flatTop && !preview) {
      if (j == 0) {
        const UV q = flatUV(0, t);
        p0 = {pj, q.u, q.v};
      } else if (j != n - 1) {
        const UV qj = flatUV(j, t), qj1 = flatUV(j + 1, t1);
        sink.Add(p0, {pj, qj.u, qj.v}, {pj1, qj1.u, qj1.v}, FaceNormal(p0.p, pj, pj1), in.group);
      }
    } else {
      sink.Add({c, cc.u, cc.v}, {pj, cj.u, cj.v}, {pj1, cj1.u, cj1.v}, FaceNormal(c, pj, pj1),
               in.group);
    }

    if (form.walls) {
      const Vec3d d1 = RotatePoint(ra, dv);
      const Vec3d bj = c + dv, bj1 = c + d1;
      x0 = rep * j / n;
      x1 = rep * (j + 1) / n;
      const UV w1 = wallUV(1), w2 = wallUV(2), w3 = wallUV(3), w4 = wallUV(4);
      sink.Add({pj, w1.u, w1.v}, {bj, w2.u, w2.v}, {bj1, w3.u, w3.v}, FaceNormal(pj, bj, bj1),
               in.sideGroup);
      sink.Add({bj1, w3.u, w3.v}, {pj1, w4.u, w4.v}, {pj, w1.u, w1.v}, FaceNormal(bj1, pj1, pj),
               in.sideGroup);
      if (in.form & 4) {
        if (form.flatBottom && !preview) {
          if (j == 0) {
            const UV q = flatUV(0, t);
            b0 = {bj, q.u, q.v};
          } else if (j != n - 1) {
            const UV qj = flatUV(j, t), qj1 = flatUV(j + 1, t1);
            sink.Add(b0, {bj1, qj1.u, qj1.v}, {bj, qj.u, qj.v}, FaceNormal(b0.p, bj1, bj),
                     in.group);
          }
        } else {
          // The cone bottom takes the cone-top coordinates of centre, corner j+1 and j.
          sink.Add({cb, cc.u, cc.v}, {bj1, cj1.u, cj1.v}, {bj, cj.u, cj.v},
                   FaceNormal(cb, bj1, bj), in.group);
        }
      }
      dv = d1;
    } else if (form.pyramid) {
      sink.Add({cb, cc.u, cc.v}, {pj1, cj1.u, cj1.v}, {pj, cj.u, cj.v}, FaceNormal(cb, pj1, pj),
               in.group);
    }

    r = r1;
    t = t1;
    if (step && !step()) break;
  }
}

}  // namespace kel
