// Where the editor finds the documents it ships: the installed documentation folder first, found
// from the program's folder, else beside the program as in the build folder.

#include "ui/qt/shipped_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/qt/install_layout.h"

namespace {

// Creates an empty file at path, making its parent folders first; a failing QVERIFY here returns
// only from this helper, though QtTest still records the failure against the running test.
void WriteFile(const QString& path) {
  QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class ShippedDocumentTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder for the whole test object; init empties it and rebuilds bin before each
  // test, so files written by one test never reach the next.
  QTemporaryDir tree;
  QString bin() const { return tree.filePath("bin"); }
  QString installedGuide() const {
    // cleanPath resolves the relative steps of kDocFolderFromProgram, so the expected path is
    // compared in normalised form.
    return QDir::cleanPath(bin() + '/' + kDocFolderFromProgram + "/user-guide.html");
  }

 private slots:
  void init() {
    QVERIFY(tree.isValid());
    // removeRecursively deletes the temporary folder itself too; the mkpath of bin below recreates
    // it.
    QVERIFY(QDir(tree.path()).removeRecursively());
    QVERIFY(QDir().mkpath(bin()));
  }

  void anInstalledTreeOpensTheGuideInItsDocumentationFolder() {
    WriteFile(installedGuide());
    QCOMPARE(ShippedDocumentPath(bin(), "user-guide.html"), installedGuide());
  }

  void theDocumentationFolderIsFoundFromTheProgramsFolder() {
    QVERIFY(QDir::isRelativePath(kDocFolderFromProgram));
  }

  void theInstalledCopyWinsOverOneBesideTheProgram() {
    WriteFile(installedGuide());
    WriteFile(bin() + "/user-guide.html");
    QCOMPARE(ShippedDocumentPath(bin(), "user-guide.html"), installedGuide());
  }

  void aBuildFolderOpensTheGuideBesideTheProgram() {
    WriteFile(bin() + "/user-guide.html");
    QCOMPARE(ShippedDocumentPath(bin(), "user-guide.html"), bin() + "/user-guide.html");
  }

  // With neither copy on disk, the path beside the program is still returned, so a caller gets a
  // path that does not exist.
  void aMissingGuideIsLookedForBesideTheProgram() {
    QCOMPARE(ShippedDocumentPath(bin(), "user-guide.html"), bin() + "/user-guide.html");
  }
};

QTEST_MAIN(ShippedDocumentTest)
#include "shipped_document_test.moc"
