/*
 * Builds the ring's point set from the filled slots, with the pointer standing in for the next
 * open one. The centre is read without testing slot 0, so a caller must have checked that it is
 * filled.
 */
#include "create/RingPoints.h"

namespace kel {

const char* RingPoints(const NewTriangleState& s, const Vec3d& pointer, RingInput& in) {
  const Vec3d& c = s.slotPosition[0];
  in.centre = c;
  if (IsSet(s.slotFilled[1])) {
    const Vec3d& inner = s.slotPosition[1];
    if (inner == c) return "Mitte und Innen liegen am selben Punkt. Das geht nicht!";
    in.inner = inner;
    if (IsSet(s.slotFilled[2])) {
      const Vec3d& rim = s.slotPosition[2];
      if (rim == c) return "Mitte und Rand liegen am selben Punkt. Das geht nicht!";
      if (rim == inner) return "Innen und Rand liegen am selben Punkt. Das geht nicht!";
      in.rim = rim;
      in.points = 3;
      // A pointer resting on a placed point is no error here: the ring just keeps three points and
      // gets no outer wall.
      if (pointer != inner && pointer != c && pointer != rim) {
        in.fourth = pointer;
        in.points = 4;
      }
    } else {
      in.points = 2;
      if (pointer != inner && pointer != c) {
        in.rim = pointer;
        in.points = 3;
      }
    }
  } else {
    if (pointer == c) return "Mitte und Innen liegen am selben Punkt. Das geht nicht!";
    in.inner = pointer;
    in.points = 2;
  }
  return nullptr;
}

}  // namespace kel
