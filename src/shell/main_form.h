#pragma once

// The main window's logic: open, save, help, the page dispatch and the one place where an error
// escaping a handler is shown to the user.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audit/audit_report.h"
#include "channelfile/channel_file_session.h"
#include "channelfile/file_system.h"
#include "channelfile/notifications.h"
#include "channelfile/open_channel_file.h"
#include "channels/channel_page.h"
#include "database/channel_database.h"
#include "export/channel_list_html.h"
#include "history/edit_history.h"
#include "operations/favourites_page.h"
#include "satellites/satellite_page.h"
#include "shell/main_menu.h"
#include "transponders/transponder_page.h"
#include "ui/controls.h"
#include "ui/exception_box.h"
#include "ui/platform.h"
#include "ui/row_block_move.h"

inline constexpr const char* kHelpFileName = "Channel Editor.chm";
// The user guide shipped with the program; the logo band and the link labels open it.
inline constexpr const char* kUserGuideAddress = "user-guide.html";

class TForm1 : private StatusSink {
 public:
  enum Page { kSatellitesPage = 0, kTranspondersPage, kChannelsPage, kFavouritesPage };

  TForm1(Platform& platform, FileSystem& files, const SystemPath& currentDirectory);

  // The controls of the window itself.
  PathBox Path;
  Button Open;
  Button Save;
  Button SpeedButton9;  // "Help"
  PageControl PageControl1;
  StatusBar StatusBar1;
  MainMenu Menu;

  // The pages and the state the window keeps for them.
  std::unique_ptr<ChannelDatabase> database = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;
  SatellitePage satellites{*database};
  TransponderPage transponders{*database};
  ChannelPage channels;       // made with the platform, which runs its chooser
  FavouritesPage favourites;  // made with the platform, which shows its messages
  SystemPath HelpFilePath;
  // Every edit the handlers make, for undo and redo and for knowing what is not saved.
  EditHistory history;

  void FormCreate(const SystemPath& currentDirectory);
  void OpenClick();
  // Opens path as Open does once a file is chosen: the unsaved-changes question first, then
  // every check, message and status text. For a file named at start or dropped on the window.
  void OpenFile(const SystemPath& path);
  void SaveClick();
  void SpeedButton9Click();
  void suiImagePanel1Click();
  void PageControl1Change();
  // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y): one edit back or forward, and the page shown again.
  void UndoClick();
  void RedoClick();
  // The window is about to close: false when edits not saved must keep it open.
  bool FormCloseQuery();
  // "Export Channel List...": the list as the channel page shows it, to CSV or HTML as the name
  // the user gives ends.
  void ExportClick();
  // "Print Channel List...": the same list, to paper or PDF.
  void PrintClick();
  // "About".
  void AboutClick();
  // "Apply Reference List...": a curated list carried over to the open one, after the user has
  // reviewed what would change and chosen what to carry.
  void ApplyReferenceClick();
  // "Compare With File...": what differs between the open list and another file; a channel of the
  // open list chosen there is shown on the channel page.
  void CompareClick();
  // Tools > "Find Duplicates...": the copies of a channel listed more than once, removed as the
  // user chooses; the kept copy takes over their locks and favourite places.
  void FindDuplicatesClick();
  // Tools > "Check Channel List...": what vcntool audit would say of the list as it stands; the
  // record of the finding chosen is shown on its page.
  void CheckListClick();
  // Edit > "Move Up" .. "Move To Bottom" (Ctrl with Up, Down, PgUp, PgDown, Home, End): the
  // selected rows of the channel or favourites list, moved as dragging them would.
  void MoveSelectionClick(BlockMove move);
  // Edit > "Move To Row..." (Ctrl+G): the same, to the row the user gives.
  void MoveToRowClick();
  // Edit > "Sort Selection By Name".
  void SortSelectionClick();
  // Enables the menu's items for the state the window is in now.
  void UpdateMenu();

  // Runs a handler; an error escaping it is shown in the standard exception box and the handler
  // does nothing further. Whatever the handler changed in the database becomes one step of the
  // edit history.
  void Run(const std::function<void()>& handler);

 private:
  void SetStatus(std::string_view text) override { StatusBar1.simpleText = text; }
  ChannelFileServices Services() { return {files_, *this, platform_}; }
  // The save behind the Save button; true when the new file was written.
  bool SaveAndReport();
  // Edits not saved would be lost: asks what to do. False when the user keeps them, or when the
  // save asked for fails, so that nothing replaces them.
  bool LetEditsGo();
  // Opens chosen, whose edits have been let go.
  void OpenChosen(const SystemPath& chosen);
  // The services the channel page lists, in its order, and how it lists them.
  std::vector<int> ListedSlots() const;
  ChannelListHeading ListHeading() const;
  // The file the user picks to read beside the open one, read with every check of Open; false when
  // none was picked or it was refused (its message shown).
  bool ReadSecondFile(ChannelDatabase& db);
  // The channel page, listing the kind of the service in slot in its own order, on that service.
  void ShowChannel(int slot);
  // The satellite page on the satellite in slot; the transponder page on the transponder in slot,
  // its satellite chosen; the favourites page on the group.
  void ShowSatellite(int slot);
  void ShowTransponder(int slot);
  void ShowFavouriteGroup(int group);
  void ShowFinding(const FindingLocation& where);
  // The list of the page shown whose rows can be reordered, or nothing.
  ReorderableList* ListOnPage();
  void ShowRowsStatus(const std::optional<std::string>& text);

  Platform& platform_;
  FileSystem& files_;
};
