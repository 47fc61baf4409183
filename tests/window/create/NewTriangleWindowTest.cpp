/*
 * Drives the new-triangle window as a user would: positions come from the 3D pointer or the
 * keyboard, buttons and scroll bars choose what is built, and the direction pad moves the focus.
 * Positions pass through Send into the three corner slots in e.app.newTriangle, and a button then
 * turns them into triangles in e.app.picture. Results are read from the status text, the
 * coordinate boxes, the focus index and the picture. Markers at the corners follow only at the
 * timer tick, so tests call Timer1Tick before looking at them.
 */
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "AppCursor.h"
#include "CreateFixture.h"
#include "CreateWidgets.h"
#include "ShapeIcons.h"
#include "frmNDOptionen.h"
#include "frmNeuesDreieck.h"
#include "frmZeichen.h"
#include "render/DrawSink.h"

#include <limits>
#include <utility>

namespace kel::test {
namespace {

struct NewTriangleWindow : CreateWindows {
  frmNeuesDreieck& Window() { return Open<frmNeuesDreieck>("Neues Dreieck"); }
  // Puts the 3D pointer at a position and enters it as the next corner. The assertion also passes
  // for positions the window refuses, such as the third equal one in Refusals, so a test has to
  // read the status text or the boxes to learn the outcome.
  void Send(frmNeuesDreieck& w, double x, double y, double z) {
    PointerAt(x, y, z);
    ASSERT_TRUE(w.Invoke("EckeEinsetzen"));
  }
  // Slots count from 1 here, but from 0 in slotFilled and slotPosition: Box(w, 2, 0) shows the x
  // of slotPosition[1].
  QString Box(frmNeuesDreieck& w, int slot, int axis) { return w.Coordinate(slot, axis)->text(); }
};

TEST_F(NewTriangleWindow, ControlsCarryTheirNamesAndTexts) {
  frmNeuesDreieck& w = Window();
  const char* captions[6] = {"OK, Nächstes", "OK, Öffnen", "Erst Wenden", "Dreieck", "Optionen",
                             "Weg damit"};
  // The six buttons share one object name and are told apart only by their index, which is also
  // what Press takes as its second argument.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(w.Button(k)->text(), QString::fromUtf8(captions[k]));
    EXPECT_EQ(w.Button(k)->objectName(), "cmdNeuDreieck");
  }
  EXPECT_EQ(w.TxtGruppe()->text(), "ungruppiert");
  EXPECT_EQ(w.VScroll2()->maximum(), 6);
  EXPECT_EQ(w.Coordinate(2, 1)->objectName(), "txtYPos");
  EXPECT_EQ(w.Label1()->text(), "Ecke 1\nEcke 2\nEcke 3");
  EXPECT_EQ(w.width(), ToolWindow::TwipsToPixels(13500));
}

// A stored place that would put the window off this screen (a damaged settings file, a wider
// screen) gives way to the default place.
TEST_F(NewTriangleWindow, AStoredPlaceOffTheScreenIsNotUsed) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int screenH = ToolWindow::PixelsToTwips(screen.height());
  // Adding a width or height to a value this close to the int limit would overflow, so a place
  // like this also tests the arithmetic of the screen check.
  const int big = std::numeric_limits<int>::max();
  for (const auto& [left, top] : {std::pair{30000, screenH / 2}, std::pair{0, big},
                                  std::pair{big, screenH / 2}, std::pair{0, big - 10}}) {
    // The record has to be filled before the window opens, as the place is taken from it then.
    // Stored places are in twips, widget positions in pixels.
    WindowRecord& r = e.app.commands.Record("Neues Dreieck");
    r.left = left;
    r.top = top;
    frmNeuesDreieck& w = Window();
    EXPECT_LT(w.x(), screen.width()) << left << " " << top;
    EXPECT_LE(w.y() + w.height(), screen.height()) << left << " " << top;
    EXPECT_GE(w.y(), 0) << left << " " << top;
    // Closing makes the next round open the window anew and read the changed record.
    w.Close();
  }
}

