#include "ui/qt/mnemonic.h"

QString WithMnemonic(const QString& caption, QChar letter) {
  QString text = caption;
  text.replace('&', "&&");
  // Searched after the doubling, so the key never lands inside an "&&".
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      ++i;
    } else if (text[i].toLower() == letter.toLower()) {
      text.insert(i, '&');
      break;
    }
  }
  return text;
}
