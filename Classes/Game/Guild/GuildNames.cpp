/*
 * Prepares server names for the guild's records, clipping first so that the filter only works on
 * the kept bytes.
 */
#include "Game/Guild/GuildNames.h"

#include "Utility/CStringUtils.h"
#include "Utility/Utility.h"

namespace guildnames {

void filter(std::string& text) {
    if (utility) utility->filterStr(text);
}

std::string name(const std::string& text) {
    std::string kept = CStringUtils::clipText(text, kNameBytes, "guild name");
    filter(kept);
    return kept;
}

}  // namespace guildnames
