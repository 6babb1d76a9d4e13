#include "channels/choice_keys.h"

#include <string_view>

namespace {

// Only ASCII letters count: receiver text is 8-bit and bytes from 0x80 up are no letters,
// whatever the desktop's locale says.
bool BeginsWithLetter(std::string_view text) {
  if (text.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(text.front());
  return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

}  // namespace

ProviderText ProviderChoice(const TService& service) {
  const std::string_view provider = service.TextView(service_layout::Provider);
  return ProviderText(BeginsWithLetter(provider) ? provider : "Others");
}

LanguageText LanguageChoice(const TService& service) {
  const std::string_view language = service.TextView(service_layout::Language);
  return LanguageText(BeginsWithLetter(language) ? language : "aud");
}