TEST_F(NewTriangleWindow, ThreePointerPositionsMakeATriangle) {
  frmNeuesDreieck& w = Window();
  Send(w, 0, 0, 0);
  EXPECT_EQ(e.app.statusText, "Ecke 1 eingesetzt");
  Send(w, 1, 0, 0);
  EXPECT_EQ(e.app.statusText, "Ecke 2 eingesetzt");
  Send(w, 0, 0, 1.5);
  EXPECT_EQ(e.app.statusText, "Ecke 3 eingesetzt");
  EXPECT_EQ(Box(w, 3, 2), "1.5000");
  EXPECT_EQ(Box(w, 2, 0), "1.0000");
  EXPECT_EQ(e.app.activeWindow, "Neues Dreieck");
  // Focus index 0 is the group box, 1 the coordinates and 2 to 7 the six buttons, so button k has
  // index k + 2.
  EXPECT_EQ(w.FocusIndex(), 2) << "OK, Nächstes has the focus";
  w.Timer1Tick();
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(w.ShapeEcke(i)->isVisible());

  w.Press("cmdNeuDreieck", 0);
  EXPECT_EQ(e.app.statusText, "Dreieck 1 erstellt");
  EXPECT_EQ(e.app.picture.triangleCount(), 1);
  EXPECT_EQ(e.app.picture.vertexCount(), 3);
  EXPECT_TRUE(IsSet(e.app.unsavedChanges));
  // Creating the triangle empties the slots and returns the focus to the coordinates, ready for
  // the next one.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Box(w, i, 0), "");
  EXPECT_EQ(w.FocusIndex(), 1);
  w.Timer1Tick();
  EXPECT_FALSE(w.ShapeEcke(1)->isVisible());
}

TEST_F(NewTriangleWindow, CornerEntryShowsTheShapeAsTheApplicationsCursor) {
  const QImage main = AppCursor::MainPicture().toImage();
  // Pixmaps have no comparison of their own, so both sides are compared as images. The lambda must
  // not run without an override cursor, which the assertion below makes sure of.
  auto shown = [] { return QGuiApplication::overrideCursor()->pixmap().toImage(); };
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the main window's picture";
  EXPECT_EQ(shown(), main);
  frmNeuesDreieck& w = Window();
  w.SetValue("VScroll2", 0, kShapeSphere);
  Send(w, 0, 0, 0);
  ASSERT_TRUE(IsSet(e.app.newTriangle.cornersActive));
  EXPECT_EQ(shown(), ShapeIcon(kShapeSphere, 32).toImage());
  // A long operation shows the wait cursor above it and gives it back.
  AppCursor::SetBusy(true);
  // The wait cursor is a standard shape without a pixmap, so its shape is checked instead of its
  // picture.
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  AppCursor::SetBusy(false);
  EXPECT_EQ(shown(), ShapeIcon(kShapeSphere, 32).toImage());
  w.Close();
  EXPECT_EQ(shown(), main);
}

TEST_F(NewTriangleWindow, ClosingRemembersThePlaceOnlyBesideANormalMainWindow) {
  for (bool maximised : {false, true}) {
    SCOPED_TRACE(maximised);
    WindowRecord& r = e.app.commands.Record("Neues Dreieck");
    // A value unlike the one the window is moved to, so that the maximised round can tell an
    // untouched record from a rewritten one.
    r.left = r.top = 4500;
    frmNeuesDreieck& w = Window();
    e.main->setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    // Lets the change of the main window's state arrive before the tool window is closed.
    QCoreApplication::processEvents();
    // The values must survive the way to whole pixels and back unchanged, because the record is
    // compared exactly.
    w.move(ToolWindow::TwipsToPixels(1200), ToolWindow::TwipsToPixels(9000));
    w.Close();
    EXPECT_EQ(r.left, maximised ? 4500 : 1200);
    EXPECT_EQ(r.top, maximised ? 4500 : 9000);
  }
}

