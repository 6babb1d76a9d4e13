#include "channels/choice_keys.h"

#include <string>

namespace {

// Only ASCII letters count: receiver text is 8-bit and bytes from 0x80 up are no letters,
// whatever the desktop's locale says.
bool BeginsWithLetter(const std::string& text) {
  if (text.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(text.front());
  return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

}  // namespace

ProviderText ProviderChoice(const TService& service) {
  const std::string provider = service.Provider();
  return ProviderText(BeginsWithLetter(provider) ? provider : "Others");
}

LanguageText LanguageChoice(const TService& service) {
  const std::string language = service.Language();
  return LanguageText(BeginsWithLetter(language) ? language : "aud");
}
