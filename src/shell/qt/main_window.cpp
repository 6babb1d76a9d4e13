#include "shell/qt/main_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/favourites_page_view.h"
#include "satellites/qt/satellite_page_view.h"
#include "shell/qt/logo_band.h"
#include "transponders/qt/transponder_page_view.h"
#include "ui/qt/control_rendering.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

// The pictures live in a static library; its resources have to be pulled in by name.
static void LoadResources() {
  Q_INIT_RESOURCE(resources);
}

MainWindow::MainWindow(Platform& platform, FileSystem& files, const SystemPath& currentDirectory,
                       QWidget* parent)
    : QWidget(parent), form_(platform, files, currentDirectory) {
  LoadResources();
  setWindowTitle(kApplicationTitle);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenuBar();
  layout->setMenuBar(menuBar_);
  BuildBands(*layout);
  BuildFileGroup(*layout);
  BuildPages(*layout);
  BuildStatusBar(*layout);
  BuildShortcuts();
  // The file group first, then the page tabs; each page chains its own controls behind them.
  ChainTabOrder({path_, open_, save_, help_, pages_->tabBar()});
  // The size the window has always had is where it starts and the least it can be.
  setMinimumSize(kWidth, kHeight + menuBar_->sizeHint().height());
  resize(minimumSize());
  setAcceptDrops(true);
  RenderAll();
}

MainWindow::~MainWindow() {
  // The views read the form's controls up to their last repaint, so they go before the form.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void MainWindow::BuildMenuBar() {
  menuBar_ = new QMenuBar(this);
  MainMenu& menu = form_.Menu;
  const auto handled = [this](void (TForm1::*handler)()) {
    return [this, handler] { Handle([this, handler] { (form_.*handler)(); }); };
  };
  AddMenu(UiText("&File"), {{&menu.Open, handled(&TForm1::OpenClick)},
                            {&menu.Save, handled(&TForm1::SaveClick)},
                            {nullptr, {}},
                            {&menu.ExportList, handled(&TForm1::ExportClick)},
                            {&menu.PrintList, handled(&TForm1::PrintClick)},
                            {nullptr, {}},
                            {&menu.ApplyReference, handled(&TForm1::ApplyReferenceClick)},
                            {&menu.CompareWithFile, handled(&TForm1::CompareClick)},
                            {nullptr, {}},
                            {&menu.Quit, [this] { close(); }}});
  const auto moved = [this](BlockMove move) {
    return [this, move] { Handle([this, move] { form_.MoveSelectionClick(move); }); };
  };
  AddMenu(UiText("&Edit"), {{&menu.Undo, handled(&TForm1::UndoClick)},
                            {&menu.Redo, handled(&TForm1::RedoClick)},
                            {nullptr, {}},
                            {&menu.Find, [this] { FindOnPage(); }},
                            {nullptr, {}},
                            {&menu.MoveUp, moved(BlockMove::Up)},
                            {&menu.MoveDown, moved(BlockMove::Down)},
                            {&menu.MovePageUp, moved(BlockMove::PageUp)},
                            {&menu.MovePageDown, moved(BlockMove::PageDown)},
                            {&menu.MoveToTop, moved(BlockMove::ToTop)},
                            {&menu.MoveToBottom, moved(BlockMove::ToBottom)},
                            {&menu.MoveToRow, handled(&TForm1::MoveToRowClick)},
                            {&menu.SortSelection, handled(&TForm1::SortSelectionClick)}});
  // Alt+T is Add Transponder's and Alt+O Open's: the Tools menu is opened with Alt+L.
  AddMenu(UiText("Too&ls"), {{&menu.FindDuplicates, handled(&TForm1::FindDuplicatesClick)},
                             {&menu.CheckList, handled(&TForm1::CheckListClick)}});
  // Alt+H is the Help button's.
  AddMenu(UiText("Hel&p"), {{&menu.UserGuide, [this] { OpenUserGuide(); }},
                            {&menu.About, handled(&TForm1::AboutClick)}});
}

