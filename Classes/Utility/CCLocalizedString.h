#pragma once
// Localised texts by key, read once from the market's text file (ConfigBuild::LANGUAGE_VERSION).
#include <string>

// The text of `key`, or the key itself when the file has none. `comment` is not used; `reload`
// empties the cache and reads the market's file again.
std::string CCLocalizedString(const char* key, const char* comment = "", bool reload = false);

// The text file of a market value: "Localized_vn", "Localized_en", ...
const char* localizedFileName(int languageVersion);