TEST_F(NewTriangleWindow, Refusals) {
  frmNeuesDreieck& w = Window();
  // A single triangle needs all three corners.
  Send(w, 0, 0, 0);
  // The reporter's counter runs on through the whole test, so a beep is recognised by a rise over
  // the value taken just before.
  const int beeps = e.reporter.beeps;
  w.Press("cmdNeuDreieck", 0);
  EXPECT_EQ(e.app.statusText,
            "Um ein Dreieck zu erstellen werden Koordinaten für alle 3 Ecken benötigt");
  EXPECT_GT(e.reporter.beeps, beeps);
  // The same position a second time is accepted, a third time refused.
  Send(w, 0, 0, 0);
  EXPECT_EQ(e.app.statusText, "Ecke 2 eingesetzt");
  Send(w, 0, 0, 0);
  EXPECT_EQ(e.app.statusText, "Position bereits zweimal vorhanden!");
  EXPECT_EQ(Box(w, 3, 0), "");
  // Flipping is for single triangles only.
  w.SetValue("VScroll2", 0, kShapeSphere);
  w.Press("cmdNeuDreieck", 2);
  EXPECT_EQ(e.app.statusText, "Hier lassen sich nur einzelne Dreiecke wenden");
  // Holding vertices with the pointer blocks every command but "Weg damit".
  e.app.cursor.verticesHeld = kSet;
  w.Press("cmdNeuDreieck", 0);
  EXPECT_EQ(e.app.statusText, "Unmöglich solange der Zeiger noch Teile des Bildes festhält");
  // None of the refused commands may have left anything in the picture.
  EXPECT_EQ(e.app.picture.triangleCount(), 0);
}

TEST_F(NewTriangleWindow, FlipTwiceRestoresTheWinding) {
  frmNeuesDreieck& w = Window();
  Send(w, 0, 0, 0);
  Send(w, 1, 0, 0);
  const int beeps = e.reporter.beeps;
  // Flipping needs all three corners; with two it only beeps and leaves the slots alone, as the
  // later checks rely on.
  w.Press("cmdNeuDreieck", 2);
  EXPECT_GT(e.reporter.beeps, beeps) << "two slots only";
  Send(w, 0, 0, 1);
  w.Press("cmdNeuDreieck", 2);
  // Flipping exchanges corners 2 and 3: corner 2 goes from (1, 0, 0) to (0, 0, 1) and corner 3 the
  // other way. A second flip exchanges them back.
  EXPECT_EQ(Box(w, 2, 2), "1.0000");
  EXPECT_EQ(Box(w, 3, 0), "1.0000");
  w.Press("cmdNeuDreieck", 2);
  EXPECT_EQ(Box(w, 2, 0), "1.0000");
  EXPECT_EQ(Box(w, 3, 2), "1.0000");
}

