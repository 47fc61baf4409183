/*
 * Turns the editor state into plain decisions for one frame: which guide grids to draw and where,
 * which pointer mesh to use and which material each of its six subsets gets. The grid plan and the
 * mesh choice work from their arguments alone. The pointer's visibility and materials depend on
 * the active window and on app.frameInputs, which ReadWindowInputs refreshes from the windows, so
 * it has to run before them or they answer from older values.
 */
#include "render/ViewPlan.h"

#include <cmath>

#include "app/AppState.h"

namespace kel {

namespace {

struct Index3 {
  std::int64_t x, y, z;
};

std::int64_t Div(std::int64_t a, std::int64_t b) { return a / b; }  // truncates towards zero

// The anchor of a grid in tenths of a unit: (i div step) * step.
Index3 AnchorTenths(const Index3& i, std::int64_t step) {
  // Truncation pulls anchors towards zero on both sides: with step 10, both 27 and -27 tenths lose
  // their 7 and give 20 and -20, and everything from -9 to 9 gives 0.
  return {Div(i.x, step) * step, Div(i.y, step) * step, Div(i.z, step) * step};
}

bool SameXZ(const Index3& a, const Index3& b) { return a.x == b.x && a.z == b.z; }

std::int64_t NearestTenths(double v) {
  // Halves go to the even neighbour; the value is held as a 32-bit integer.
  const double r = std::nearbyint(10.0 * v);
  // Clamped before the cast, because converting a double outside the range of the target is
  // undefined.
  if (r > 2147483647.0) return 2147483647;
  if (r < -2147483648.0) return -2147483648LL;
  return static_cast<std::int64_t>(r);
}

}  // namespace

std::vector<GridDraw> PlanGuideGrids(const Vec3d& p, double d, bool rasterOn, double rasterWidth,
                                     bool cameraButtonHeld) {
  const Index3 i{NearestTenths(p.x), NearestTenths(p.y), NearestTenths(p.z)};
  std::array<Index3, 6> a{};
  std::int64_t step = 1;
  // Steps are 1, 10, 100, 1000 and 10000 tenths for grids 1 to 5; a[0] stays unused. A pointer at
  // x = 123.4 is 1234 tenths and gives the anchors 1234, 1230, 1200, 1000 and 0.
  for (int g = 1; g <= 5; ++g, step *= 10) a[static_cast<std::size_t>(g)] = AnchorTenths(i, step);

  bool drawn[6] = {};
  bool skipped[6] = {};
  drawn[1] = !rasterOn || rasterWidth < 1;
  // From a certain distance on, a grid gives way when the next coarser one has the same x and z
  // anchor; the height is not compared. With z = 0, x = 100.0 drops grid 1 once d exceeds 1, while
  // x = 100.3 keeps it (1003 against 1000).
  skipped[1] = d > 1 && SameXZ(a[1], a[2]);
  drawn[2] = d < 1000;
  skipped[2] = d > 8.5 && SameXZ(a[2], a[3]);
  drawn[3] = d < 10000;
  skipped[3] = d > 50 && SameXZ(a[3], a[4]);
  drawn[4] = d >= 50;
  skipped[4] = d > 500 && SameXZ(a[4], a[5]);
  drawn[5] = d >= 50 && d > 350;

  std::vector<GridDraw> out;
  for (int g = 1; g <= 5; ++g) {
    if (!drawn[g] || skipped[g]) continue;
    const Index3& t = a[static_cast<std::size_t>(g)];
    GridDraw draw;
    draw.grid = g;
    draw.anchor = {static_cast<float>(t.x * 0.1), static_cast<float>(t.y * 0.1),
                   static_cast<float>(t.z * 0.1)};
    // Compared in tenths: a grid at the pointer's own height uses the brighter material.
    const double ay = static_cast<double>(t.y) / 10.0;
    // The tolerance grows with the height, so rounding in the last digits does not count as a
    // difference. At height 2.3 grid 1 gets material 2; at 2.34 its anchor is still 2.3 and it
    // gets 3.
    draw.material = std::abs(ay - p.y) > 1e-9 * std::max(1.0, std::abs(p.y)) ? 3 : 2;
    draw.baseQuad = g == 1 && d >= 128;
    draw.labels = g >= 2 && cameraButtonHeld && (g < 5 || d > 1000);
    out.push_back(draw);
  }
  return out;
}

// A window that is not found leaves its input at the previous value. Only triangleListVisible is
// set anew on every call that has a directory, and triangleListShown is to be read only while that
// flag is set.
void ReadWindowInputs(AppState& app) {
  WindowDirectory* windows = app.commands.windows;
  if (windows == nullptr) return;
  FrameInputs& in = app.frameInputs;
  const auto focus = [&](std::string_view name, std::int32_t& out) {
    if (WindowPort* w = windows->Find(name)) out = w->FocusIndex();
  };
  focus("Ablage", in.storageFocus);
  focus("Rechner", in.calculatorFocus);
  focus("ND-Optionen", in.optionsFocus);
  focus("Zeichen", in.glyphFocus);
  focus("Dreiecks-Liste", in.triangleListFocus);
  if (WindowPort* w = windows->Find("Ablage")) in.storageDirection = w->Query("HScroll2");
  WindowPort* list = windows->Find("Dreiecks-Liste");
  in.triangleListVisible = ToFlag(list != nullptr && list->IsLoaded() && list->IsVisible());
  if (IsSet(in.triangleListVisible)) in.triangleListShown = list->Query("shownTriangle");
}

// A limit belongs to the larger mesh: 1.5 already gives mesh 1.
int PointerMeshFor(double d) {
  if (d < 1.5) return 0;
  if (d < 15) return 1;
  if (d < 150) return 2;
  return 3;
}

bool PointerShown(const AppState& app) {
  const std::string& w = app.activeWindow;
  const FrameInputs& in = app.frameInputs;
  if (w == "Bild" || w == "Neues Dreieck" || w == "Rechner" || w == "Texel") return true;
  if (w == "Ablage") return in.storageFocus == 2 && in.storageDirection != 0;
  if (w == "ND-Optionen") return in.optionsFocus == 3;
  if (w == "Zeichen") return in.glyphFocus == 7;
  if (w == "Dreiecks-Liste") return in.triangleListFocus == 4;
  return false;
}

// An axis outside 0..2 gives -1, so a caller must check the result or the axis before indexing
// with it. A sign of 0 counts as positive.
int SubsetOfAxis(int axis, int sign) {
  static constexpr int kNegative[3] = {5, 3, 4};
  static constexpr int kPositive[3] = {2, 0, 1};
  if (axis < 0 || axis > 2) return -1;
  return sign < 0 ? kNegative[axis] : kPositive[axis];
}

std::array<int, 6> PointerSubsetMaterials(const AppState& app) {
  std::array<int, 6> faded{7, 8, 9, 10, 11, 12};
  std::array<int, 6> own{};
  own.fill(kPointerMaterial);
  const std::string& w = app.activeWindow;
  const FrameInputs& in = app.frameInputs;
  if (w == "Bild") {
    // The range check protects the table lookup, since heldFace is -1 when no face is chosen. A
    // chosen face shows material 5 and turns to 4 once it is held; face 2, lower y, colours subset
    // 3.
    if (IsSet(app.cutBox.active) && app.cutBox.heldFace >= 0 && app.cutBox.heldFace <= 5) {
      // Faces: lower x, upper x, lower y, upper y, lower z, upper z.
      static constexpr int kFaceSubset[6] = {5, 2, 3, 0, 4, 1};
      own[static_cast<std::size_t>(kFaceSubset[app.cutBox.heldFace])] =
          IsSet(app.cutBox.faceHeld) ? 4 : 5;
    }
    return own;
  }
  if (w == "Rechner") {
    // The nine fields edit x, y, z in turn; the buttons after them edit no axis.
    if (in.calculatorFocus >= 0 && in.calculatorFocus <= 8) {
      // Field 4 gives axis 1, so subsets 3 and 0 keep their own material and the other four stay
      // faded.
      const int axis = in.calculatorFocus % 3;
      faded[static_cast<std::size_t>(SubsetOfAxis(axis, -1))] = kPointerMaterial;
      faded[static_cast<std::size_t>(SubsetOfAxis(axis, 1))] = kPointerMaterial;
    }
    return faded;
  }
  if (w == "Ablage") {
    static constexpr int kSliderSubset[7] = {-1, 5, 2, 3, 0, 4, 1};
    if (in.storageDirection >= 1 && in.storageDirection <= 6)
      faded[static_cast<std::size_t>(kSliderSubset[in.storageDirection])] = 5;
    return faded;
  }
  if (w == "ND-Optionen" || w == "Zeichen") {
    // A topAxis outside 0..2 leaves all six subsets faded.
    const int s = SubsetOfAxis(app.newTriangle.topAxis, app.newTriangle.topSign);
    if (s >= 0) faded[static_cast<std::size_t>(s)] = 4;
    return faded;
  }
  return faded;
}

}  // namespace kel
