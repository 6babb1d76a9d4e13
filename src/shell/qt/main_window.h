#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "shell/main_form.h"
#include "ui/qt/view_host.h"

class ChannelPageView;
class FavouritesPageView;
class SatellitePageView;
class TransponderPageView;

// The editor's window: the menu bar, caption and logo bands, the file group, the four pages and the
// status bar. Its least size is the one it starts at, wide enough for the channel grid to show a
// whole name; made larger, the grids take the room.
class MainWindow : public QWidget, public ViewHost {
  Q_OBJECT
 public:
  // Below the menu bar.
  static constexpr int kWidth = 845;
  static constexpr int kHeight = 699;

  MainWindow(Platform& platform, FileSystem& files, const SystemPath& currentDirectory,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // Shows the whole window's state.
  void RenderAll();

  void Handle(const std::function<void()>& handler) override;
  void HandleBeforeChange(const std::function<void()>& handler) override;
  void OpenUserGuide() override;

  TForm1& form() { return form_; }
  QPushButton* openButton() const { return open_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* helpButton() const { return help_; }
  QTabWidget* pages() const { return pages_; }
  QLineEdit* pathBox() const { return path_; }
  QLabel* statusText() const { return status_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The menu bar's action for item, as it shows it.
  QAction* action(const MenuItem& item) const;
  // Opens path as Open would, once the window is up: the file named on the command line.
  void OpenAtStart(const SystemPath& path);
  SatellitePageView* satellitePage() const { return satellitePage_; }
  ChannelPageView* channelPage() const { return channelPage_; }
  TransponderPageView* transponderPage() const { return transponderPage_; }
  FavouritesPageView* favouritesPage() const { return favouritesPage_; }

 protected:
  // Edits not saved are not lost by closing: the user is asked first.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A channel file dropped on the window opens as Open would.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenuBar();
  QMenu* AddMenu(const QString& title,
                 std::vector<std::pair<MenuItem*, std::function<void()>>> items);
  void BuildBands(QVBoxLayout& layout);
  void BuildFileGroup(QVBoxLayout& layout);
  void BuildPages(QVBoxLayout& layout);
  void BuildStatusBar(QVBoxLayout& layout);
  void BuildShortcuts();
  void RenderMenu();
  // Every page as large as the room the page control has for it.
  void FitPages();
  // Opens the find box of the page shown, if it has one.
  void FindOnPage();

  TForm1 form_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::pair<const MenuItem*, QAction*>> actions_;
  QLineEdit* path_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* help_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QLabel* status_ = nullptr;
  SatellitePageView* satellitePage_ = nullptr;
  ChannelPageView* channelPage_ = nullptr;
  TransponderPageView* transponderPage_ = nullptr;
  FavouritesPageView* favouritesPage_ = nullptr;
};