TEST_F(NewTriangleWindow, DiscardStepsBackAndThenCloses) {
  frmNeuesDreieck& w = Window();
  Send(w, 0, 0, 0);
  Send(w, 1, 0, 0);
  ASSERT_TRUE(w.Invoke("EckeVerwerfen"));
  EXPECT_EQ(e.app.statusText, "Ecke 2 verworfen");
  EXPECT_EQ(Box(w, 2, 0), "");
  // Fills the panel by hand as the preview would, so that discarding slot 1 has something to
  // clear.
  e.main->SetPanel(2, QString::fromUtf8("Länge: 1.0000"));
  w.Invoke("EckeVerwerfen");
  EXPECT_EQ(e.app.statusText, "Ecke 1 verworfen");
  EXPECT_EQ(e.main->Panel(2), "") << "the preview's panel is cleared with slot 1";
  EXPECT_FALSE(IsSet(e.app.newTriangle.cornersActive));
  // With no slot left to empty, the same command closes the window and hands over to the picture.
  w.Invoke("EckeVerwerfen");
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

TEST_F(NewTriangleWindow, ARunningCutSendsTheFocusToTheStorageWindow) {
  frmNeuesDreieck& w = Window();
  e.app.cutBox.active = kSet;
  // Taking the focus while a cut is running makes the window hide itself instead.
  w.Focus("txtXPos", 1);
  EXPECT_FALSE(w.isVisible());
  // The result tells whether the focus was sent elsewhere: true during a cut, false once it has
  // ended.
  EXPECT_EQ(w.Invoke("AblageOderTexelZeigen"), true);
  e.app.cutBox.active = kClear;
  EXPECT_EQ(w.Invoke("AblageOderTexelZeigen"), false);
}

TEST_F(NewTriangleWindow, ReopeningShowsEmptyBoxes) {
  frmNeuesDreieck& w = Window();
  Send(w, 2, 0, 0);
  w.Close();
  Window();
  // The reference from the first opening is used again, so the reopened window has to be the same
  // object.
  EXPECT_EQ(Box(w, 1, 0), "");
  EXPECT_FALSE(IsSet(e.app.newTriangle.slotFilled[0]));
  // Closing clears only the mark that a slot is filled. Whoever reads slotPosition must check
  // slotFilled first, or gets the coordinates of an earlier triangle.
  EXPECT_EQ(e.app.newTriangle.slotPosition[0].x, 2) << "the position stays";
}

TEST_F(NewTriangleWindow, TypedCoordinatesChangeOnlyFilledSlots) {
  frmNeuesDreieck& w = Window();
  Send(w, 0, 0, 0);
  QLineEdit* y1 = w.Coordinate(1, 1);
  y1->setText("2.5");
  w.Focus("txtYPos", 1);
  // The Return key is sent straight to the box, because setText alone does not enter the value.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(y1, &enter);
  // Each slot keeps its position twice, in double precision for the model and in single precision
  // for drawing; typing has to change both.
  EXPECT_DOUBLE_EQ(e.app.newTriangle.slotPosition[0].y, 2.5);
  EXPECT_FLOAT_EQ(e.app.newTriangle.slotRender[0].y, 2.5f);
  EXPECT_EQ(y1->text(), "2.5000");

  // Words the number conversion would read as infinite or not-a-number are no numbers.
  for (const char* text : {"abc", "inf", "-inf", "nan"}) {
    y1->setText(text);
    QCoreApplication::sendEvent(y1, &enter);
    // A rejected text empties the box, but the slot keeps its last good value of 2.5.
    EXPECT_EQ(y1->text(), "") << text;
    EXPECT_DOUBLE_EQ(e.app.newTriangle.slotPosition[0].y, 2.5) << text;
  }

  QLineEdit* x2 = w.Coordinate(2, 0);
  x2->setText("7");
  QCoreApplication::sendEvent(x2, &enter);
  EXPECT_EQ(x2->text(), "") << "an empty slot cannot be filled by typing";
  EXPECT_FALSE(IsSet(e.app.newTriangle.slotFilled[1]));
}

// A vertex at the origin shared by three triangles whose other corners are free: three
// candidates, three proposals, cycled with button 7 held.
TEST_F(NewTriangleWindow, FillProposalsAndTheirCycling) {
  // The three triangles share only this position. The corners that turn up in the proposals have x
  // = 1, x = 0 and x = -3, so the x boxes alone tell them apart.
  const Vec3d p{0, 0, 0};
  Triangle(e.app, p, {1, 0, 0}, {1, 0, 1});
  Triangle(e.app, p, {0, 0, 2}, {-1, 0, 2});
  Triangle(e.app, p, {-3, 0, 0}, {-3, 0, -1});
  frmNeuesDreieck& w = Window();
  // The button must be down before the corner is entered; otherwise no proposal is made.
  e.Hold(7);
  Send(w, 0, 0, 0);
  // The text counts the proposals besides the one shown: 3 - 1 = 2.
  EXPECT_EQ(e.app.statusText, "Ausfüllen? (ich hab' 2 weitere Vorschläge)");
  EXPECT_EQ(e.app.newTriangle.proposalCount, 3);
  EXPECT_EQ(Box(w, 2, 0), "1.0000");
  EXPECT_EQ(Box(w, 3, 2), "2.0000");
  // Three candidates give three pairs. The first entry showed x = 1 with 0; each further one moves
  // on to 1 with -3, 0 with -3, 1 with 0, and the fourth begins again at 1 with -3.
  const char* expected[4][2] = {{"1.0000", "-3.0000"}, {"0.0000", "-3.0000"}, {"1.0000", "0.0000"},
                                {"1.0000", "-3.0000"}};
  for (const auto& pair : expected) {
    Send(w, 0, 0, 0);
    EXPECT_EQ(e.app.statusText, "Ist das besser so?");
    EXPECT_EQ(Box(w, 2, 0), pair[0]);
    EXPECT_EQ(Box(w, 3, 0), pair[1]);
  }
  // A command while button 7 is held is refused.
  w.Press("cmdNeuDreieck", 0);
  // rfind with position 0 finds the text only at the very start, so this checks how the message
  // begins.
  EXPECT_EQ(e.app.statusText.rfind("Das war sicher nicht Eure Absicht Meister", 0), 0u);
  e.Hold(7, false);
  w.Press("cmdNeuDreieck", 0);
  // Three triangles from the set-up and the accepted proposal.
  EXPECT_EQ(e.app.picture.triangleCount(), 4);
}

TEST_F(NewTriangleWindow, ShapeChoiceSetsCaptionLabelsAndCorners) {
  frmNeuesDreieck& w = Window();
  struct Row {
    int shape;
    const char* caption;
    const char* label1;
    bool corners, fields, belt;
  };
  const Row rows[] = {{kShapePolygon, "Vieleck", "Mitte\nRadius\nTiefe", true, false, false},
                      {kShapeSphere, "Kugel", "Mitte\nRadius", true, false, true},
                      {kShapeGrid, "Gitter", "Ecke 1\nEcke 2\nEcke 3", false, true, false},
                      {kShapeGlyph, "Zeichen", "Ecke 1\nTiefe", true, false, false}};
  for (const Row& r : rows) {
    w.SetValue("VScroll2", 0, r.shape);
    EXPECT_EQ(e.app.newTriangle.shape, r.shape);
    EXPECT_EQ(w.Button(3)->text(), r.caption);
    EXPECT_EQ(w.Label1()->text(), r.label1);
    // isVisibleTo asks whether the label would show if the window did, so the result does not
    // depend on the window being on screen.
    EXPECT_EQ(w.LabelByName("lblnEcken")->isVisibleTo(&w), r.corners) << r.caption;
    EXPECT_EQ(w.LabelByName("lblFelder")->isVisibleTo(&w), r.fields) << r.caption;
    EXPECT_EQ(w.LabelByName("lblGürtel")->isVisibleTo(&w), r.belt) << r.caption;
  }
  EXPECT_EQ(w.LabelByName("lblnEcken")->text(), "???") << "no glyph taken yet";
  w.SetValue("VScroll2", 0, kShapeSphere);
  EXPECT_EQ(e.app.newTriangle.cornerCount, 5);
  EXPECT_EQ(w.LabelByName("lblnEcken")->text(), "5");
  // A glyph without a character asks for one in the glyph window.
  w.SetValue("VScroll2", 0, kShapeGlyph);
  Send(w, 0, 0, 0);
  EXPECT_EQ(e.app.statusText, "Bitte erst ein Zeichen auswählen");
  EXPECT_EQ(e.app.activeWindow, "Zeichen");
}

TEST_F(NewTriangleWindow, LabelsOverTheArrowsStepAndWrap) {
  frmNeuesDreieck& w = Window();
  // Only labels made as ClickLabel have onClick, so the cast holds just for these two names.
  // Calling onClick directly skips the mouse events.
  auto* up = static_cast<ClickLabel*>(w.LabelByName("lblObereTextur"));
  auto* down = static_cast<ClickLabel*>(w.LabelByName("lblSeitenTextur"));
  up->onClick();
  EXPECT_EQ(e.app.newTriangle.shape, kShapeGlyph) << "below the first shape comes the last";
  down->onClick();
  EXPECT_EQ(e.app.newTriangle.shape, kShapeTriangle);
  down->onClick();
  EXPECT_EQ(e.app.newTriangle.shape, kShapePolygon);
  EXPECT_EQ(e.app.activeWindow, "Neues Dreieck");
  EXPECT_EQ(w.FocusIndex(), 6) << "Optionen gets the focus";
}

TEST_F(NewTriangleWindow, GroupByScrollBarAndByTypedPrefix) {
  std::string a = "Dach", b = "Wand", c = "Wandputz";
  AddGroup(e.app, a);
  AddGroup(e.app, b);
  AddGroup(e.app, c);
  frmNeuesDreieck& w = Window();
  // Group 0 and the three added ones give the range 0 to 3.
  EXPECT_EQ(w.VScroll1()->maximum(), 3);
  w.VScroll1()->setValue(1);
  EXPECT_EQ(e.app.newTriangle.targetGroup, 1);
  EXPECT_EQ(w.TxtGruppe()->text(), "Dach");
  w.Focus("txtGruppe");
  w.TxtGruppe()->setText("wand");
  // The name is looked up when a key is released, so the event is sent after each setText.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, "d");
  QCoreApplication::sendEvent(w.TxtGruppe(), &release);
  // "wand" equals "Wand" apart from case, but it also begins "Wandputz". An ambiguous prefix
  // leaves the target group as it was.
  EXPECT_EQ(e.app.newTriangle.targetGroup, 1) << "two groups start with it";
  w.TxtGruppe()->setText("wandp");
  QCoreApplication::sendEvent(w.TxtGruppe(), &release);
  EXPECT_EQ(e.app.newTriangle.targetGroup, 3);
  EXPECT_EQ(w.TxtGruppe()->text(), "Wandputz");
  // The completed name is selected, so that the next typed character replaces it.
  EXPECT_EQ(w.TxtGruppe()->selectedText(), "Wandputz");
  // A target group beyond the last group falls back to group 0 at the next refresh.
  e.app.newTriangle.targetGroup = 9;
  w.Beschriften();
  EXPECT_EQ(e.app.newTriangle.targetGroup, 0);
  EXPECT_EQ(w.TxtGruppe()->text(), "ungruppiert");
}

TEST_F(NewTriangleWindow, DirectionPad) {
  frmNeuesDreieck& w = Window();
  w.Focus("txtXPos", 1);
  struct Step {
    int hat;
    int focus;
  };
  // Right through the buttons and round to the group box, left back.
  const Step steps[] = {{9000, 2}, {9000, 3}, {9000, 4}, {9000, 5}, {9000, 6},
                        {9000, 7}, {9000, 0}, {27000, 7}, {27000, 6}};
  for (const Step& s : steps) {
    e.Hat(s.hat);
    w.BewegeFokus();
    EXPECT_EQ(w.FocusIndex(), s.focus) << "hat " << s.hat;
  }
  // Down on "Optionen" steps the shape, up on the coordinates leaves for the 3D view.
  e.Hat(18000);
  w.BewegeFokus();
  EXPECT_EQ(e.app.newTriangle.shape, kShapePolygon);
  // Four steps left lead from "Optionen" at 6 over 5, 4 and 3 to the first button at 2; the fifth
  // reaches the coordinates at 1, the place from which up leaves the window.
  e.Hat(27000);
  w.BewegeFokus();
  e.Hat(27000);
  w.BewegeFokus();
  e.Hat(27000);
  w.BewegeFokus();
  e.Hat(27000);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 2);
  e.Hat(27000);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 1);
  e.Hat(0);
  w.BewegeFokus();
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

