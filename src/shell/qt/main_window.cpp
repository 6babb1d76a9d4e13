#include "shell/qt/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "channels/qt/channel_page_view.h"
#include "operations/qt/favourites_page_view.h"
#include "satellites/qt/satellite_page_view.h"
#include "shell/qt/logo_band.h"
#include "transponders/qt/transponder_page_view.h"
#include "ui/qt/control_rendering.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tab_order.h"

// The pictures live in a static library; its resources have to be pulled in by name.
static void LoadResources() {
  Q_INIT_RESOURCE(resources);
}

MainWindow::MainWindow(Platform& platform, FileSystem& files, const SystemPath& currentDirectory,
                       QWidget* parent)
    : QWidget(parent), form_(platform, files, currentDirectory) {
  LoadResources();
  setWindowTitle(kApplicationTitle);
  setFixedSize(kWidth, kHeight);
  BuildBands();
  BuildFileGroup();
  BuildPages();
  BuildStatusBar();
  BuildShortcuts();
  // The file group first, then the page tabs; each page chains its own controls behind them.
  ChainTabOrder({path_, open_, save_, help_, pages_->tabBar()});
  RenderAll();
}

MainWindow::~MainWindow() {
  // The views read the form's controls up to their last repaint, so they go before the form.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void MainWindow::BuildBands() {
  auto* caption = new QLabel(ToQString(kApplicationTitle), this);
  caption->setGeometry(0, 0, kWidth, 48);
  caption->setObjectName("captionBand");
  caption->setStyleSheet(
      "#captionBand { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f4f7f, "
      "stop:1 #1b2f4f); color: white; font-size: 15px; font-weight: bold; padding-left: 12px; }");
  auto* logo = new LogoBand(this);
  logo->setGeometry(0, 48, kWidth, 50);
  connect(logo, &LogoBand::clicked, this,
          [this] { Handle([this] { form_.suiImagePanel1Click(); }); });
}

void MainWindow::BuildFileGroup() {
  auto* group = new QGroupBox(this);
  group->setGeometry(0, 96, kWidth, 50);
  path_ = new QLineEdit(group);
  path_->setReadOnly(true);
  path_->setFixedWidth(425);
  path_->setAccessibleName("Path");
  open_ = new QPushButton(group);
  save_ = new QPushButton(group);
  help_ = new QPushButton(group);
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->addWidget(path_);
  layout->addStretch(1);
  for (QPushButton* button : {open_, save_, help_}) {
    button->setFixedSize(80, 40);
    layout->addWidget(button);
  }
  connect(open_, &QPushButton::clicked, this, [this] { Handle([this] { form_.OpenClick(); }); });
  connect(save_, &QPushButton::clicked, this, [this] { Handle([this] { form_.SaveClick(); }); });
  connect(help_, &QPushButton::clicked, this,
          [this] { Handle([this] { form_.SpeedButton9Click(); }); });
}

void MainWindow::BuildPages() {
  pages_ = new QTabWidget(this);
  pages_->setGeometry(0, 152, kWidth - 3, 521);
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
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window never changes its size, and so neither do its pages. A page of fixed size keeps a
  // change inside it, a label's new text say, from laying out the page control again, which
  // would repaint the whole page at every move of a grid's current row.
  const QSize page = pages_->currentWidget()->size();
  for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setFixedSize(page);
}

void MainWindow::BuildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setGeometry(0, kHeight - 22, kWidth, 22);
  bar->setSizeGripEnabled(false);
  status_ = new QLabel(bar);
  bar->addWidget(status_, 1);
}

void MainWindow::BuildShortcuts() {
  const auto bind = [this](QKeySequence keys, void (TForm1::*handler)()) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, handler] { Handle([this, handler] { (form_.*handler)(); }); });
  };
  bind(QKeySequence::Open, &TForm1::OpenClick);
  bind(QKeySequence::Save, &TForm1::SaveClick);
  bind(QKeySequence::HelpContents, &TForm1::SpeedButton9Click);
  // Inside a text box these keys undo typing: the box takes them before the window does.
  bind(QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::UndoClick);
  bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TForm1::RedoClick);
  bind(QKeySequence(Qt::CTRL | Qt::Key_Y), &TForm1::RedoClick);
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
      const QString caption = ToQString(form_.PageControl1.pages[static_cast<std::size_t>(i)]);
      if (pages_->tabText(i) != caption) pages_->setTabText(i, caption);
    }
    pages_->setCurrentIndex(form_.PageControl1.activePageIndex);
    pages_->setEnabled(form_.PageControl1.enabled);
  }
  status_->setText(ToQString(form_.StatusBar1.simpleText));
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
