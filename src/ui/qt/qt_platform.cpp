/*
 * Puts the program's desktop requests into Qt dialogs, parented to parent_ so they open over the
 * window, or at top level once a QPointer-guarded parent is gone. Each modal method first calls
 * BeforeModal, so that the window is brought up to date before the box appears. Paths cross
 * between the program and Qt through ToQString and ToSystemPath, which decode and encode them as
 * the file system does. A dismissed dialog comes back as nullopt or Cancel. RunModal leaves
 * building the dialog to the factory given by SetDialogFactory.
 */
#include "ui/qt/qt_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTextDocument>
#include <QUrl>

#include "ui/exception_box.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/shipped_document.h"
#include "ui/qt/ui_text.h"

void QtPlatform::ShowMessage(const MessageText& text, const std::string& title, MessageIcon icon) {
  BeforeModal();
  // Error maps to Critical and Information to Information; any other icon shows no icon at all.
  const QMessageBox::Icon shown = icon == MessageIcon::Error         ? QMessageBox::Critical
                                  : icon == MessageIcon::Information ? QMessageBox::Information
                                                                     : QMessageBox::NoIcon;
  // The file text is put directly before the words, with nothing added between them; exec blocks
  // until OK or Escape closes the box.
  QMessageBox box(shown, UiText(title), ToQString(text.file) + UiText(text.words), QMessageBox::Ok,
                  parent_);
  box.exec();
}

std::optional<SystemPath> QtPlatform::ChooseFileToOpen(const OpenFileRequest& request) {
  BeforeModal();
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A typed name that does not exist is handed on: the open itself reports it.
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog matches name filters in any letter case, so list.VCN shows too.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(UiText(request.filterName));
  if (!request.initialFolder.Empty()) dialog.setDirectory(ToQString(request.initialFolder));
  // A cancelled dialog, or one that returns no selection, gives nullopt; otherwise the first
  // selected name is encoded back to file system bytes.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToSystemPath(dialog.selectedFiles().constFirst());
}

std::optional<SystemPath> QtPlatform::ChooseFileToSave(const SaveFileRequest& request) {
  BeforeModal();
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(UiText(request.filterName));
  if (!request.initialFolder.Empty()) dialog.setDirectory(ToQString(request.initialFolder));
  // The suggested name is decoded as a file name, not as receiver text, so it matches how the
  // folder listing shows names.
  dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.suggestedName)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToSystemPath(dialog.selectedFiles().constFirst());
}

void QtPlatform::PrintDocument(const std::string& title, const std::string& html) {
  BeforeModal();
  // The document is built once here and printed again into the target printer each time the
  // preview repaints. The lambda holds it by reference, which works because exec returns before
  // the document is destroyed.
  QTextDocument document;
  // UTF-8 made by the program, not receiver text.
  document.setHtml(QString::fromStdString(html));
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(title));
  QPrintPreviewDialog preview(&printer, parent_);
  preview.setWindowTitle(UiText("Print Channel List"));
  // The document has no page size of its own, so it is laid out for the printer's page and each
  // page gets its number at its foot.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&document](QPrinter* target) { document.print(target); });
  preview.exec();
}

void QtPlatform::OpenDocument(const SystemPath& document) {
  // No BeforeModal here, because nothing modal is shown.
  const QString target = ToQString(document);
  // A missing file is ignored quietly, as the desktop's own "open" would.
  const QString path = QDir::isAbsolutePath(target)
                           ? target
                           : ShippedDocumentPath(QCoreApplication::applicationDirPath(), target);
  if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

SaveChoice QtPlatform::AskToSaveChanges() {
  BeforeModal();
  QMessageBox box(QMessageBox::Warning, ToQString(kApplicationTitle),
                  UiText("The channel list has changes that are not saved yet."),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.setInformativeText(UiText("Save them as a new channel file first?"));
  box.setDefaultButton(QMessageBox::Save);
  // Save and Discard map across directly; any other result, the Cancel button and closing the box
  // included, counts as Cancel.
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    default:
      return SaveChoice::Cancel;
  }
}

std::optional<int> QtPlatform::AskForNumber(const NumberRequest& request) {
  BeforeModal();
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(UiText(request.title));
  dialog.setLabelText(UiText(request.label));
  dialog.setInputMode(QInputDialog::IntInput);
  dialog.setIntRange(request.minimum, request.maximum);
  dialog.setIntValue(request.value);
  // The number box is read out by the question it answers.
  for (QSpinBox* box : dialog.findChildren<QSpinBox*>()) box->setAccessibleName(dialog.labelText());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.intValue();
}

int QtPlatform::RunModal(ModalDialog& dialog) {
  // Without a factory, the request is answered as cancelled at once, and the before-modal hook
  // does not run.
  if (!dialogFactory_) return kModalCancel;
  BeforeModal();
  const std::unique_ptr<QDialog> shown = dialogFactory_(dialog, parent_);
  // A factory that returns no dialog also counts as Cancel; the dialog is destroyed when shown
  // goes out of scope after exec.
  return shown && shown->exec() == QDialog::Accepted ? kModalOk : kModalCancel;
}
