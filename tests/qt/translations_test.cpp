// The translation files: each complete for every text of the window, every placeholder, blank and
// mnemonic kept, and the window in German once its translation is loaded, receiver texts as they
// are.

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QXmlStreamReader>
#include <QtTest>

#include "channels/qt/channel_page_view.h"
#include "qt/page_view_fixture.h"
#include "qt/widget_actions.h"
#include "shell/qt/application_setup.h"
#include "support/channel_file_builder.h"
#include "ui/qt/ui_text.h"
#include "ui/qt/window_texts.h"

namespace {

struct Message {
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

QList<Message> ReadMessages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QList<Message> messages;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QStringLiteral("message")) continue;
    Message message;
    while (xml.readNextStartElement()) {
      if (xml.name() == QStringLiteral("source")) {
        message.source = xml.readElementText();
      } else if (xml.name() == QStringLiteral("translation")) {
        message.type = xml.attributes().value("type").toString();
        message.translation = xml.readElementText();
      } else {
        xml.skipCurrentElement();
      }
    }
    messages << message;
  }
  return messages;
}

// The placeholders of a text, in order of their numbers.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder("%[1-9][0-9]?");
  QStringList found;
  for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
  found.sort();
  return found;
}

// How many letters a text marks with "&" for Alt: a menu title marks one.
qsizetype Mnemonics(const QString& text) {
  static const QRegularExpression mnemonic("&\\w", QRegularExpression::UseUnicodePropertiesOption);
  qsizetype marked = 0;
  for (QRegularExpressionMatchIterator it = mnemonic.globalMatch(text); it.hasNext(); it.next()) {
    ++marked;
  }
  return marked;
}

QString Edges(const QString& text) {
  static const QRegularExpression blanks("^(\\s*).*?(\\s*)$",
                                         QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = blanks.match(text);
  return "[" + m.captured(1) + "|" + m.captured(2) + "]";
}

}  // namespace

class TranslationsTest : public QObject, private PageViewFixture {
  Q_OBJECT

 private slots:
  void everyLanguageTranslatesEveryTextWithItsPlaceholders() {
    QSet<QString> texts;
    for (const char* text : WindowTexts()) texts << QString::fromUtf8(text);
    const QDir folder(CHANNEL_EDITOR_TRANSLATIONS_DIR);
    const QStringList languages = QString(CHANNEL_EDITOR_LANGUAGES).split(' ');
    for (const char* language : {"de", "es", "fr", "it", "pl", "ru", "tr"}) {
      QVERIFY2(languages.contains(language), language);
    }
    for (const QString& language : languages) {
      const QString path = folder.filePath("channel-editor_" + language + ".ts");
      const QList<Message> messages = ReadMessages(path);
      QSet<QString> sources;
      for (const Message& m : messages) {
        sources << m.source;
        const QString where = language + ": " + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(where + " is " + m.type));
        QVERIFY2(!m.translation.isEmpty(), qPrintable(where + " has no translation"));
        QCOMPARE(Placeholders(m.translation), Placeholders(m.source));
        QCOMPARE(Edges(m.translation), Edges(m.source));
        QCOMPARE(Mnemonics(m.translation), Mnemonics(m.source));
      }
      QCOMPARE(sources, texts);
    }
  }

  // German captions, headers and status texts; the receiver's names stay as the file has them,
  // a channel named "Lock" as much as any other.
  void theWindowSpeaksGermanOnceItsTranslationIsLoaded() {
    // ctest starts this test with LANG=de_DE.UTF-8: the window follows it as the editor does.
    ConfigureApplication();
    // Qt's own buttons and dialogs speak German too.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
      QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    }
    ChannelDatabase list = MakeDatabase({.satellites = 2, .transponders = 4, .services = 12});
    list.Services[0].SetName("Lock");
    files->files["/d/list.vcn"] = MakeChannelFile(list);
    StartWindow();
    const auto german = [](const char* english) {
      const QString text = QCoreApplication::translate(kUiTextContext, english);
      [&] { QVERIFY2(text != english, english); }();
      return text;
    };
    QCOMPARE(window->pages()->tabText(0), german("Edit Satellites"));
    QCOMPARE(window->openButton()->accessibleName(), german("Open"));
    QCOMPARE(window->statusText()->text(), german("Idle"));
    Open("/d/list.vcn");
    ShowPage(2, window->channelPage());
    StringGridView* grid = window->channelPage()->grid();
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), german("Lock"));
    QCOMPARE(Cell(grid, 0, 1), QString("$ Lock"));
    QCOMPARE(window->channelPage()->sortChoice()->findChildren<QRadioButton*>().at(6)->text(),
             german("Provider"));

    ClickRow(grid, 0);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(window->statusText()->text(), german("%1 channel moved to row %2").arg(1).arg(2));
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
