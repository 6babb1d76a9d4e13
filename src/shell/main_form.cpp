/*
 * Runs the editor window's logic over one ChannelDatabase: opening and saving a channel file,
 * asking about unsaved edits before they are replaced, and refreshing the page shown. Handlers run
 * through Run, which shows any error that escapes, records the database in the edit history and
 * re-enables the menu. The history then answers undo, redo and whether anything is unsaved.
 */
#include "shell/main_form.h"

#include <exception>

#include "channelfile/save_channel_file.h"
#include "channels/channel_filter.h"
#include "database/fav_groups.h"

// The page control stays disabled until OpenChosen enables it after a file has opened.
TForm1::TForm1(Platform& platform, FileSystem& files, const SystemPath& currentDirectory)
    : channels(*database, platform),
      favourites(*database, platform),
      platform_(platform),
      files_(files) {
  Open.caption = "Open";
  Save.caption = "Save";
  SpeedButton9.caption = "Help";
  PageControl1.pages = {"Edit Satellites", "Edit Transponders", "Edit Channels", "Edit Favourites"};
  FormCreate(currentDirectory);

  PageControl1.activePageIndex = kSatellitesPage;
  PageControl1.enabled = false;
  satellites.WriteHeaderTexts();
  transponders.WriteHeaderTexts();
  channels.WriteHeaderTexts();
  favourites.WriteHeaderTexts();
  StatusBar1.simpleText = "Idle";
}

void TForm1::FormCreate(const SystemPath& currentDirectory) {
  // The help file is looked for in the folder that is current at start-up.
  std::string folder = currentDirectory.Bytes();
  // An empty folder becomes "/", so the help file is then looked for at the root.
  if (folder.empty() || folder.back() != '/') folder += '/';
  HelpFilePath = SystemPath(folder + kHelpFileName);
}

void TForm1::OpenClick() {
  const std::optional<SystemPath> chosen =
      platform_.ChooseFileToOpen({"VORN Channel Files (*.vcn)", "vcn", session.paths.FileFolder});
  // If the chooser is cancelled, the method returns before the unsaved-changes question is asked.
  if (!chosen || !LetEditsGo()) return;
  OpenChosen(*chosen);
}

void TForm1::OpenFile(const SystemPath& path) {
  if (LetEditsGo()) OpenChosen(path);
}

void TForm1::OpenChosen(const SystemPath& chosen) {
  PageControl1.activePageIndex = kSatellitesPage;
  // A true result means the open failed, so the history, path box and page state keep their old
  // values.
  if (OpenChannelFile(chosen, *database, session, Services())) return;
  history.Reset(*database);

  Path.path = session.paths.FilePath;
  ResetChannelView(channels.channelFilter);
  PageControl1.activePageIndex = kSatellitesPage;
  PageControl1Change();
  PageControl1.enabled = true;
}

void TForm1::SaveClick() {
  SaveAndReport();
}

bool TForm1::SaveAndReport() {
  // WriteChannelFile reports failure with true, so saved is its negation, and the history is
  // marked saved only on success.
  const bool saved = !WriteChannelFile(*database, session, Services());
  StatusBar1.simpleText = "Idle";
  if (saved) history.MarkSaved();
  return saved;
}

bool TForm1::LetEditsGo() {
  if (!history.HasUnsavedChanges()) return true;
  // Cancel, like a failed save, returns false, so the caller leaves the current edits in place.
  switch (platform_.AskToSaveChanges()) {
    case SaveChoice::Save:
      return SaveAndReport();
    case SaveChoice::Discard:
      return true;
    case SaveChoice::Cancel:
      break;
  }
  return false;
}

bool TForm1::FormCloseQuery() {
  return LetEditsGo();
}

void TForm1::UndoClick() {
  // With nothing to undo, neither the page nor the status text changes.
  if (!history.Undo(*database)) return;
  PageControl1Change();
  StatusBar1.simpleText = "Undone";
}

void TForm1::RedoClick() {
  if (!history.Redo(*database)) return;
  PageControl1Change();
  StatusBar1.simpleText = "Redone";
}

void TForm1::SpeedButton9Click() {
  platform_.OpenDocument(HelpFilePath);
}

void TForm1::suiImagePanel1Click() {
  platform_.OpenDocument(SystemPath(kUserGuideAddress));
}

void TForm1::PageControl1Change() {
  switch (PageControl1.activePageIndex) {
    case kSatellitesPage:
      satellites.FillSatelliteList();
      break;
    case kTranspondersPage:
      transponders.FillTransponderPage();
      break;
    case kChannelsPage:
      channels.RefreshChannelPage();
      break;
    case kFavouritesPage:
      // Favourites are reconciled with the database before the page is filled.
      ReconcileFavourites(*database);
      favourites.ShowFavouritesPage();
      break;
    default:
      break;
  }
}

void TForm1::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowExceptionBox(platform_, e.what());
  } catch (...) {
    ShowExceptionBox(platform_, "");
  }
  // A handler that threw is also followed by recording and the menu update, so any partial change
  // it made becomes an undo step.
  history.Record(*database);
  UpdateMenu();
}

void TForm1::UpdateMenu() {
  // With no reorderable list on the page shown, Find and the row moves are disabled.
  const ReorderableList* list = ListOnPage();
  Menu.Enable({.fileOpen = PageControl1.enabled,
               .canUndo = history.CanUndo(),
               .canRedo = history.CanRedo(),
               .canFind = list != nullptr,
               .canMoveRows = list != nullptr && list->CanMoveRows()});
}
