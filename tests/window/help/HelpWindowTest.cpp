/*
 * Drives a real help window with clicks and keys and checks its title, text, alignment and focus,
 * along with the counts of beeps and file reads. SetUp starts the window over an empty topic
 * folder. WriteTopic then puts files there and Choose clicks a node, which shows a file, a
 * built-in text or the failure page. Files may be written after the start because a topic is read
 * when it is chosen, not before. The last two tests follow the separate pad window that one of the
 * nodes opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "HelpWidgets.h"
#include "TempFolder.h"
#include "frmBeschreibung.h"
#include "frmGamePad.h"
#include "help/HelpTopics.h"

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in the
// namespace Qt was built with, if there is one. It makes failed comparisons show the text itself.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kel::help {
namespace {

// Stands between the program's name and the topic in the window title. Titles are compared whole,
// so the number of spaces matters.
const QString kGap(128, QLatin1Char(' '));

// A help window over a temporary program folder; beeps and the end are counted.
class HelpWindowTest : public ::testing::Test {
 protected:
  // The folder is made first, since WriteTopic opens files in it but does not create it. Both
  // hooks are set before Start, so that a beep during the start would be counted too.
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "Reserven");
    window = std::make_unique<frmBeschreibung>(folder.path());
    window->SetBeepHook([this] { ++beeps; });
    window->SetEndHook([this] { ++ended; });
    window->Start();
  }
  // Binary mode keeps the bytes as given. In text mode a platform may turn a line feed into two
  // bytes, which would spoil the tests on line ends and file length.
  void WriteTopic(const std::string& key, const std::string& bytes) {
    std::ofstream(folder.path() / "Reserven" / (key + ".txt"), std::ios::binary) << bytes;
  }
  // The caption must match in full, including the two spaces after a button's number, and must
  // occur once in the whole tree. With no match, value(0) yields a null pointer.
  QTreeWidgetItem* Node(const QString& caption) {
    const auto found = tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << caption.toStdString();
    return found.value(0);
  }
  // Chooses a node as a click on it does.
  void Choose(const QString& caption) {
    QTreeWidgetItem* node = Node(caption);
    // The click needs a point inside the viewport. Scrolling also opens closed parents, and the
    // rectangle is taken afterwards because it changes with the scroll position.
    tree()->scrollToItem(node);
    const QRect r = tree()->visualItemRect(node);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, r.center());
  }
  QTreeWidget* tree() { return window->tree(); }
  QTextEdit* text() { return window->findChild<QTextEdit*>(QStringLiteral("Text1")); }
  // Reads the default of the whole document, not the format of the paragraph at the cursor.
  Qt::Alignment alignment() { return text()->document()->defaultTextOption().alignment(); }

  // Declared before window, so that it is destroyed after it and the folder outlives the window
  // that uses it.
  test::TempFolder folder;
  std::unique_ptr<frmBeschreibung> window;
  int beeps = 0;
  int ended = 0;
};

TEST_F(HelpWindowTest, StartShowsTheTreeInOrderWithItsOpenNodes) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvari -") + kGap + "Wilkommen");
  EXPECT_TRUE(text()->toPlainText().startsWith(QStringLiteral("Kelvari\n\nWähle")));
  EXPECT_EQ(alignment(), Qt::AlignHCenter);
  EXPECT_EQ(window->focusWidget(), tree());

  // Walking the tree depth first meets the nodes in the order they were added.
  std::vector<QTreeWidgetItem*> order;
  // A node is stored before its children, so the index in order is the node's place from top to
  // bottom with everything unfolded. The lambda calls itself, which is why it is held in a
  // std::function.
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
    order.push_back(item);
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < tree()->topLevelItemCount(); ++i) walk(tree()->topLevelItem(i));
  // This stops the test on a wrong count, because the fixed indexes up to 51 below would otherwise
  // reach past the end.
  ASSERT_EQ(order.size(), 52u);
  QStringList open;
  for (QTreeWidgetItem* item : order) {
    if (item->isExpanded()) open << item->text(0);
  }
  EXPECT_EQ(order[9]->text(0), QStringLiteral("1  Auswahl-Button"));
  EXPECT_EQ(order[9]->parent()->text(0), QStringLiteral("Die Buttons"));
  EXPECT_EQ(order[9]->parent()->parent()->text(0), QStringLiteral("4. Das GamePad"));
  EXPECT_EQ(order[42]->text(0), QStringLiteral("Gruppen-Übersicht-Fenster"));
  EXPECT_EQ(order[51]->text(0), QStringLiteral("7. Kleingedrucktes"));
  // The open nodes were gathered in tree order, so this list checks their order as well as their
  // names.
  EXPECT_EQ(open,
            (QStringList{"4. Das GamePad", "Die Buttons", "5. Geometrie", "Vx3-Bild-Eigenschaften",
                         "6. Die Fenster", "Menu-Fenster", "Neues Dreieck-Fenster",
                         "Gruppen-Fenster", "Dreiecks-Liste-Fenster", "Vertex-Liste-Fenster"}));
  EXPECT_EQ(tree()->topLevelItemCount(), 7);
}

TEST_F(HelpWindowTest, ATopicFileIsReadOnceAndShownAsItsBytesSay) {
  // "Kästchen" in Windows-1252, two lines.
  WriteTopic("Fokus", "Der K\xe4stchen-Fokus\r\nzweite Zeile");
  Choose("Der Fokus");
  // The single byte E4 has to come out as one letter, and the carriage return and line feed as one
  // line break.
  EXPECT_EQ(text()->toPlainText(), QStringLiteral("Der Kästchen-Fokus\nzweite Zeile"));
  EXPECT_EQ(alignment(), Qt::AlignLeft);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvari") + kGap + "Der Fokus");

  // The file changes after its first reading, yet the old text must come back, which shows that it
  // comes from the cache. The failed attempt at the joystick topic counts as a read too, which
  // makes two for four further or first choices of the two topics.
  WriteTopic("Fokus", "geändert");
  Choose("Die Joysticks");  // no file: the failure
  Choose("Der Fokus");
  EXPECT_EQ(text()->toPlainText(), QStringLiteral("Der Kästchen-Fokus\nzweite Zeile"));
  Choose("Der Fokus");                        // a click on the chosen node chooses it again
  EXPECT_EQ(window->cache().fileReads(), 2);  // Fokus once, Joysticks once
  EXPECT_EQ(beeps, 1);
}

TEST_F(HelpWindowTest, AMissingOrTooShortFileFailsAndIsTriedAgain) {
  // One byte still counts as a failure, while the two bytes of "ok" written after the loop are
  // accepted, so the limit lies between them.
  const struct {
    const char* name;
    const char* bytes;  // null: no file
  } cases[] = {{"missing", nullptr}, {"empty", ""}, {"one byte", "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case wrote. If there is no file, remove just returns false.
    std::filesystem::remove(folder.path() / "Reserven" / "Button1.txt");
    if (c.bytes) WriteTopic("Button1", c.bytes);
    // The counter runs on through the whole test, so each case starts it again to expect exactly
    // two beeps.
    beeps = 0;
    Choose("5  Kamera-Button");  // moves away first, so that the next click is a new choice
    Choose("1  Auswahl-Button");
    EXPECT_EQ(beeps, 2);  // Button5 has no file either
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvari") + kGap + "Fehler:");
    EXPECT_EQ(text()->toPlainText(), QStringLiteral("\nDatei nicht gefunden"));
    EXPECT_EQ(alignment(), Qt::AlignHCenter);
  }
  // The same topic has failed three times by now. That it loads at once shows that failures are
  // not kept in the cache as successes are.
  WriteTopic("Button1", "ok");
  Choose("1  Auswahl-Button");
  EXPECT_EQ(text()->toPlainText(), QStringLiteral("ok"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvari") + kGap + "1  Auswahl-Button");
}

TEST_F(HelpWindowTest, BuiltInTopicsNeedNoFile) {
  const struct {
    const char* caption;
    QString text;
    Qt::Alignment alignment;
  } cases[] = {
      {"6. Die Fenster", "\nBitte einen der Unterpunkte auswählen", Qt::AlignHCenter},
      {"11  Zoom-In-Button",
       "Den linken Joystick niederdrücken um die Kamera ganz nah an den Zeiger zu setzen",
       Qt::AlignLeft},
      {"12  Zoom-Out-Button",
       "Den rechten Joystick niederdrücken um die Kamera weit weg vom Zeiger zu setzen",
       Qt::AlignLeft},
  };
  // Nothing was written to the topic folder, so these texts can only come from the program itself.
  // The zero beeps and zero reads after the loop confirm that no file was even tried.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Choose(QString::fromUtf8(c.caption));
    EXPECT_EQ(text()->toPlainText(), c.text);
    EXPECT_EQ(alignment(), c.alignment);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvari") + kGap + c.caption);
  }
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(window->cache().fileReads(), 0);
}

TEST_F(HelpWindowTest, ResizingKeepsTheWidthAndAMinimumHeight) {
  // Both sizes are out of bounds here: the width goes back to 14175 and the height of 2000 is
  // raised to 3000. The second resize asks for 4000, above the minimum, and keeps it while the
  // width is still forced back.
  window->resize(Twips(9000), Twips(2000));
  QApplication::processEvents();
  EXPECT_EQ(window->width(), Twips(14175));
  EXPECT_EQ(window->height(), Twips(3000));
  auto* button = window->findChild<QPushButton*>(QStringLiteral("Command1"));
  // The button takes a strip of 375 twips below the tree, leaving 3000 - 375 = 2625 for the tree,
  // while the text beside them uses the full height.
  EXPECT_EQ(tree()->height(), Twips(3000) - Twips(375));
  EXPECT_EQ(button->y(), tree()->height());
  EXPECT_EQ(text()->height(), window->height());

  window->resize(Twips(20000), Twips(4000));
  QApplication::processEvents();
  EXPECT_EQ(window->width(), Twips(14175));
  EXPECT_EQ(window->height(), Twips(4000));
}

TEST_F(HelpWindowTest, EscapeGoesToBeendenWhichEnds) {
  auto* button = window->findChild<QPushButton*>(QStringLiteral("Command1"));
  // Escape only moves the focus to the button. The end hook must stay silent until the button is
  // really pressed.
  QTest::keyClick(tree(), Qt::Key_Escape);
  EXPECT_EQ(window->focusWidget(), button);
  EXPECT_EQ(ended, 0);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
}

TEST_F(HelpWindowTest, ThePadWindowExplainsTheClickedButton) {
  WriteTopic("GamePad", "Das GamePad");
  Choose("4. Das GamePad");
  // This node opens a second window and leaves the help window on the topic chosen before it,
  // which is why that topic was given a file and shown first.
  Choose("Schnell-Übersicht");
  frmGamePad* pad = window->gamePad();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->windowTitle(), QStringLiteral("Gamepad-Belegung - Schnell-Übersicht"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvari") + kGap + "4. Das GamePad");
  EXPECT_EQ(text()->toPlainText(), QStringLiteral("Das GamePad"));

  auto* what = pad->findChild<QLabel*>(QStringLiteral("lblWas"));
  EXPECT_TRUE(what->text().startsWith(QStringLiteral("Ohne Gamepad gehts nicht!\nDie Joysticks")));
  auto label = [&](const QString& name) { return pad->findChild<QLabel*>(name); };
  EXPECT_EQ(label("Label1(4)")->toolTip(), QStringLiteral("Kamera/Fokus"));
  EXPECT_EQ(label("Label1(12)")->toolTip(), QStringLiteral("Menu-Steuerung"));
  EXPECT_EQ(label("Label1(0)")->cursor().shape(), Qt::WhatsThisCursor);

  // Only the beginning and the end of each explanation are compared, which catches a wrong button
  // and a text cut short without repeating it all here.
  const struct {
    const char* label;
    const char* starts;
    const char* ends;
  } cases[] = {
      // "+" pieces join within a line
      {"Label1(1)", "Button 2: OK\nDieser Button",
       "vollzogen Falls es irgendwo rot blinkt dann "
       "passiert bei Druck auf diesen Button immer "
       "das was auf dem rot blinkenden Objekt steht"},
      {"Label1(2)", "Button 3: Vertex-Zugriff\n",
       "halten um die  Ausschneidebox oder den "
       "eingesetzten Ausschnitt festzuhalten oder "
       "loszulassen"},
      {"Label1(4)", "Button 5: Kamera/Fokus\n", "wenn man dabei diesen Button hält\n"},
      {"Label1(11)", "Button 12/Rechter Joystick: Zoom-Out/BLAUE ACHSE\n",
       "(Button 12) wird die Kamera ganz weg vom Zeiger gesetzt"},
      {"Label1(12)", "Steuerkreuz: FUNKTIONEN, MENUPUNKTE UND EINSTELLUNGEN WÄHLEN\n",
       "Button 7 hält. Dazu muss sich der Fokus allerdings im 3D-Bild befinden!\nZusätzlich "
       "Button 8 halten um die Steuerkreuz-Bremse auszuschalten"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QTest::mouseClick(label(QString::fromLatin1(c.label)), Qt::LeftButton);
    EXPECT_TRUE(what->text().startsWith(QString::fromUtf8(c.starts))) << what->text().toStdString();
    EXPECT_TRUE(what->text().endsWith(QString::fromUtf8(c.ends))) << what->text().toStdString();
  }
  const QString before = what->text();
  // This label has no explanation of its own, so a click on it must leave the last one standing.
  QTest::mouseClick(label("Label2"), Qt::LeftButton);
  EXPECT_EQ(what->text(), before);

  // The drawing: a button's black circle on the window's colour.
  const QImage drawn = pad->grab().toImage();
  // The sample points are given in twips like the layout: 5580 + 60 = 5640 across and 1260 + 277 =
  // 1537 down for the circle, and a second point that shows the bare background.
  EXPECT_EQ(drawn.pixelColor(Twips(5580 + 60), Twips(1260 + 277)), QColor(Qt::black));
  EXPECT_EQ(drawn.pixelColor(Twips(3300), Twips(2900)), QColor(64, 92, 92));

  // The search starts at the pad window because the help window has a button with the same object
  // name, and that one would call the end hook.
  QTest::mouseClick(pad->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(window->gamePad(), nullptr);  // closed and gone
  EXPECT_EQ(window->focusWidget(), tree());
}

TEST_F(HelpWindowTest, MinimisingClosesThePadWindow) {
  Choose("Schnell-Übersicht");
  ASSERT_NE(window->gamePad(), nullptr);
  window->showMinimized();
  QApplication::processEvents();
  // Pending deletions are delivered by their event type, since processEvents can leave them queued
  // when no event loop is running.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->gamePad(), nullptr);
}

}  // namespace
}  // namespace kel::help
