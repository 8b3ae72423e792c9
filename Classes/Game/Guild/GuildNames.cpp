#include "Game/Guild/GuildNames.h"

#include "Utility/Utility.h"

namespace guildnames {

void filter(std::string& text) {
    if (utility) utility->filterStr(text);
}

}  // namespace guildnames
