// Which guide grids are drawn, and which pointer mesh and materials.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/AppState.h"
#include "render/ViewPlan.h"

namespace kel {
namespace {

// Reduces a plan to its grid numbers, keeping their order, so that the tables can compare them as
// plain lists.
std::vector<int> Grids(const std::vector<GridDraw>& plan) {
  std::vector<int> g;
  for (const auto& d : plan) g.push_back(d.grid);
  return g;
}

// Neighbouring rows differ in one input and so show what it decides. Between 0.9 and 1.1 at the
// origin grid 1 goes, but at x = 0.3 it stays, because its anchor 0.3 no longer falls on the
// anchor 0 of the next grid. With the raster on, a width of 1 drops the tenths even at 0.9.
TEST(GuideGridPlan, WhichGridsShowAtWhichDistance) {
  const struct {
    Vec3d p;
    double d;
    bool rasterOn;
    double rasterWidth;
    std::vector<int> grids;
  } cases[] = {
      // At the origin every anchor coincides: a coarser grid covers the finer one.
      {{0, 0, 0}, 0.9, false, 0.25, {1, 2, 3}},
      {{0, 0, 0}, 1.1, false, 0.25, {2, 3}},
      {{0.3, 0, 0}, 1.1, false, 0.25, {1, 2, 3}},
      {{0.3, 0, 0}, 0.9, true, 0.25, {1, 2, 3}},  // a fine raster keeps the tenths
      {{0.3, 0, 0}, 0.9, true, 1, {2, 3}},
      {{0, 0, 0}, 9, false, 0.25, {3}},
      {{12, 0, 0}, 60, false, 0.25, {2, 3, 4}},
      {{0, 0, 0}, 400, false, 0.25, {4, 5}},
      {{123, 0, 0}, 600, false, 0.25, {2, 3, 4, 5}},
      {{0, 0, 0}, 20000, false, 0.25, {5}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Grids(PlanGuideGrids(c.p, c.d, c.rasterOn, c.rasterWidth, false)), c.grids) << c.p.x << " at " << c.d;
}

TEST(GuideGridPlan, AnchorsMaterialAndBaseQuad) {
  // The three grids snap the same point in steps of 0.1, 1 and 10. For x = 1.26 the first two
  // anchors are 1.3 and 1.
  auto plan = PlanGuideGrids({1.26, 0.3, -17.04}, 0.5, false, 0.25, false);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_FLOAT_EQ(plan[0].anchor.x, 1.3f);
  EXPECT_FLOAT_EQ(plan[0].anchor.z, -17.0f);
  EXPECT_EQ(plan[0].material, 2) << "the tenths grid lies at the pointer's height";
  EXPECT_FLOAT_EQ(plan[1].anchor.x, 1.f);
  EXPECT_FLOAT_EQ(plan[1].anchor.z, -17.f);
  EXPECT_EQ(plan[1].material, 3);
  // -17.04 / 10 is -1.704, which truncates to -1 and gives -10. Rounding would give -20.
  EXPECT_FLOAT_EQ(plan[2].anchor.z, -10.f) << "division truncates towards zero";
  EXPECT_FALSE(plan[0].baseQuad);

  plan = PlanGuideGrids({0.25, 0, -0.75}, 127.9, false, 0.25, false);
  ASSERT_EQ(plan[0].grid, 1);
  EXPECT_FALSE(plan[0].baseQuad);
  // 0.25 is 2.5 tenths and becomes 2, while -0.75 is -7.5 tenths and becomes -8. Rounding halves
  // away from zero would give 0.3 for x.
  EXPECT_FLOAT_EQ(plan[0].anchor.x, 0.2f) << "halves go to the even tenth";
  EXPECT_FLOAT_EQ(plan[0].anchor.z, -0.8f);
  // The limit itself counts as far: 127.9 draws no base quad, 128 does, and the finest grid in the
  // plan carries it.
  plan = PlanGuideGrids({0.25, 0, -0.75}, 128, false, 0.25, false);
  EXPECT_TRUE(plan[0].baseQuad);
}

TEST(GuideGridPlan, LabelsWithTheCameraButtonAndTheThousandsOnlyFarAway) {
  // The last argument asks for labels. At 400 grid 4 gets them but grid 5 does not; its labels
  // appear in the plan for 1001.
  auto plan = PlanGuideGrids({0.5, 0, 0}, 400, true, 1, true);
  ASSERT_EQ(Grids(plan), (std::vector<int>{4, 5}));
  EXPECT_TRUE(plan[0].labels);
  EXPECT_FALSE(plan[1].labels);
  plan = PlanGuideGrids({0.5, 0, 0}, 1001, true, 1, true);
  EXPECT_TRUE(plan.back().labels);
  plan = PlanGuideGrids({0.5, 0, 0}, 400, true, 1, false);
  EXPECT_FALSE(plan[0].labels);
}

TEST(PointerPlan, MeshGrowsWithDistance) {
  const struct {
    double d;
    // The limits 1.5, 15 and 150 belong to the larger mesh, which the rows just below and exactly
    // on each limit pin down.
    int mesh;
  } cases[] = {{0.5, 0}, {1.4999, 0}, {1.5, 1}, {14.9, 1}, {15, 2}, {149, 2}, {150, 3}, {5000, 3}};
  for (const auto& c : cases) EXPECT_EQ(PointerMeshFor(c.d), c.mesh) << c.d;
}

TEST(PointerPlan, ShownForTheRightWindowsAndFocus) {
  AppState app;
  const struct {
    const char* window;
    int focus;
    bool shown;
  } cases[] = {
      {"Bild", 0, true},           {"Neues Dreieck", 0, true}, {"Rechner", 5, true},
      {"Texel", 0, true},          {"Ablage", 2, true},        {"Ablage", 1, false},
      {"ND-Optionen", 3, true},    {"ND-Optionen", 2, false},  {"Zeichen", 7, true},
      {"Zeichen", 3, false},       {"Dreiecks-Liste", 4, true}, {"Dreiecks-Liste", 0, false},
      {"Gruppen", 0, false},       {"", 0, false},
  };
  for (const auto& c : cases) {
    app.activeWindow = c.window;
    // The same focus goes into all four fields, so the row's window name alone decides which of
    // them counts.
    app.frameInputs.storageFocus = app.frameInputs.optionsFocus = app.frameInputs.glyphFocus =
        app.frameInputs.triangleListFocus = c.focus;
    // A direction is set throughout the table, so the "Ablage" rows depend on their focus only.
    // The check after the loop takes the direction away and the pointer disappears despite focus
    // 2.
    app.frameInputs.storageDirection = 3;
    EXPECT_EQ(PointerShown(app), c.shown) << c.window << " " << c.focus;
  }
  app.activeWindow = "Ablage";
  app.frameInputs.storageFocus = 2;
  app.frameInputs.storageDirection = 0;
  EXPECT_FALSE(PointerShown(app));
}

TEST(PointerPlan, SubsetMaterials) {
  constexpr int P = kPointerMaterial;
  AppState app;
  // A faded subset i has the material 7 + i, so a list shows at a glance which subsets are left
  // unfaded.
  const std::array<int, 6> faded{7, 8, 9, 10, 11, 12};
  app.activeWindow = "Bild";
  EXPECT_EQ(PointerSubsetMaterials(app), (std::array<int, 6>{P, P, P, P, P, P}));
  app.cutBox.active = kSet;
  app.cutBox.heldFace = 0;  // lower x: subset 5
  // The marked subset gets material 5 while the face is merely chosen, and material 4 once
  // faceHeld is set, as the next check shows with face 3 on subset 0.
  EXPECT_EQ(PointerSubsetMaterials(app), (std::array<int, 6>{P, P, P, P, P, 5}));
  app.cutBox.heldFace = 3;
  app.cutBox.faceHeld = kSet;
  EXPECT_EQ(PointerSubsetMaterials(app), (std::array<int, 6>{4, P, P, P, P, P}));

  // The cut box stays active from here on, yet the expected lists no longer show its face: outside
  // "Bild" the window's own inputs choose the subset.
  app.activeWindow = "Rechner";
  app.frameInputs.calculatorFocus = 7;  // y
  // The y axis owns subsets 0 and 3. They keep the pointer's material and the other four fade.
  EXPECT_EQ(PointerSubsetMaterials(app), (std::array<int, 6>{P, 8, 9, P, 11, 12}));
  app.frameInputs.calculatorFocus = 9;  // a button: no axis is edited
  EXPECT_EQ(PointerSubsetMaterials(app), faded);
  app.activeWindow = "Ablage";
  app.frameInputs.storageDirection = 5;  // subset 4
  EXPECT_EQ(PointerSubsetMaterials(app), (std::array<int, 6>{7, 8, 9, 10, 5, 12}));
  app.activeWindow = "Zeichen";
  app.newTriangle.topAxis = 0;
  app.newTriangle.topSign = -1;
  // Axis 0 with a negative sign is the lower x direction, the same subset 5 as face 0 of the cut
  // box.
  EXPECT_EQ(PointerSubsetMaterials(app), (std::array<int, 6>{7, 8, 9, 10, 11, 4}));
  app.activeWindow = "Neues Dreieck";
  EXPECT_EQ(PointerSubsetMaterials(app), faded);
}

// A window whose name, focus, visibility and queried values are fixed by the test. The actions do
// nothing and the presses report failure, so only reading from it has an effect.
class FakeWindow : public WindowPort {
 public:
  FakeWindow(std::string name, std::int16_t focus, std::map<std::string, int> values, bool visible = true)
      : name_(std::move(name)), focus_(focus), values_(std::move(values)), visible_(visible) {}
  std::string_view Name() const override { return name_; }
  bool IsLoaded() const override { return true; }
  bool IsVisible() const override { return visible_; }
  void Open() override {}
  void Hide() override {}
  void Close() override {}
  void BringToFront() override {}
  std::int16_t FocusIndex() const override { return focus_; }
  void SetFocusIndex(std::int16_t i) override { focus_ = i; }
  bool Press(std::string_view, int) override { return false; }
  bool DoubleClick(std::string_view, int) override { return false; }
  bool Focus(std::string_view, int) override { return false; }
  // An unknown name yields 0, so a test lists just the values it cares about. The index is
  // ignored.
  int Query(std::string_view what, int) const override {
    const auto it = values_.find(std::string(what));
    return it == values_.end() ? 0 : it->second;
  }
  void BewegeFokus() override {}

 private:
  std::string name_;
  std::int16_t focus_;
  std::map<std::string, int> values_;
  bool visible_;
};

// Owns its windows and hands out plain pointers, which are valid until the window is removed from
// the vector. An unknown name gives null.
class FakeDirectory : public WindowDirectory {
 public:
  WindowPort* Find(std::string_view name) override {
    for (auto& w : windows)
      if (w->Name() == name) return w.get();
    return nullptr;
  }
  // Opening creates nothing: a window the test has not added stays null here as well.
  WindowPort* Open(std::string_view name) override { return Find(name); }
  void FocusView() override {}
  std::vector<std::unique_ptr<FakeWindow>> windows;
};

TEST(WindowInputs, ReadFromTheWindowsEveryFrame) {
  AppState app;
  FakeDirectory directory;
  directory.windows.push_back(std::make_unique<FakeWindow>("Ablage", 2, std::map<std::string, int>{{"HScroll2", 6}}));
  directory.windows.push_back(
      std::make_unique<FakeWindow>("Dreiecks-Liste", 4, std::map<std::string, int>{{"shownTriangle", 17}}));
  // The state holds only a pointer, so the directory must live as long as ReadWindowInputs is
  // called.
  app.commands.windows = &directory;
  ReadWindowInputs(app);
  EXPECT_EQ(app.frameInputs.storageFocus, 2);
  EXPECT_EQ(app.frameInputs.storageDirection, 6);
  EXPECT_EQ(app.frameInputs.triangleListVisible, kSet);
  EXPECT_EQ(app.frameInputs.triangleListShown, 17);
  EXPECT_EQ(app.frameInputs.triangleListFocus, 4);
  app.activeWindow = "Ablage";
  EXPECT_TRUE(PointerShown(app));
  EXPECT_EQ(PointerSubsetMaterials(app)[1], 5) << "slider 6 marks +z";

  // The triangle list was added last, so this removes it. The flag from the previous read must be
  // cleared, not kept.
  directory.windows.pop_back();
  ReadWindowInputs(app);
  EXPECT_EQ(app.frameInputs.triangleListVisible, kClear) << "a window that is gone is not visible";
}

}  // namespace
}  // namespace kel
