#include "Game/Guild/ObjectItemChat.h"

#include <algorithm>

#include "Game.h"
#include "Game/Guild/GuildNames.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Utility.h"

ObjectItemChat::ObjectItemChat() : timeChat(static_cast<int>(GameClock::now())) {}

ObjectItemChat::ObjectItemChat(const ObjectItemChat& other) {
    *this = other;
}

ObjectItemChat& ObjectItemChat::operator=(const ObjectItemChat& other) {
    if (this == &other) return *this;
    setMember(other.member.get());
    message = other.message;
    timeChat = other.timeChat;
    return *this;
}

void ObjectItemChat::setMember(const ItemMemberGuild* sender) {
    member = sender ? std::make_unique<ItemMemberGuild>(*sender) : nullptr;
}

void ObjectItemChat::setMessageChat(const std::string& text) {
    message = CStringUtils::clipText(text, guildnames::kChatLineBytes, "chat line");
    guildnames::filter(message);
}

std::string ObjectItemChat::getTimeChatAgo() const {
    // A line of this second, the own line just sent among them, reads as a second old: written as
    // nothing, it showed no time at all.
    const long long age = std::max(1LL, GameClock::now() - timeChat);
    const std::string duration =
        utility ? utility->convertToStringTime3(static_cast<long>(age)) : std::to_string(age);
    return duration + CCLocalizedString("text_time_ago", "text_time_ago");
}
