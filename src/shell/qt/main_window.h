#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "shell/main_form.h"
#include "ui/qt/view_host.h"

class ChannelPageView;
class FavouritesPageView;
class SatellitePageView;
class TransponderPageView;

// The editor's window: caption and logo bands, the file group, the four pages and the status bar,
// laid out at a fixed size: wide enough for the channel grid to show a whole name.
class MainWindow : public QWidget, public ViewHost {
  Q_OBJECT
 public:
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
  SatellitePageView* satellitePage() const { return satellitePage_; }
  ChannelPageView* channelPage() const { return channelPage_; }
  TransponderPageView* transponderPage() const { return transponderPage_; }
  FavouritesPageView* favouritesPage() const { return favouritesPage_; }

 protected:
  // Edits not saved are not lost by closing: the user is asked first.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildBands();
  void BuildFileGroup();
  void BuildPages();
  void BuildStatusBar();
  void BuildShortcuts();

  TForm1 form_;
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