QMenu* MainWindow::AddMenu(const QString& title,
                           std::vector<std::pair<MenuItem*, std::function<void()>>> items) {
  QMenu* menu = menuBar_->addMenu(title);
  for (auto& [item, run] : items) {
    if (item == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(UiText(item->caption));
    action->setShortcut(QKeySequence(ToQString(item->shortcut)));
    connect(action, &QAction::triggered, this, std::move(run));
    actions_.emplace_back(item, action);
  }
  return menu;
}

QAction* MainWindow::action(const MenuItem& item) const {
  for (const auto& [shown, action] : actions_) {
    if (shown == &item) return action;
  }
  return nullptr;
}

void MainWindow::RenderMenu() {
  for (const auto& [item, action] : actions_) action->setEnabled(item->enabled);
}

void MainWindow::BuildBands(QVBoxLayout& layout) {
  auto* caption = new QLabel(ToQString(kApplicationTitle), this);
  caption->setFixedHeight(48);
  caption->setObjectName("captionBand");
  caption->setStyleSheet(
      "#captionBand { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f4f7f, "
      "stop:1 #1b2f4f); color: white; font-size: 15px; font-weight: bold; padding-left: 12px; }");
  layout.addWidget(caption);
  auto* logo = new LogoBand(this);
  logo->setFixedHeight(48);
  layout.addWidget(logo);
  connect(logo, &LogoBand::clicked, this,
          [this] { Handle([this] { form_.suiImagePanel1Click(); }); });
}

void MainWindow::BuildFileGroup(QVBoxLayout& layout) {
  auto* group = new QGroupBox(this);
  group->setFixedHeight(50);
  path_ = new QLineEdit(group);
  path_->setReadOnly(true);
  path_->setFixedWidth(425);
  path_->setAccessibleName(UiText("Path"));
  open_ = new QPushButton(group);
  save_ = new QPushButton(group);
  help_ = new QPushButton(group);
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(8, 4, 8, 4);
  row->addWidget(path_);
  row->addStretch(1);
  for (QPushButton* button : {open_, save_, help_}) {
    button->setFixedSize(80, 40);
    row->addWidget(button);
  }
  connect(open_, &QPushButton::clicked, this, [this] { Handle([this] { form_.OpenClick(); }); });
  connect(save_, &QPushButton::clicked, this, [this] { Handle([this] { form_.SaveClick(); }); });
  connect(help_, &QPushButton::clicked, this,
          [this] { Handle([this] { form_.SpeedButton9Click(); }); });
  layout.addWidget(group);
}

void MainWindow::BuildPages(QVBoxLayout& layout) {
  pages_ = new QTabWidget(this);
  satellitePage_ = new SatellitePageView(form_.satellites, *this);
  pages_->addTab(satellitePage_, {});
  transponderPage_ = new TransponderPageView(form_.transponders, *this);
  pages_->addTab(transponderPage_, {});
  channelPage_ = new ChannelPageView(form_.channels, *this);
  pages_->addTab(channelPage_, {});
  favouritesPage_ = new FavouritesPageView(form_.favourites, *this);
  pages_->addTab(favouritesPage_, {});
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    form_.PageControl1.activePageIndex = index;
    Handle([this] { form_.PageControl1Change(); });
  });
  layout.addSpacing(6);
  layout.addWidget(pages_, 1);
  layout.addSpacing(4);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitPages();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The grids first, so that the pages lay themselves out once, at their new size.
  const int extra = std::max(0, width() - minimumWidth());
  satellitePage_->Grow(extra);
  transponderPage_->Grow(extra);
  channelPage_->Grow(extra);
  favouritesPage_->Grow(extra);
  FitPages();
}

void MainWindow::FitPages() {
  // A page of fixed size keeps a change inside it, a label's new text say, from laying out the
  // page control again, which would repaint the whole page at every move of a grid's current
  // row. So the pages are fixed, to the room they have, whenever that room changes.
  const QWidget* stack = pages_->currentWidget()->parentWidget();
  for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setFixedSize(stack->size());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls() && event->mimeData()->urls().constFirst().isLocalFile()) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.constFirst().isLocalFile()) return;
  event->acceptProposedAction();
  const SystemPath dropped = ToSystemPath(urls.constFirst().toLocalFile());
  Handle([this, &dropped] { form_.OpenFile(dropped); });
}

void MainWindow::OpenAtStart(const SystemPath& path) {
  Handle([this, &path] { form_.OpenFile(path); });
}

void MainWindow::FindOnPage() {
  if (pages_->currentWidget() == channelPage_) channelPage_->OpenFind();
  if (pages_->currentWidget() == favouritesPage_) favouritesPage_->OpenFind();
}

void MainWindow::BuildStatusBar(QVBoxLayout& layout) {
  auto* bar = new QStatusBar(this);
  bar->setFixedHeight(22);
  layout.addWidget(bar);
  bar->setSizeGripEnabled(false);
  status_ = new QLabel(bar);
  bar->addWidget(status_, 1);
}

void MainWindow::BuildShortcuts() {
  // The menu's keys are the menu's; Ctrl+Y redoes too, as on other desktops. Inside a text box
  // the undo keys undo typing: the box takes them before the window does.
  auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this);
  connect(redo, &QShortcut::activated, this, [this] { Handle([this] { form_.RedoClick(); }); });
}

void MainWindow::RenderAll() {
  // Only what changed is set: a widget given its own text again repaints all the same, and after
  // every handler that would repaint the whole window.
  if (const QString path = ToQString(form_.Path.path); path_->text() != path) path_->setText(path);
  ::Render(*open_, form_.Open, 'O');
  ::Render(*save_, form_.Save, 'S');
  ::Render(*help_, form_.SpeedButton9, 'H');
  {
    const QSignalBlocker blocker(pages_);
    for (int i = 0; i < pages_->count(); ++i) {
      const QString caption = UiText(form_.PageControl1.pages[static_cast<std::size_t>(i)]);
      if (pages_->tabText(i) != caption) pages_->setTabText(i, caption);
    }
    pages_->setCurrentIndex(form_.PageControl1.activePageIndex);
    pages_->setEnabled(form_.PageControl1.enabled);
  }
  if (const QString status = UiText(form_.StatusBar1.simpleText); status_->text() != status) {
    status_->setText(status);
    // The status bar says what a command did ("2 channels moved to row 5"); a screen reader hears
    // of every new text.
    QAccessibleEvent changed(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  RenderMenu();
  satellitePage_->Render();
  transponderPage_->Render();
  channelPage_->Render();
  favouritesPage_->Render();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool closing = false;
  Handle([this, &closing] { closing = form_.FormCloseQuery(); });
  if (closing) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::Handle(const std::function<void()>& handler) {
  form_.Run(handler);
  RenderAll();
}

void MainWindow::HandleBeforeChange(const std::function<void()>& handler) {
  form_.Run(handler);
}

void MainWindow::OpenUserGuide() {
  Handle([this] { form_.suiImagePanel1Click(); });
}
