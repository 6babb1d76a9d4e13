#pragma once

// How a service is filed in the provider and language lists. The filters of those modes compare
// the same texts, so choosing an entry keeps exactly the services the list files under it.

#include "channels/fixed_text.h"
#include "database/service_record.h"

using ProviderText = FixedText<TService::kMaxProviderLength>;
using LanguageText = FixedText<3>;

// The provider, or "Others" when it is empty or does not begin with a letter.
ProviderText ProviderChoice(const TService& service);
// The language code, or "aud" when it is empty or does not begin with a letter.
LanguageText LanguageChoice(const TService& service);
