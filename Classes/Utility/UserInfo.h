#pragma once
// The record of one player as the client knows it: progress, currencies, identity, names, payment
// identity, tickets and a few flags.
#include <map>
#include <string>

#include "Utility/Saturating.h"

class CmdReceiveGetPlayerInfo;
class ReceiveGetSocialPlayerInfo;
class FriendObj;

class UserInfo {
  public:
    int getLevel() const { return level; }
    int getExp() const { return exp; }
    int getGold() const { return gold; }
    // Ruby is never read below 0: a negative count left by addXu is stored back as 0.
    int getXu();
    int getUId() const { return uId; }
    int getOldId() const { return oldId; }
    std::string getSign() const { return sign; }
    std::string getVodeVaId() const { return vodeVaId; }
    std::string getAvatar() const { return avatar; }
    std::string getUserName() const { return userName; }
    std::string getSocialName() const { return userName; }
    std::string getFarmName() const { return farmName; }
    std::string getPayId() const { return payId; }
    std::string getPayName() const { return payName; }
    std::string getIdFacebook() const { return idFacebook; }
    int getFriendlyPoint() const { return friendlyPoint; }
    bool canVisitFacebook() const { return visitFacebook; }
    short getVoted() const { return voted; }

    void setExp(int value) { exp = value; }
    void setGold(int value) { gold = value; }
    void setXu(int value);
    void setUId(int value) { uId = value; }
    void setOldId(int value) { oldId = value; }
    void setSign(const std::string& value) { sign = value; }
    void setFarmName(const std::string& value) { farmName = value; }
    void setVisitFacebook(bool value) { visitFacebook = value; }
    void setVoted(short value) { voted = value; }
    // Sums saturate at the ends of the int range: the server's counts are not trusted to fit.
    void addExp(int n) { sat::addTo(exp, n); }
    void addLevel(int n) { sat::addTo(level, n); }
    void addGold(int n) { sat::addTo(gold, n); }
    // Stores the sum unclamped at 0; the next read sees a negative count as 0.
    void addXu(int n) { sat::addTo(xu, n); }
    void updateSocialInfo(const std::string& name, const std::string& picture);

    // Counts by ticket kind (the numeric id of the ticket tables). An item id the tables do not know
    // has no count: it reads 0 and adding to it changes nothing.
    void addTicket(const std::string& itemId, int n);
    int getTicket(const std::string& itemId) const;
    void addAnimalTicket(const std::string& itemId, int n);
    int getAnimalTicket(const std::string& itemId) const;
    // Every count by kind, for what lists them all.
    const std::map<int, int>& getTicketCounts() const { return tickets; }
    const std::map<int, int>& getAnimalTicketCounts() const { return animalTickets; }
    // Replaces every count: kinds 1 to 4 for tickets, 1 and 2 for animal tickets.
    void setTickets(const int (&counts)[4], const int (&animalCounts)[2]);

    bool isNPC() const { return uId == 1; }
    bool isNewUser() const { return oldId == -1; }

    // Fills progress, currencies, payment identity, farm name, tickets, avatar and flags from the
    // player-information reply; the user id, sign and names stay.
    void setData(const CmdReceiveGetPlayerInfo* reply);
    // The five fields a friend-list entry carries: user id, level, farm name, user name, avatar.
    void setData(const FriendObj* entry);
    void copyDataToFriendObj(FriendObj* entry) const;
    // The shown player's profile: user id, farm name, level, avatar, user name, Facebook visit and id.
    void setData(const ReceiveGetSocialPlayerInfo* profile);
    // Takes over another record's progress and payment fields (not its identity, names or tickets).
    // The own record's friendly points reach the friendly wheel through DataMgr::Hooks.
    void copyData(UserInfo* from);

  private:
    void updateXu();

    int level = 1;
    int exp = 0;
    int gold = 0;
    int xu = 0;
    int uId = -1;
    int oldId = -1;
    std::string sign;
    std::string vodeVaId;
    std::string avatar;
    std::string userName;
    std::string farmName;
    std::string payId;
    std::string payName;
    std::map<int, int> tickets;
    std::map<int, int> animalTickets;
    bool visitFacebook = false;
    std::string idFacebook;
    int friendlyPoint = 0;
    short voted = 0;
};
