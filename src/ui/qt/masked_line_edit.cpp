#include "ui/qt/masked_line_edit.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/qt/qt_text.h"

QString QtInputMask(const std::string& mask) {
  const std::size_t end = mask.find(';');
  const std::string places = mask.substr(0, end);
  QString qt;
  for (char c : places) {
    if (c == '9') {
      qt += QLatin1Char('0');  // Qt's optional digit
    } else if (c == '0') {
      qt += QLatin1Char('9');  // Qt's required digit
    } else {
      qt += QLatin1Char('\\');
      qt += QLatin1Char(c);
    }
  }
  const std::size_t blankAt = mask.rfind(';');
  const char blank = blankAt != std::string::npos && blankAt != end && blankAt + 1 < mask.size()
                         ? mask[blankAt + 1]
                         : ' ';
  return qt + QLatin1Char(';') + QLatin1Char(blank);
}

MaskedLineEdit::MaskedLineEdit(Edit& edit, const std::string& mask, QWidget* parent)
    : QLineEdit(parent), edit_(edit) {
  if (!mask.empty()) {
    const QString qtMask = QtInputMask(mask);
    setInputMask(qtMask);
  }
  if (!edit.pattern.empty()) {
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(ToQString(edit.pattern)), this));
  }
  connect(this, &QLineEdit::textEdited, this, [this] {
    edit_.text = FromQString(inputMask().isEmpty() ? text() : ReadMaskedText());
    if (onEdited) onEdited();
  });
  Render();
}

QString MaskedLineEdit::ReadMaskedText() const {
  // Qt's text() drops every place left blank, so "12 45" would be read, and stored, as 1245.
  // Blanks at either end of the number are only places not used and go; a blank between two
  // digits stays, for the page to refuse the text as it shows.
  const QString shown = displayText();
  // Qt leaves the default blank, a space, out of the mask it reports.
  const QString mask = inputMask();
  const qsizetype separator = mask.lastIndexOf(QLatin1Char(';'));
  const QChar blank = separator >= 0 && separator + 1 < mask.size() ? mask[separator + 1] : ' ';
  const auto isDigitAt = [&](qsizetype at, int step) {
    for (; at >= 0 && at < shown.size(); at += step) {
      if (shown[at] != blank) return shown[at].isDigit();
    }
    return false;
  };
  QString read;
  for (qsizetype at = 0; at < shown.size(); ++at) {
    if (shown[at] != blank) {
      read += shown[at];
    } else if (isDigitAt(at - 1, -1) && isDigitAt(at + 1, 1)) {
      read += QLatin1Char(' ');
    }
  }
  return read;
}

void MaskedLineEdit::Render() {
  const QSignalBlocker blocker(this);
  setEnabled(edit_.enabled);
  setReadOnly(edit_.readOnly);
  const QString wanted = ToQString(edit_.text);
  // The limit stops typing; a longer text the program shows (a full field from a file) shows whole.
  if (edit_.maxLength > 0 && inputMask().isEmpty()) {
    setMaxLength(std::max(edit_.maxLength, static_cast<int>(wanted.size())));
  }
  if (text() != wanted) setText(wanted);
}
