/*
 * Runs the help window, in which a tree of topics drives a read-only text pane. BuildTree stores a
 * number and a key in each item, and TreeView1_NodeClick reads them back to choose between the pad
 * window, a built-in text and a file from the cache. Form_Resize constrains the window and fits
 * the controls to its height. The event filter sends Escape to the button and notes the current
 * node at each mouse press in the tree, which lets a repeated click be told from a new choice.
 */
#include "frmBeschreibung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>
#include <map>

#include "HelpWidgets.h"
#include "frmGamePad.h"
#include "help/HelpGeometry.h"
#include "help/HelpTopics.h"

namespace kel::help {

namespace {

// The caption's product name and the topic are kept apart by a wide gap of blanks, which puts
// the topic at the right end of the title bar.
const QString kGap(128, QLatin1Char(' '));
// Used both to place the button and to lay out the resized window, so the two agree.
constexpr int kButtonHeight = 375;

constexpr int kNodeRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

QString Caption(const QString& topic) {
  return QStringLiteral("Kelvari") + kGap + topic;
}

}  // namespace

// The cache path is made from the member, as the parameter has already been moved from. This needs
// programFolder_ to be declared before cache_ in the class.
frmBeschreibung::frmBeschreibung(std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)),
      cache_(programFolder_ / "Reserven", Topics().size()) {
  setObjectName(QStringLiteral("frmBeschreibung"));
  beep_ = [] { QApplication::beep(); };
  end_ = [] { QApplication::closeAllWindows(); };

  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  Place(TreeView1, 0, 0, 4035, 5955);
  Command1 = new QPushButton(QStringLiteral("Beenden"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Place(Command1, 0, 5940, 4035, kButtonHeight);
  Text1 = new QTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setAcceptRichText(false);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setFont(Arial(9));
  QPalette p = Text1->palette();
  p.setColor(QPalette::Base, QColor(48, 76, 76));
  p.setColor(QPalette::Text, QColor(224, 224, 224));
  Text1->setPalette(p);
  Place(Text1, 4020, 0, 10035, 6315);
  resize(Twips(14055), Twips(6750));

  // The window sees the keys before its controls: Escape anywhere goes to "Beenden".
  for (QWidget* w : {static_cast<QWidget*>(TreeView1), static_cast<QWidget*>(Command1),
                     static_cast<QWidget*>(Text1)}) {
    w->installEventFilter(this);
  }
  Text1->viewport()->installEventFilter(this);
  // Mouse events of a scroll area arrive at its viewport, so without this filter pressedOn_ would
  // not be set.
  TreeView1->viewport()->installEventFilter(this);

  // A node is chosen when the selection moves to it (a click or an arrow key) and when a node
  // that is already chosen is clicked again.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* now, QTreeWidgetItem*) {
            if (now) TreeView1_NodeClick(now);
          });
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) {
    // If A is current and B is clicked, the press records A, the selection change shows B, and
    // this test fails, so B is not shown twice. A second click on B records B and passes.
    if (node == pressedOn_) TreeView1_NodeClick(node);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

frmBeschreibung::~frmBeschreibung() {
  CloseGamePad();
}

void frmBeschreibung::Start() {
  ShowText(QStringLiteral("Kelvari\n\nWähle in der Strukturansicht links ein Thema oder blättere "
                          "mit Pfeiltasten rauf/runter"),
           Qt::AlignHCenter);
  setWindowTitle(QStringLiteral("Kelvari -") + kGap + QStringLiteral("Wilkommen"));
  show();
  BuildTree();
  TreeView1->setFocus();
}

void frmBeschreibung::BuildTree() {
  // Clearing and filling the tree must not reach TreeView1_NodeClick, which would replace the
  // welcome text.
  const QSignalBlocker quiet(TreeView1);
  TreeView1->clear();
  std::map<std::string_view, QTreeWidgetItem*> byKey;
  int node = 0;
  for (const Topic& t : Topics()) {
    // Numbers start at 1; TreeView1_NodeClick subtracts 1 to get the index into Topics().
    ++node;
    const QString caption = QString::fromUtf8(t.caption.data(), qsizetype(t.caption.size()));
    // A parent has to come before its children in Topics(), and at() throws when the parent's key
    // is not yet in the map.
    auto* item = t.parent.empty() ? new QTreeWidgetItem(TreeView1, QStringList{caption})
                                  : new QTreeWidgetItem(byKey.at(t.parent), QStringList{caption});
    item->setData(0, kNodeRole, node);
    item->setData(0, kKeyRole, QString::fromLatin1(t.key.data(), qsizetype(t.key.size())));
    byKey[t.key] = item;
  }
  // Expand after all children are in, so that an open node shows its children.
  node = 0;
  for (const Topic& t : Topics()) {
    ++node;
    if (t.open) byKey.at(t.key)->setExpanded(true);
  }
  TreeView1->setCurrentItem(nullptr);
}

void frmBeschreibung::ShowText(const QString& text, Qt::Alignment alignment) {
  Text1->setPlainText(text);
  // The alignment applies to the whole document and is set on each call, so a centred text does
  // not affect the one after it.
  QTextOption option = Text1->document()->defaultTextOption();
  option.setAlignment(alignment);
  Text1->document()->setDefaultTextOption(option);
}

// Keys with special handling return before the cache is asked. The node must carry the data set by
// BuildTree: a missing number would read as 0 and give an index far out of range.
void frmBeschreibung::TreeView1_NodeClick(QTreeWidgetItem* node) {
  const int number = node->data(0, kNodeRole).toInt();
  const std::string key = node->data(0, kKeyRole).toString().toStdString();
  const Topic& topic = Topics()[static_cast<std::size_t>(number - 1)];
  const QString caption = QString::fromUtf8(topic.caption.data(), qsizetype(topic.caption.size()));
  auto builtin = [](std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
  };

  // The pad opens in its own window, so text and title stay those of the topic shown before.
  if (key == "GPFenster") {
    ShowGamePad();
    return;
  }
  if (key == "Button11" || key == "Button12") {
    ShowText(builtin(key == "Button11" ? kButton11Text : kButton12Text), Qt::AlignLeft);
    setWindowTitle(Caption(caption));
    return;
  }
  if (key == "Fenster") {
    ShowText(QStringLiteral("\n") + builtin(kWindowsText), Qt::AlignHCenter);
    setWindowTitle(Caption(caption));
    return;
  }
  const std::string* text = cache_.Text(number, key);
  // A null pointer means that no text could be had. The title and the pane then both report the
  // error, and the tree stays usable for another choice.
  if (!text) {
    beep_();
    setWindowTitle(Caption(QStringLiteral("Fehler:")));
    ShowText(QStringLiteral("\nDatei nicht gefunden"), Qt::AlignHCenter);
    return;
  }
  ShowText(Shown(*text), Qt::AlignLeft);
  setWindowTitle(Caption(caption));
  TreeView1->scrollToItem(node);
}

void frmBeschreibung::Command1_Click() {
  end_();
}

void frmBeschreibung::ShowGamePad() {
  if (!gamePad_) {
    gamePad_ = new frmGamePad(this);
    // Closing the pad deletes it, and the QPointer then becomes null by itself. The next call
    // therefore creates a new pad, while an open one is only brought to the front.
    gamePad_->setAttribute(Qt::WA_DeleteOnClose);
  }
  gamePad_->show();
  gamePad_->raise();
}

void frmBeschreibung::CloseGamePad() {
  if (gamePad_) gamePad_->close();
}

void frmBeschreibung::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmBeschreibung::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A minimise may come without a resize event, so the pad is closed from here as well as from
  // Form_Resize.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) CloseGamePad();
}

