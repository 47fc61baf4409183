/*
 * Tests how the editor's tool windows work together: triangle list, overview, vertex list,
 * calculator and texel editor. All of them share one application state, so a change made in one
 * window is checked in the picture, in the status text or in another window. Input comes as button
 * presses, typed keys or hat directions, and the active window name together with its focused
 * control shows where the input led. Most tests first lay down a strip of triangles, since the
 * triangle list hides itself without any.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "EditorWindows.h"
#include "frmDUebersicht.h"
#include "frmDreiecke.h"
#include "frmRechner.h"
#include "frmTexel.h"
#include "frmVertizen.h"
#include "model/ModelOps.h"
#include "render/ViewPlan.h"
#include "shell/FocusNavigation.h"
#include "shell/SelectionOps.h"

namespace kel::test {
namespace {

// The editor's windows over a strip of `n` triangles in group 1 ("Wand") and `n` more in
// group 2 ("Wald").
struct EditWindows : ::testing::Test {
  EditWindows() {
    NewPicture(e.app);
    e.app.frame.decimalSeparator = ',';  // as the renderer takes it from a German locale
    std::string a = "Wand", b = "Wald";
    AddGroup(e.app, a);
    AddGroup(e.app, b);
  }
  // Triangles 1 to n lie at z = 10 in group 1, triangles n + 1 to 2n at z = 20 in group 2.
  // Neighbours share a vertex, as each triangle's third corner is the next one's first. A group
  // thus has 2n + 1 vertices: three for n = 1, seven for n = 3. The tests rely on this numbering.
  void Strip(int n) {
    for (int g = 1; g <= 2; ++g)
      for (int i = 0; i < n; ++i) {
        const double x = i, z = g * 10;
        double nx = 0, ny = 1, nz = 0, tu = 0, tv = 0;
        // Hands over copies, so the normal and texel values stay the same for all corners whatever
        // the call does to its arguments.
        auto v = [&](double px, double pz) {
          double yy = 0, a = px, c = pz, n1 = nx, n2 = ny, n3 = nz, u = tu, w = tv;
          return FindOrAddVertex(e.app, a, yy, c, n1, n2, n3, u, w, g);
        };
        const std::int32_t p = v(x, z), q = v(x, z + 1), r = v(x + 1, z);
        AddTriangle(e.app, p, q, r, 0, 1, 0, g);
      }
    // Both run after the last triangle, so they work on the complete strip.
    Recount(e.app.picture);
    BuildAllGroupMembers(e.app.picture);
  }
  // Sends one hat press through the command that serves all windows. Arming it by hand lets two
  // presses follow each other without a pass for the released hat in between.
  void Pad(int hat) {
    e.Hat(hat);
    e.app.commands.padArmed = kSet;
    SteuerkreuzAuswerten(e.app);
    e.Hat(-1);
  }
  // Gives "window:control(index)", "window:-" when no control has the focus, or the bare name when
  // the active window is no tool window, as with "Bild".
  std::string Focused() {
    auto* w = dynamic_cast<ToolWindow*>(e.registry->Find(e.app.activeWindow));
    if (!w) return e.app.activeWindow;
    const ToolControl* c = w->FocusedControl();
    if (!c) return e.app.activeWindow + ":-";
    return e.app.activeWindow + ":" + c->name.toStdString() + "(" + std::to_string(c->index) + ")";
  }
  frmDreiecke& Triangles() {
    e.registry->Open("Dreiecks-Liste");
    return e.Get<frmDreiecke>("Dreiecks-Liste");
  }
  EditorWindows e;
};

TEST_F(EditWindows, PadRoutesMoveTheFocusThroughTheWindows) {
  Strip(3);
  // Each row is start control, hat angle, held buttons and the expected place. Holding button 5
  // changes the route: left from "cmdTeilen" goes to "cmdUmdrehen" without it, but to "Bild" with
  // it.
  const struct {
    const char* window;
    const char* control;
    int index;
    int hat;
    std::vector<int> held;
    const char* after;
  } routes[] = {
      {"Dreiecks-Liste", "cmdDÜbersicht", 0, 18000, {}, "Dreiecks-Liste:HScrollDNr(0)"},
      {"Dreiecks-Liste", "cmdDÜbersicht", 0, 0, {}, "Dreiecks-Liste:cmdAuswählen(0)"},
      {"Dreiecks-Liste", "cmdUmdrehen", 0, 13500, {}, "Dreiecks-Liste:cmdTexel(1)"},
      {"Dreiecks-Liste", "cmdTeilen", 0, 27000, {}, "Dreiecks-Liste:cmdUmdrehen(0)"},
      {"Dreiecks-Liste", "txtSichtbar", 0, 9000, {}, "Dreiecks-Liste:txtGelöscht(0)"},
      {"Dreiecks-Liste", "cmdTexel", 3, 18000, {}, "Dreiecks-Liste:cmdAuswählen(0)"},
      {"Dreiecks-Liste", "cmdGegenüber", 2, 22500, {}, "Dreiecks-Liste:cmdGeheZu(3)"},
      {"Dreiecks-Liste", "txtTV", 2, 27000, {}, "Dreiecks-Liste:cmdTexel(2)"},
      {"Dreiecks-Liste", "txtTU", 1, 18000, {}, "Dreiecks-Liste:cmdDÜbersicht(0)"},
      {"Dreiecks-Liste", "cmdGeheZu", 1, 27000, {}, "Bild"},
      {"Dreiecks-Liste", "cmdTeilen", 0, 18000, {5}, "Vertex-Liste:cmdAuswahl(0)"},
      {"Dreiecks-Liste", "cmdTeilen", 0, 27000, {5}, "Bild"},
      {"Vertex-Liste", "cmdAuswahl", 8, 18000, {}, "Vertex-Liste:cmdAuswahl(0)"},
      {"Vertex-Liste", "cmdAuswahl", 0, 0, {}, "Vertex-Liste:cmdAuswahl(8)"},
      {"Vertex-Liste", "cmdAuswahl", 2, 27000, {}, "Bild"},
      {"Vertex-Liste", "cmdAuswahl", 4, 9000, {}, "Vertex-Liste:ListView1(0)"},
      {"Vertex-Liste", "cmdAuswahl", 1, 0, {5}, "Vertex-Liste:cmdAuswahl(1)"},  // list shown
      {"Rechner", "cmdRechner", 4, 22500, {}, "Rechner:HScrollRot(0)"},
      {"Rechner", "HScrollSkal", 2, 22500, {}, "Rechner:cmdRechner(0)"},
      {"Rechner", "HScrollRot", 1, 9000, {5}, "Rechner:HScrollSkal(1)"},
      {"Rechner", "HScrollRot", 1, 27000, {5}, "Rechner:HScrollBeweg(1)"},
      {"Rechner", "txtTexel", 0, 9000, {}, "Rechner:cmdRechner(3)"},
      {"Alle Dreiecke", "cmdDInfo", 6, 18000, {}, "Alle Dreiecke:cmdDInfo(0)"},
      {"Alle Dreiecke", "cmdDInfo", 2, 9000, {}, "Alle Dreiecke:ListView1(0)"},
      {"Alle Dreiecke", "cmdDInfo", 1, 0, {5}, "Bild"},
  };
  for (const auto& r : routes) {
    SCOPED_TRACE(std::string(r.window) + " " + r.control + " " + std::to_string(r.hat));
    // The calculator rows start with the vertex list already open.
    if (std::string(r.window) == "Rechner") e.registry->Open("Vertex-Liste");
    WindowPort* w = e.registry->Open(r.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Focus(r.control, r.index));
    for (int b : r.held) e.Hold(b);
    Pad(r.hat);
    // Released before the comparison, so that no button leaks into the next row.
    for (int b : r.held) e.Hold(b, false);
    EXPECT_EQ(Focused(), r.after);
  }
}

TEST_F(EditWindows, TheNumberBarWrapsAndStepsFiftyOnlyInside) {
  Strip(30);  // 60 triangles
  frmDreiecke& w = Triangles();
  ASSERT_TRUE(w.Focus("HScrollDNr"));
  // A single step wraps from 60 to 1 and back. With button 7 the step is 50 only if it stays
  // within 1 to 60: from 30 it would reach 80, so the bar moves one to 31, while from 55 it goes
  // down to 5.
  w.Invoke("ShowTriangle", 60);
  Pad(9000);
  EXPECT_EQ(w.shownTriangle(), 1);
  Pad(27000);
  EXPECT_EQ(w.shownTriangle(), 60);
  w.Invoke("ShowTriangle", 30);
  e.Hold(7);
  Pad(9000);
  EXPECT_EQ(w.shownTriangle(), 31);
  Pad(27000);
  EXPECT_EQ(w.shownTriangle(), 30);
  w.Invoke("ShowTriangle", 55);
  Pad(27000);
  EXPECT_EQ(w.shownTriangle(), 5);
  e.Hold(7, false);
  EXPECT_EQ(w.NumberBox()->text(), "5");
  // The frame reads the shown triangle to highlight it in the 3D view.
  ReadWindowInputs(e.app);
  EXPECT_TRUE(IsSet(e.app.frameInputs.triangleListVisible));
  EXPECT_EQ(e.app.frameInputs.triangleListShown, 5);
}

TEST_F(EditWindows, TheTriangleListHidesWithoutTrianglesAndTypesGroupsAndTexels) {
  frmDreiecke& w = Triangles();
  w.Beschriften();
  EXPECT_FALSE(w.isVisible());
  Strip(1);
  w.Open();
  w.Beschriften();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.GroupBox()->text(), "Wand");
  // "Wa" names two groups; "Wal" only one, and the triangle moves there.
  w.Focus("txtGruppName");
  w.GroupBox()->clear();
  // Sent as single key events, so the box handles each prefix as it grows.
  QTest::keyClicks(w.GroupBox(), "Wa");
  EXPECT_EQ(e.app.picture.triangles[1].group, 1);
  QTest::keyClicks(w.GroupBox(), "l");
  EXPECT_EQ(e.app.picture.triangles[1].group, 2);
  EXPECT_EQ(w.GroupBox()->text(), "Wald");
  // A texel box takes a number with Enter and passes the focus to its texel button; a word
  // leaves the stored value.
  QLineEdit* tu = w.TexelBox(0, 2);
  w.Focus("txtTU", 2);
  tu->setText("0,75");
  QTest::keyClick(tu, Qt::Key_Return);
  // The boxes count corners from 1, the array from 0: box 2 belongs to corners[1].
  const std::int32_t v = e.app.picture.triangles[1].corners[1];
  EXPECT_DOUBLE_EQ(e.app.picture.vertices[static_cast<std::size_t>(v)].data.tu, 0.75);
  // The stored number is shown again with four decimals and the comma set in the fixture.
  EXPECT_EQ(tu->text(), "0,7500");
  EXPECT_EQ(Focused(), "Dreiecks-Liste:cmdTexel(2)");
  w.Focus("txtTU", 2);
  tu->setText("abc");
  QTest::keyClick(tu, Qt::Key_Return);
  EXPECT_EQ(tu->text(), "0,7500");
  // OK on the second V box does nothing.
  w.Focus("txtTV", 2);
  ButtonAktion(e.app);
  EXPECT_EQ(Focused(), "Dreiecks-Liste:txtTV(2)");
}

TEST_F(EditWindows, TheGroupListOpensWithOkAndTakesTheHighlightedGroup) {
  Strip(1);
  frmDreiecke& w = Triangles();
  w.Focus("txtGruppName");
  ButtonAktion(e.app);
  ASSERT_TRUE(w.GroupList()->isVisible());
  EXPECT_EQ(w.GroupList()->count(), 3);
  EXPECT_EQ(Focused(), "Dreiecks-Liste:List1(0)");
  Pad(18000);  // from "Wand" to "Wald"
  ButtonAktion(e.app);
  EXPECT_FALSE(w.GroupList()->isVisible());
  EXPECT_EQ(e.app.picture.triangles[1].group, 2);
  // While the list is open the buttons refuse.
  w.Focus("txtGruppName");
  ButtonAktion(e.app);
  w.Press("cmdUmdrehen");
  EXPECT_EQ(Focused(), "Dreiecks-Liste:List1(0)");
  // Cancelling closes the list's turn and returns the focus to the box it was opened from.
  ButtonVerwerfen(e.app);
  EXPECT_EQ(Focused(), "Dreiecks-Liste:txtGruppName(0)");
}

TEST_F(EditWindows, OverviewTicksSurviveARefreshUntilTheCountChangesAndClosingCompacts) {
  Strip(2);
  frmDreiecke& tri = Triangles();
  tri.Focus("cmdDÜbersicht");
  ButtonAktion(e.app);
  auto& ov = e.Get<frmDUebersicht>("Alle Dreiecke");
  ASSERT_TRUE(ov.isVisible());
  EXPECT_EQ(ov.Title()->text(), QString::fromUtf8("Alle Dreiecke (4) - Übersicht"));
  ov.Press("cmdDInfo", 0);  // x Alle
  // The first element belongs to no triangle; ticks 1 to 4 stand for the four triangles.
  EXPECT_EQ(ov.Ticks(), (TriangleTicks{0, 1, 1, 1, 1}));
  ov.Beschriften();
  EXPECT_EQ(ov.Ticks(), (TriangleTicks{0, 1, 1, 1, 1}));
  // Row 2 counts from 0 and is triangle 3, the first one of group 2.
  EXPECT_EQ(ov.List()->model()->data(ov.List()->model()->index(2, 2)).toString(), "Wald");
  ov.Press("cmdDInfo", 2);  // every ticked triangle marked deleted
  for (std::int32_t t = 1; t <= 4; ++t) EXPECT_TRUE(IsSet(e.app.picture.triangles[static_cast<std::size_t>(t)].deleted));
  // A second press takes the marks away again. The final count depends on it: only triangle 1 may
  // still be marked when the window closes.
  ov.Press("cmdDInfo", 2);
  ov.Press("cmdDInfo", 0);  // untick all
  ov.List()->setCurrentIndex(ov.List()->model()->index(0, 0));
  ov.Invoke("ToggleCheck");
  ov.Press("cmdDInfo", 2);  // only triangle 1
  // Taken out behind the window's back, leaving three triangles. One more goes at closing, which
  // gives the two expected below.
  e.app.picture.triangles.pop_back();
  ov.Beschriften();
  EXPECT_EQ(ov.Ticks(), (TriangleTicks{0, 0, 0, 0})) << "the count changed";
  ov.Close();
  EXPECT_EQ(e.app.picture.triangleCount(), 2) << "the deleted triangle is gone";
}

TEST_F(EditWindows, TheVertexListHoldsTheTickedVerticesAtThePointerAndRefusesToClose) {
  Strip(1);
  e.registry->Open("Vertex-Liste");
  auto& list = e.Get<frmVertizen>("Vertex-Liste");
  list.Beschriften();
  // Two groups with three vertices each; the groups share none.
  EXPECT_EQ(list.State().listedCount(), 6);
  EXPECT_EQ(list.Title()->text(), "Vertexliste - Alle anzeigen (6)");
  list.Press("cmdAuswahl", 3);  // x Alle
  // The pointer position at the moment of holding is the reference, so the later move to x = 1
  // shifts the vertices by exactly one.
  e.app.pointer.position = {0, 0, 10};
  list.Press("cmdAuswahl", 2);
  ASSERT_TRUE(IsSet(e.app.cursor.verticesHeld));
  EXPECT_EQ(list.Button(2)->text(), "Loslassen");
  EXPECT_FALSE(list.List()->isEnabled());
  list.Close();
  EXPECT_TRUE(list.IsLoaded());
  EXPECT_EQ(list.Info()->text(), "Erst die Vertizen loslassen bitte!");
  // The pointer moves one unit in x: every ticked vertex moves with it.
  e.app.pointer.position = {1, 0, 10};
  AuswahlAktualisieren(e.app);
  EXPECT_DOUBLE_EQ(e.app.picture.vertices[1].data.x, 1);
  list.Press("cmdAuswahl", 2);
  EXPECT_FALSE(IsSet(e.app.cursor.verticesHeld));
  EXPECT_EQ(list.Button(2)->text(), "Festhalten");
}

TEST_F(EditWindows, CalculatorBoxesTakeTypedValues) {
  Strip(1);
  e.registry->Open("Vertex-Liste");
  auto& list = e.Get<frmVertizen>("Vertex-Liste");
  // Nothing is ticked yet, so the calculator stays away and the list explains why.
  list.Press("cmdAuswahl", 4);
  EXPECT_EQ(list.Info()->text(),
            QString::fromUtf8("Es ist nicht angekreuzt für welche Vertizen berechnet werden soll"));
  list.Press("cmdAuswahl", 3);
  list.Press("cmdAuswahl", 4);
  auto& calc = e.Get<frmRechner>("Rechner");
  ASSERT_TRUE(calc.isVisible());
  // Angles are brought into one turn and stored 180 higher: 450 becomes 90 at bar 270, and -190
  // becomes 170 at bar 350. Factors count in hundredths, so 2 is 200, and 0.005 ends at the
  // neutral 100. Shifts count in hundredths around 12800, so 1.5 gives 12950, while 200 ends at
  // the neutral 12800.
  const struct {
    int box;
    const char* typed;
    int bar;
    const char* shown;
  } cases[] = {{0, "450°", 270, "90°"},      {1, "-190", 350, "170°"},
               {3, "0.005", 100, "*1"},      {4, "*2", 200, "* 2"},
               {6, "+1.5", 12950, "+1,5"},   {7, "200", 12800, "+0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit* box = calc.Box(c.box);
    // Boxes come in threes of the same control name, so box 7 is index 1 of its three.
    calc.Focus(calc.Box(c.box)->objectName().toStdString(), c.box % 3);
    box->setText(QString::fromUtf8(c.typed));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(calc.Bar(c.box)->value(), c.bar);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
  }
}

TEST_F(EditWindows, TheTexelEditorOpensOnlyWithAPadAndStepsTheCorner) {
  Strip(1);
  frmDreiecke& w = Triangles();
  w.Press("cmdTexel", 1);
  EXPECT_EQ(e.app.statusText, "Das ist nur mit Gamepad möglich");
  // The window may not exist at all yet, hence the test for null before asking it.
  EXPECT_FALSE(e.registry->Find("Texel") && e.registry->Find("Texel")->IsVisible());
  e.app.shell.gamepadActive = kSet;
  w.Press("cmdTexel", 1);
  auto& texel = e.Get<frmTexel>("Texel");
  ASSERT_TRUE(texel.isVisible());
  EXPECT_EQ(e.app.activeWindow, "Texel");
  const std::int32_t v = e.app.picture.triangles[1].corners[0];
  EXPECT_EQ(texel.Caption()->text(), QString("Texel bearbeiten: Vertex %1").arg(v));
  // No preview: the placeholder square moves, one pixel of it per press.
  const double step = 1.0 / texel.Placeholder()->width();
  Pad(9000);
  EXPECT_DOUBLE_EQ(e.app.picture.vertices[static_cast<std::size_t>(v)].data.tu, step);
  Pad(4500);  // diagonals do nothing
  EXPECT_DOUBLE_EQ(e.app.picture.vertices[static_cast<std::size_t>(v)].data.tu, step);
  // Other windows refuse the focus meanwhile.
  w.Focus("cmdUmdrehen");
  EXPECT_EQ(e.app.activeWindow, "Texel");
  ButtonAktion(e.app);
  EXPECT_FALSE(texel.IsLoaded());
  EXPECT_EQ(Focused(), "Dreiecks-Liste:cmdTexel(1)");
  // A click on a "Texel bearbeiten" button while the editor is open closes it.
  w.Press("cmdTexel", 2);
  ASSERT_EQ(e.app.activeWindow, "Texel");
  w.Press("cmdTexel", 2);
  EXPECT_FALSE(texel.IsLoaded());
  EXPECT_EQ(Focused(), "Dreiecks-Liste:cmdTexel(2)");
}

TEST_F(EditWindows, TheTexelEditorClosesItselfForUngroupedTriangles) {
  Strip(1);
  // Set before the list opens, so the triangle is already ungrouped when its texel button is
  // pressed.
  e.app.picture.triangles[1].group = 0;
  e.app.shell.gamepadActive = kSet;
  frmDreiecke& w = Triangles();
  w.Beschriften();
  w.Press("cmdTexel", 2);
  EXPECT_EQ(e.app.statusText, "Ungruppierte Dreiecke können keine Textur darstellen");
  auto& texel = e.Get<frmTexel>("Texel");
  EXPECT_TRUE(texel.Timer3().isActive());
  // The timer fires only while events are processed, so the test has to run the event loop instead
  // of sleeping.
  QTest::qWait(900);
  EXPECT_FALSE(texel.IsLoaded());
}

}  // namespace
}  // namespace kel::test

namespace kel::test {
namespace {

TEST_F(EditWindows, ButtonTenCyclesTheTrianglesOfTheChosenVertexAndSplitsWithButtonSeven) {
  Strip(3);
  // Vertex 3 of the strip, (1 0 10), is a corner of triangles 1 and 2 of group 1.
  e.app.cursor.currentVertex = 3;
  e.Hold(5);
  ButtonDreiecke(e.app);
  frmDreiecke& w = e.Get<frmDreiecke>("Dreiecks-Liste");
  EXPECT_EQ(w.shownTriangle(), 1);
  // The focus follows the corner that holds the vertex: it is the third corner of triangle 1 and
  // the first of triangle 2.
  EXPECT_EQ(Focused(), "Dreiecks-Liste:cmdGeheZu(3)");
  ButtonDreiecke(e.app);
  EXPECT_EQ(w.shownTriangle(), 2);
  EXPECT_EQ(Focused(), "Dreiecks-Liste:cmdGeheZu(1)");
  ButtonDreiecke(e.app);
  EXPECT_EQ(w.shownTriangle(), 1) << "after the last comes the first again";
  e.Hold(5, false);
  // In the view with button 7 the shown triangle is split at the pointer.
  e.main->FocusView();
  // This point lies inside triangle 1, whose corners are (0 0 10), (0 0 11) and (1 0 10).
  // Splitting adds three triangles to the six and only marks the old one as deleted, so the count
  // is 9.
  e.app.pointer.position = {0.25, 0, 10.25};
  e.Hold(7);
  ButtonDreiecke(e.app);
  e.Hold(7, false);
  EXPECT_EQ(e.app.picture.triangleCount(), 9);
  EXPECT_TRUE(IsSet(e.app.picture.triangles[1].deleted));
  EXPECT_EQ(w.shownTriangle(), 1) << "the list keeps showing the split triangle";
}

TEST_F(EditWindows, SelectingTheCornersShowsThemInTheVertexListsSelectionView) {
  Strip(1);
  frmDreiecke& w = Triangles();
  w.Press("cmdAuswählen");
  auto& list = e.Get<frmVertizen>("Vertex-Liste");
  ASSERT_TRUE(list.isVisible());
  EXPECT_EQ(list.Query("WelcheAnsicht"), 1);
  EXPECT_EQ(list.State().rows, (std::vector<std::int32_t>{1, 2, 3}));
  // A listed vertex goes to the new triangle's next free corner.
  list.Invoke("SelectRow", 2);
  list.Press("cmdAuswahl", 1);
  EXPECT_EQ(e.app.newTriangle.slotPosition[0], (Vec3d{0, 0, 11}));
  EXPECT_EQ(e.app.activeWindow, "Neues Dreieck");
}

}  // namespace
}  // namespace kel::test

namespace kel::test {
namespace {

TEST_F(EditWindows, ASingleListedVertexIsHighlightedAndBecomesTheChosenOne) {
  Strip(1);
  // Exactly one selected vertex, so the selection view has a single row and needs no click to
  // choose it.
  e.app.picture.vertices[2].selected = kSet;
  e.registry->Open("Vertex-Liste");
  auto& list = e.Get<frmVertizen>("Vertex-Liste");
  list.Press("cmdAuswahl", 6);  // the selection view
  EXPECT_EQ(list.Title()->text(), QString::fromUtf8("Vertexliste - Ausgewählte anzeigen (1)"));
  EXPECT_EQ(list.gewaehlterVIndex(), 2);
  EXPECT_EQ(e.app.cursor.currentVertex, 2);
  // Only the beginning is compared; with one triangle in each group, vertex 2 has a single user.
  EXPECT_NE(list.Info()->text().indexOf("Vertex 2 ist benutzt in 1 Dreiecken:"), -1);
  // The all view keeps the same vertex highlighted over a refresh with the same count.
  list.Press("cmdAuswahl", 6);
  list.Invoke("SelectRow", 4);
  list.Beschriften();
  EXPECT_EQ(list.gewaehlterVIndex(), 4);
}

}  // namespace
}  // namespace kel::test