TEST_F(NewTriangleWindow, OptionsButtonOpensTheOptionsOrTheGlyphWindow) {
  frmNeuesDreieck& w = Window();
  w.Press("cmdNeuDreieck", 4);
  EXPECT_EQ(e.app.activeWindow, "ND-Optionen");
  // Index -1 is the "Weg damit" button of the options window.
  EXPECT_EQ(e.Get<frmNDOptionen>("ND-Optionen").FocusIndex(), -1);
  w.SetValue("VScroll2", 0, kShapeGlyph);
  w.Press("cmdNeuDreieck", 4);
  EXPECT_EQ(e.app.activeWindow, "Zeichen");
  // Closing the strip closes the options window with it.
  e.registry->Open("ND-Optionen");
  w.Press("cmdNeuDreieck", 5);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_FALSE(e.Get<frmNDOptionen>("ND-Optionen").IsLoaded());
  // Closing also resets the shape, which was the glyph until now.
  EXPECT_EQ(e.app.newTriangle.shape, kShapeTriangle);
}

// Swallows every drawing call, so that the shape preview can run without a graphics device and
// only its effect on the status panel remains.
class NoDrawing : public DrawSink {
 public:
  void BeginScene(std::uint32_t) override {}
  void SetCamera(const Matrix4&, const Matrix4&, const Light&) override {}
  void SetWorld(const Matrix4&) override {}
  void SetMaterial(const Material&) override {}
  void SetTexture(const std::shared_ptr<TextureHandle>&) override {}
  void Draw(RenderList&, Primitive) override {}
  void DrawMeshSubset(int, int) override {}
  void DrawText(const std::string&, const ScreenRect&, std::uint32_t) override {}
};

