#pragma once
// One line of the guild chat: a copy of the sender's member record (none for a system line), the
// message (stored through the chat word filter) and its game-clock second.
#include <memory>
#include <string>

#include "Game/Guild/ItemMemberGuild.h"

class ObjectItemChat {
  public:
    ObjectItemChat();
    ObjectItemChat(const ObjectItemChat& other);
    ObjectItemChat& operator=(const ObjectItemChat& other);

    // Copies the sender's record, so that later changes of the member do not reach old lines.
    void setMember(const ItemMemberGuild* sender);
    const ItemMemberGuild* getMember() const { return member.get(); }
    void setMessageChat(const std::string& text);
    const std::string& getMessageChat() const { return message; }
    void setTimeChat(int t) { timeChat = t; }
    int getTimeChat() const { return timeChat; }
    // Empty under a second old; else the age as a short duration followed by "text_time_ago".
    std::string getTimeChatAgo() const;

  private:
    std::unique_ptr<ItemMemberGuild> member;
    std::string message = " hi";
    int timeChat = 0;
};
