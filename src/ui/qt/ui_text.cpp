/*
 * Turns the logic's English texts into the loaded translation. A text is first looked up whole,
 * then line by line, each line tried whole and then against patterns built from the listed pattern
 * texts. Results are cached per source text once a translator is in use. Until UseUiTranslator
 * sets the flag, UiText only converts. The pattern list is built once, on the first call that
 * needs it, from whatever translation is installed then.
 */
#include "ui/qt/ui_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

#include "ui/qt/qt_text.h"
#include "ui/qt/window_texts.h"

namespace {

// Set by UseUiTranslator and never cleared. While it is false, UiText skips every lookup and the
// cache.
bool translating = false;

QString Translated(const QString& english) {
  return QCoreApplication::translate(kUiTextContext, english.toUtf8().constData());
}

// %1 to %99, the number captured.
const QRegularExpression& Placeholder() {
  static const QRegularExpression placeholder("%([1-9][0-9]?)");
  return placeholder;
}

struct Pattern {
  QRegularExpression match;
  QString translation;  // with %1, %2 ... where the parts go
};

// The patterns the translation knows, each as the expression that finds its parts in an English
// text.
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> made;
    for (const char* source : WindowTextPatterns()) {
      const QString english = QString::fromUtf8(source);
      const QString translation = Translated(english);
      // A pattern without its own translation would only give back the English, so it is left out
      // of the list.
      if (translation == english) continue;
      QString expression = "^";
      qsizetype from = 0;
      // Each placeholder becomes a lazy named group and the text between placeholders is escaped
      // as literal. So "%1 channels moved to row %2" matches with group p1 holding the count and
      // p2 the row.
      for (const QRegularExpressionMatch& m : Placeholder().globalMatch(english)) {
        expression += QRegularExpression::escape(english.mid(from, m.capturedStart() - from));
        expression += "(?<p" + m.captured(1) + ">.*?)";
        from = m.capturedEnd();
      }
      expression += QRegularExpression::escape(english.mid(from)) + "$";
      // The option lets a part hold any character, line breaks included.
      made.push_back(
          {QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
           translation});
    }
    return made;
  }();
  return patterns;
}

QString TranslatedLine(const QString& english) {
  if (english.isEmpty()) return english;
  // A line the translation knows whole wins over any pattern.
  if (const QString whole = Translated(english); whole != english) return whole;
  // The first pattern in list order that matches the whole line decides, and later ones are not
  // tried.
  for (const Pattern& pattern : Patterns()) {
    const QRegularExpressionMatch m = pattern.match.match(english);
    if (!m.hasMatch()) continue;
    // One pass over the translation, so that a part holding "%2" (a file name, say) stays as it is.
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& p : Placeholder().globalMatch(pattern.translation)) {
      text += pattern.translation.mid(from, p.capturedStart() - from);
      // Each %n of the translation takes group pn of the English match, so a translation may put
      // the parts in another order, %2 before %1.
      text += m.captured("p" + p.captured(1));
      from = p.capturedEnd();
    }
    text += pattern.translation.mid(from);
    return text;
  }
  // When neither the whole line nor any pattern is known, the line stays English.
  return english;
}

}  // namespace

QString UiText(const std::string& english) {
  const QString source = ToQString(english);
  if (!translating) return source;
  // Texts repeat at every repaint; the patterns are tried once for each.
  static QHash<QString, QString> known;
  if (const auto found = known.constFind(source); found != known.cend()) return *found;
  QString text = Translated(source);
  // Only a text not known whole is split. A one-line text goes through TranslatedLine once, which
  // repeats the whole lookup before trying patterns.
  if (text == source) {
    QStringList lines = source.split('\n');
    for (QString& line : lines) line = TranslatedLine(line);
    text = lines.join('\n');
  }
  // Past 10000 entries the cache is dropped whole rather than trimmed, which bounds it when texts
  // with ever-changing numbers pass through.
  if (known.size() > 10000) known.clear();
  known.insert(source, text);
  return text;
}

bool UseUiTranslation(const QLocale& locale) {
  auto window = std::make_unique<QTranslator>();
  // Without the window's own translation nothing is installed, not even Qt's, and English stays.
  if (!window->load(locale, "channel-editor", "_", ":/translations")) return false;
  UseUiTranslator(window.release());
  // The file dialog's and the message boxes' own words.
  auto qt = std::make_unique<QTranslator>();
  // Qt's own translation is optional. If it is missing, the window's translation is still used and
  // the call still returns true.
  if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qt->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(qt.release());
  }
  return true;
}

void UseUiTranslator(QTranslator* translator) {
  // The application object becomes the parent, so the translator lives as long as the application
  // does and the caller gives up ownership.
  translator->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(translator);
  translating = true;
}