void frmBeschreibung::Form_Resize() {
  if (isMinimized()) {
    CloseGamePad();
    return;
  }
  // setGeometry below can call this method again before it returns. The inner call stops here and
  // the outer one goes on to the layout.
  if (resizing_) return;
  const QScreen* s = screen();
  const QSize screenSize = s ? s->geometry().size() : QSize(1024, 768);
  const QRect g = geometry();
  const TwipRect now{ToTwips(g.x()), ToTwips(g.y()), ToTwips(g.width()), ToTwips(g.height())};
  const TwipRect want =
      ConstrainHelpWindow(now, ToTwips(screenSize.width()), ToTwips(screenSize.height()));
  // Both rectangles are in twips made from the same pixels, so a window within its limits compares
  // equal and is not moved.
  if (!(want == now)) {
    // Changing the geometry from here sends a resize of its own; that one finds nothing to do.
    resizing_ = true;
    setGeometry(Twips(want.left), Twips(want.top), Twips(want.width), Twips(want.height));
    resizing_ = false;
  }
  // The height is read only now, so that it includes any correction made above. Widths and the
  // pane's left edge stay as the constructor placed them.
  const HelpLayout l = LayOutHelpWindow(ToTwips(height()), kButtonHeight);
  TreeView1->setGeometry(0, 0, TreeView1->width(), Twips(l.treeHeight));
  Text1->setGeometry(Text1->x(), 0, Text1->width(), Twips(l.textHeight));
  Command1->move(0, Twips(l.buttonTop));
}

bool frmBeschreibung::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Escape only moves the focus and does not press the button. Returning true keeps the key from
    // the control that had the focus.
    Command1->setFocus();
    return true;
  }
  if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
    // The filter runs before the tree handles the press, so this is still the node from before the
    // click.
    pressedOn_ = TreeView1->currentItem();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kel::help
