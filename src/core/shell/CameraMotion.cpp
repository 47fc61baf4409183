/*
 * Moves the camera round the pointer. KameraBewegen changes the viewing angle, height, distance or
 * roll according to passCode, and KameraNachfuehren then derives the eye's x and z, the pointer
 * distance, the light and the up vector from them. RollTowardsLevel uses the same update after
 * changing the roll. A change to one of these inputs shows in the derived values after the next
 * update.
 */
#include "shell/CameraMotion.h"

#include <cmath>

#include "shell/PointerMotion.h"

namespace kel {

namespace {

// A step past the end lands on 359 whatever its size: 1 - 5 gives 359, not 356. WrapUp lands on 0
// in the same way.
std::int16_t WrapDown(int a) {
  return static_cast<std::int16_t>(a < 0 ? 359 : a);
}
std::int16_t WrapUp(int a) {
  return static_cast<std::int16_t>(a >= 360 ? 0 : a);
}

}  // namespace

void KameraBewegen(AppState& app) {
  ShellState& sh = app.shell;
  if (IsSet(sh.endRequested)) return;
  CameraState& cam = app.camera;
  PointerState& ptr = app.pointer;
  const double half = app.view.farPlane / 2.0;
  const double pointerHeight = ptr.exactPosition.y;
  SetStatus(app, "Kamera");
  switch (sh.passCode) {
    case 1:
      ptr.viewAngle = WrapDown(ptr.viewAngle - 1);
      break;
    case 3:
      ptr.viewAngle = WrapUp(ptr.viewAngle + 1);
      break;
    case 14:
      ptr.viewAngle = WrapDown(ptr.viewAngle - 5);
      break;
    case 13:
      ptr.viewAngle = WrapUp(ptr.viewAngle + 5);
      break;
    case 2:
      // The height moves by a fortieth of the pointer distance, 1 unit at distance 40, so steps
      // shrink close to the pointer. The limit is half the far plane above or below it.
      if (cam.eye.y < pointerHeight + half)
        cam.eye.y = static_cast<float>(cam.eye.y + sh.pointerDistance * 0.025);
      else
        sh.limitHit = kSet;
      break;
    case 4:
      if (cam.eye.y > pointerHeight - half)
        cam.eye.y = static_cast<float>(cam.eye.y - sh.pointerDistance * 0.025);
      else
        sh.limitHit = kSet;
      break;
    case 5:
      // Five percent nearer. With the raster on, its width is the lower bound; 0.5 holds in any
      // case, so 0.52 becomes 0.494 and then 0.5 with limitHit set.
      cam.distance *= 0.95f;
      if (IsSet(app.view.rasterOn) && cam.distance < app.view.rasterWidth)
        cam.distance = static_cast<float>(app.view.rasterWidth);
      if (cam.distance < 0.5f) {
        cam.distance = 0.5f;
        sh.limitHit = kSet;
      }
      break;
    case 6:
      // Tested against the full distance from the last update, height included, and not against
      // the horizontal cam.distance that grows here.
      if (half > sh.pointerDistance)
        cam.distance *= 1.05f;
      else
        sh.limitHit = kSet;
      break;
    case 7:
      // The roll is a whole number of degrees and stays within -90..90; from -89 one more step
      // down is allowed.
      if (cam.roll >= 90)
        sh.limitHit = kSet;
      else
        ++cam.roll;
      break;
    case 8:
      if (cam.roll < -89)
        sh.limitHit = kSet;
      else
        --cam.roll;
      break;
    case 11:
      cam.distance = 1;
      cam.eye.y = static_cast<float>(pointerHeight + 1);
      SetStatus(app, "Kamera ganz nah");
      sh.limitHit = kSet;
      break;
    case 12:
      cam.distance = static_cast<float>(half - 1);
      SetStatus(app, "Kamera weit weg");
      sh.limitHit = kSet;
      break;
    default:
      break;
  }
  // The update reads cameraMode to decide on the draw order, so the flag is cleared after it.
  KameraNachfuehren(app);
  sh.passCode = 0;
  sh.cameraMode = kClear;
}

void KameraNachfuehren(AppState& app) {
  ShellState& sh = app.shell;
  CameraState& cam = app.camera;
  const PointerState& ptr = app.pointer;
  const float half = app.view.farPlane / 2;

  // Clamped here as well because the pointer may have moved since the height was set.
  if (cam.eye.y > ptr.renderPosition.y + half) {
    cam.eye.y = ptr.renderPosition.y + half;
    sh.limitHit = kSet;
  } else if (cam.eye.y < ptr.renderPosition.y - half) {
    cam.eye.y = ptr.renderPosition.y - half;
    sh.limitHit = kSet;
  }

  const int a = TableDegree(ptr.viewAngle);
  const Vec3d& p = ptr.exactPosition;
  // In x and z the offset runs from the eye to the pointer, in y from the pointer to the eye,
  // hence the changed sign of o.y for the light. At angle 0 and distance 10, a pointer at x = 5
  // puts the eye at x = -5.
  cam.offset = {static_cast<float>(Degrees().cos[a] * cam.distance),
                static_cast<float>(cam.eye.y - p.y),
                static_cast<float>(Degrees().sin[a] * cam.distance)};
  cam.eye.x = static_cast<float>(p.x - cam.offset.x);
  cam.eye.z = static_cast<float>(p.z - cam.offset.z);
  cam.eyeExact = ToVec3d(cam.eye);
  sh.pointerDistance = Distance(p, cam.eyeExact);

  // The light shines from the camera towards the pointer; the divisor is the sum of the
  // magnitudes, not the length, as the pictures were lit with it.
  const Vec3f& o = cam.offset;
  const float sum = std::fabs(o.x) + std::fabs(o.y) + std::fabs(o.z);
  // With a zero offset the light keeps its last direction instead of dividing by zero.
  if (sum > 0) {
    app.light.direction = {o.x / sum, -o.y / sum, o.z / sum};
    if (app.shellHooks.lightChanged) app.shellHooks.lightChanged(app);
  }

  // The far corner on the other side of the plane y = 0 from the pointer.
  const double y = ptr.position.y;
  const float sign = y > 0 ? 1.0f : (y < 0 ? -1.0f : 0.0f);
  sh.parkingWorld = kIdentity4;
  sh.parkingWorld[12] = -32767;
  sh.parkingWorld[13] = -32767 * sign;
  sh.parkingWorld[14] = -32767;

  if (cam.roll != 0) {
    // Rolled about the horizontal axis nearest to the viewing direction.
    std::int16_t ax = 0, ay = 0, az = 0;
    const int v = ptr.viewAngle;
    // Quarters centred on 0, 90, 180 and 270 degrees choose x, z, -x and -z; angle 200 lies in
    // 135..224 and gives ax = -roll.
    if (v <= 44 || v >= 315)
      ax = cam.roll;
    else if (v <= 134)
      az = cam.roll;
    else if (v <= 224)
      ax = static_cast<std::int16_t>(-cam.roll);
    else
      az = static_cast<std::int16_t>(-cam.roll);
    RotationMatrix m;
    SetRotation(m, ax, ay, az);
    sh.upVector = ToVec3f(RotatePoint(m, Vec3d{0, 1, 0}));
  } else {
    // Without roll, the order is renewed when the height differs from the last update or
    // cameraMode is set; lastCameraHeight must therefore be stored after this test.
    if (IsSet(app.view.sortGroups) && (cam.eye.y != sh.lastCameraHeight || IsSet(sh.cameraMode)) &&
        app.shellHooks.updateDrawOrder)
      app.shellHooks.updateDrawOrder(app);
    sh.upVector = {0, 1, 0};
  }
  sh.lastCameraHeight = cam.eye.y;
}

bool RollTowardsLevel(AppState& app) {
  std::int16_t& roll = app.camera.roll;
  if (roll == 0) return false;
  roll = static_cast<std::int16_t>(roll > 0 ? roll - 1 : roll + 1);
  KameraNachfuehren(app);
  return true;
}

}  // namespace kel
