/*
 * Builds the tutorial window in one of two configurations and moves through its pages. The
 * constructor picks a Layout, installs the default hooks and creates the controls, but loads no
 * page. The topic and paging handlers only change currentPage_ and then call ShowPage, which hides
 * the title labels and has LoadPage bring in picture and text. When LoadPage returns false, Fail
 * reports the missing data and ends the program through the hooks.
 */
#include "Form1.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "HelpWidgets.h"
#include "help/TopicTexts.h"

namespace kel::help {

namespace {

// Where the two configurations differ (twips).
struct Layout {
  const char* caption;
  int height;
  int textTop;
  const char* intro;  // the text before the first page
  int pagingTop;      // "Zurück" and "Weiter"
  int endLeft, endTop, endWidth, endHeight;
};

// The constructor takes entry 0 for Tutorial::One and entry 1 otherwise. In entry 0 "Ende" shares
// the row of the topic buttons: the sixth one ends at 1200 * 5 + 1215 = 7215, just left of 7260.
// In entry 1 it has a row of its own at 8460, below the paging buttons, which end at 8040 + 375 =
// 8415.
constexpr Layout kLayouts[] = {
    {"Kelvari - Tutorial ", 8970, 6360,
     "Kelvari-Quick-Tutorial\nKlicke oben auf ein Thema oder unten auf \"Weiter\"\n", 8580, 7260,
     5880, 2415, 435},
    {"Kelvari - Tutorial 2", 8850, 5820, "Kelvari-Quick-Tutorial 2\nKlicke auf \"Weiter\"\n", 8040,
     0, 8460, 9675, 375},
};

constexpr int kWidth = 9690;
constexpr int kPictureWidth = 9675;
constexpr int kPictureHeight = 5775;
constexpr int kStretchedHeight = 5575;

constexpr const char* kTopics[kTopicButtons] = {"Dreieck", "Gitter", "Vieleck",
                                                "Ring",    "Stern",  "Texel"};

}  // namespace

Form1::Form1(std::filesystem::path programFolder, Tutorial tutorial, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)),
      tutorial_(tutorial),
      currentPage_(TitlePage(tutorial)) {
  const Layout& l = kLayouts[tutorial == Tutorial::One ? 0 : 1];
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(l.caption));
  setFixedSize(Twips(kWidth), Twips(l.height));
  // exec() blocks until the box is closed, so with this default hook Fail beeps and ends only
  // after the user has answered.
  box_ = [this](const Box& b) {
    QMessageBox m(QMessageBox::Critical, b.title, b.text, QMessageBox::Ok, this);
    m.exec();
  };
  beep_ = [] { QApplication::beep(); };
  end_ = [this](int code) {
    close();
    QCoreApplication::exit(code);
  };

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFrameShape(QFrame::Box);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The picture label has to be created before the title labels: Qt stacks later siblings on top,
  // and the titles lie over the picture area.
  Place(Image1, 0, 0, kPictureWidth, kPictureHeight);

  auto title = [this](const char* name, const QString& text, int top, int height, QFont font) {
    auto* t = new QLabel(text, this);
    t->setObjectName(QString::fromLatin1(name));
    t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    t->setWordWrap(true);
    t->setFont(font);
    Place(t, 60, top, 9555, height);
    return t;
  };
  Label1 = title("Label1", QStringLiteral("Willkommen bei"), 1320, 600, Arial(24));
  Label2 = title("Label2", QStringLiteral("Kelvari"), 1980, 1800, Arial(72, true));
  Label3 = title("Label3", QStringLiteral("ein kinderleicht zu bedienendes DirectX-Malprogramm"),
                 3900, 1200, Arial(24));

  const QFont bold = Arial(9.75, true);
  // In the other configuration Command1 stays empty, so code that uses it must not count on any
  // entries.
  if (tutorial == Tutorial::One) {
    for (int i = 0; i < kTopicButtons; ++i) {
      auto* b = new QPushButton(QString::fromLatin1(kTopics[i]), this);
      b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
      // Buttons are 1215 wide but only 1200 apart, so neighbours overlap by 15 twips, one pixel at
      // 96 dpi, and their edges share a line.
      Place(b, 1200 * i, 5880, 1215, 435);
      connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
      Command1.push_back(b);
    }
  }

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setFont(Arial(9.75));
  Text1->setPlainText(QString::fromUtf8(l.intro));
  Place(Text1, 0, l.textTop, kPictureWidth, 2175);

  const char* paging[2] = {"Weiter", "Zurück"};
  const int left[2] = {4860, 0};
  // The index is what Command2_Click branches on, so the order of both arrays matters: 0 is
  // "Weiter" on the right, 1 is "Zurück" on the left.
  for (int i = 0; i < 2; ++i) {
    Command2[i] = new QPushButton(QString::fromUtf8(paging[i]), this);
    Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
    Command2[i]->setFont(bold);
    Place(Command2[i], left[i], l.pagingTop, 4815, 375);
    connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  }
  Command3 = new QPushButton(QStringLiteral("Ende"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setFont(bold);
  Place(Command3, l.endLeft, l.endTop, l.endWidth, l.endHeight);
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void Form1::Command1_Click(int topic) {
  currentPage_ = TopicPage(topic);
  ShowPage();
}

void Form1::Command2_Click(int index) {
  currentPage_ =
      index == 0 ? NextPage(tutorial_, currentPage_) : PreviousPage(tutorial_, currentPage_);
  ShowPage();
}

void Form1::Command3_Click() {
  end_(0);
}

void Form1::ShowPage() {
  // The title screen does not come back once a page was shown.
  for (QLabel* t : {Label1, Label2, Label3}) t->hide();
  const TutorialPage page = PageOf(tutorial_, currentPage_);
  // A page without a caption keeps the title of the page shown before it.
  if (!page.caption.empty()) setWindowTitle(QString::fromStdString(page.caption));
  if (!LoadPage(page)) Fail();
}

// Returns false when the picture cannot be loaded or the text file is missing or unreadable. The
// picture is set before the text is looked at, so a failure in the text part leaves the new
// picture beside the old text.
bool Form1::LoadPage(const TutorialPage& page) {
  const std::filesystem::path folder = programFolder_ / "Daten";
  QPixmap picture;
  if (!picture.load(QString::fromStdString((folder / (page.baseName + ".jpg")).string()))) {
    return false;
  }
  if (page.stretched) {
    Image1->setScaledContents(true);
    // At 96 dpi the window is 646 pixels wide, so a stretched picture gets 646 - 8 = 638 by 372
    // pixels, whatever its own size.
    Image1->setGeometry(0, 0, width() - Twips(120), Twips(kStretchedHeight));
  } else {
    // The border lies round the picture, which keeps its own size.
    const int frame = Image1->frameWidth();
    // Scaling must be switched off again, because an earlier stretched page may have left it on.
    // With a frame of 1, a picture 400 pixels wide gets a label 402 wide.
    Image1->setScaledContents(false);
    Image1->setGeometry(0, 0, picture.width() + 2 * frame, picture.height() + 2 * frame);
  }
  Image1->setPixmap(picture);

  const std::filesystem::path textPath = folder / (page.baseName + ".txt");
  std::error_code ec;
  // The overload with an error code makes a failed lookup count as a missing file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(textPath, ec)) return false;
  if (std::filesystem::file_size(textPath, ec) == 0 && !ec) return true;  // the text stays
  const auto text = ReadTextFile(textPath, 0);
  if (!text) return false;
  Text1->setPlainText(Shown(*text));
  return true;
}

// With a replaced end hook this returns normally, and currentPage_ still names the page that
// failed.
void Form1::Fail() {
  box_({QStringLiteral("Fehler!"), QStringLiteral("Da fehlen Daten!")});
  beep_();
  end_(1);
}

}  // namespace kel::help