// The preview's measure reaches the main window's second panel in the frames where it changed;
// in the others the panel keeps what it shows.
TEST_F(NewTriangleWindow, PreviewMeasuresGoToTheSecondStatusPanel) {
  frmNeuesDreieck& w = Window();
  // The preview is a callable that has to be set once the window is open; calling an empty one
  // would fail.
  ASSERT_TRUE(e.app.scene.drawShapePreview);
  NoDrawing sink;
  Send(w, 0, 0, 0);
  // From corner 1 at the origin to (3, 4, 0) the length is the root of 9 + 16, which is 5.
  PointerAt(3, 4, 0);
  e.app.scene.drawShapePreview(e.app, sink);
  EXPECT_EQ(e.main->Panel(2), QString::fromUtf8("Länge: 5.0000"));
  // A foreign text shows whether the second draw, with the same measure, writes to the panel
  // again.
  e.main->SetPanel(2, "anders");
  e.app.scene.drawShapePreview(e.app, sink);
  EXPECT_EQ(e.main->Panel(2), "anders");
}

TEST_F(NewTriangleWindow, TooManyGridFieldsOpenTheOptionsAtTheLargerCount) {
  frmNeuesDreieck& w = Window();
  // Stepped down to the grid as the arrows do: the ring before it leaves a corner count.
  w.SetValue("VScroll2", 0, kShapeRing);
  w.SetValue("VScroll2", 0, kShapeGrid);
  Send(w, 0, 0, 0);
  Send(w, 1, 0, 0);
  Send(w, 0, 0, 1);
  // 64 * 30 = 1920 fields of two triangles each make 3840; with the 30000 in the picture that is
  // 33840, over the limit of 32700.
  e.app.newTriangle.optionValue[kOptFieldsAcross] = 64;
  e.app.newTriangle.optionValue[kOptFieldsDown] = 30;
  // Entry 0 of the list is not a triangle, so the size is one more than the count.
  e.app.picture.triangles.resize(30001);  // 30000 triangles: 3840 more are too many
  w.Press("cmdNeuDreieck", 3);
  EXPECT_EQ(e.app.statusText,
            "Zu viele Felder! Alle Dreiecke im Bild zusammen mit den Neuen wären mehr als 32700");
  EXPECT_EQ(e.app.activeWindow, "ND-Optionen");
  // 64 is more than 30, so the focus goes to the row for the fields across.
  EXPECT_EQ(e.Get<frmNDOptionen>("ND-Optionen").FocusIndex(), kOptFieldsAcross);
  EXPECT_EQ(e.app.picture.triangleCount(), 30000);
}

TEST_F(NewTriangleWindow, ASphereIsBuiltFromCentreAndRadius) {
  frmNeuesDreieck& w = Window();
  w.SetValue("VScroll2", 0, kShapeSphere);
  Send(w, 0, 0, 0);
  EXPECT_EQ(e.app.statusText, "Mitte festgelegt");
  // The second position gives the radius by its distance from the centre, here 1.
  Send(w, 1, 0, 0);
  EXPECT_EQ(e.app.statusText, "Radius festgelegt");
  EXPECT_EQ(w.FocusIndex(), 5) << "the shape button";
  // A sphere uses only two slots, so a third position is turned away and the first two stay valid
  // for the build.
  Send(w, 0, 1, 0);
  EXPECT_EQ(e.app.statusText, "Für Kugeln brauch ich nur Mitte und Radius...");
  w.Press("cmdNeuDreieck", 3);
  EXPECT_GT(e.app.picture.triangleCount(), 0);
  EXPECT_TRUE(IsSet(e.app.view.windowActive));
  EXPECT_FALSE(IsSet(e.app.newTriangle.cornersActive));
  EXPECT_EQ(w.FocusIndex(), 1);
}

}  // namespace
}  // namespace kel::test
