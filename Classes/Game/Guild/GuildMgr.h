#pragma once
// The client's model of the player's guild life: the guild house's build state, the own guild, every
// guild it was told about, member lists, join requests (as leader), the guild shop and the player's own
// sale records. It sends the guild requests, takes every guild reply and push from the dispatcher,
// and drives the guild window, the chat, the guild house and the HUD's chat button.
//
// One request in flight: most operations do nothing while isWaitingServer is set; every handled reply
// but the three pushes (23007, 23026, 23027) clears it.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Guild/ItemMemberGuild.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Game/Guild/ItemRequireMember.h"
#include "Game/Guild/ItemShopGuild.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RawPointers.h"
#include "Utility/RefundBook.h"
#include "Utility/RequestsInFlight.h"
#include "engine/base/Point.h"

class GuildHouseModel;
class Model;
class NotifyBuyItemGuild;
class NotifyGuild;
class NotifySellItemGuild;
class ReceiveCreateGuild;
class ReceiveDataShopUserGuild;
class ReceiveGetAllGuild;
class ReceiveGetDataGuild;
class ReceiveGetDataShopGuild;
class ReceiveGetMemberJoinGuild;
class ReceiveGetMoneyShopGuild;
class ReceiveGuildData;
class ReceiveJoinGuild;
class ReceiveKickMemGuild;
class ReceiveLeaveGuild;
class ReceiveResponsetJoinGuild;
class ReceiveSellItemGuild;
class ResponseEditInfoGuild;

class GuildMgr : public SingletonBase, public ListenerNetworkClient, public EventMissItemListener {
  public:
    enum StateGuild { kLocked = 1, kBuilding = 2, kBuilt = 3, kOpen = 4 };
    // What the next answer of the miss-item dialog completes.
    enum ActionConfirm {
        kConfirmKick = 4,
        kConfirmLeave = 5,
        kConfirmBuy = 7,
        kConfirmEdit = 11,
        kConfirmHouse = 14
    };
    // Seconds after leaving a guild during which the guild house only shows the wait.
    static constexpr int kLeaveWaitSeconds = 300;
    static constexpr const char* kLeaveTimeKey = "time_wait_delay_guild";
    static constexpr const char* kHouseId = "guild_house";

    using MemberMap = std::map<int, std::unique_ptr<ItemMemberGuild>>;

    static GuildMgr* share();
    void destroy() override;
    ~GuildMgr() override;

    // --- Life and data ---
    void doGetData();
    void clean();
    void updateTime(float dt);
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    // --- Queries ---
    int getStateGuild() const;
    bool hadInGuild() const { return idGuildOwner > 0; }
    int getIdGuildOwner() const { return idGuildOwner; }
    const std::string& getNameGuildOwner() const { return nameGuildOwner; }
    int getLogoGuildOwener() const { return logoGuildOwner; }
    int getLevelRequireGuildOwner() const { return levelRequireGuildOwner; }
    long long getBuiltSince() const { return builtSince; }
    int getTimeRemainWait() const;
    const std::map<int, std::unique_ptr<ItemObjectGuild>>& getAllGuildList() const { return allGuildList; }
    std::vector<ItemObjectGuild*> getGuildSearchList() const { return rawPointers(guildSearchList); }
    const std::map<int, std::unique_ptr<ItemRequireMember>>& getRequireJonList() const {
        return requireJoinList;
    }
    const std::map<int, ItemShopGuild*>& getItemShop() const { return listShopVisible; }
    const std::map<int, std::unique_ptr<ItemShopGuild>>& getShopUserList() const { return shopUserList; }
    bool getNumGuildAll() const { return !allGuildList.empty(); }
    int getNumRequestJoinGuild() const { return static_cast<int>(requireJoinList.size()); }
    ItemObjectGuild* getObjectGuild(int id) const;
    const MemberMap* getMemberListGuild(int id) const;
    ItemMemberGuild* getItemMem(int guildId, int uId) const;
    int getRoleOwner() const;
    ItemShopGuild* getItemShopGuild(int slot) const;
    int maxMemberGuildOwner() const;
    int getNumMemGuildOwner() const;
    int getNumItemSellOwner() const { return numItemSellOwner; }
    bool isWaiting() const { return isWaitingServer; }
    // The guild's requests answered by one reply each, not answered yet.
    RequestsInFlight requests;
    int getActionConfirm() const { return actionConfirm; }

    // --- Guild list, search and visits ---
    void doSearchGuild(const std::string& text);
    void doVisiGuild(int id);
    void doVisitMem(const ItemMemberGuild* member);

    // --- Founding and editing ---
    void doReadyCreateGuild(const std::string& name, int levelRequire, int logo);
    void doCreateGuild(const std::string& name, int levelRequire, int logo, bool withRuby);
    void doReadyEditGuild(int levelRequire, int logo, const std::string& name);
    void doEditGuild(int levelRequire, int logo, const std::string& name, bool withRuby);

    // --- Joining, leaving and removing ---
    void doRequestJoinGuild(int guildId);
    void doResponseJoin(bool accept, int uId);
    void doReadyLeaveGuildOwner();
    void doLeaveGuildOwner();
    void doReadyKickMem(const ItemMemberGuild* member);
    void doKickMem();

    // --- Guild shop ---
    bool checkMaxItemSell() const;
    void doActionShopByIndex(int slot);
    void doPutItemToSell(const std::string& itemId, int num, int price, int slot);
    void doReadyBuyItem(ItemShopGuild* offer);
    void doBuyItem(ItemShopGuild* offer, bool withRuby);
    void doGetMoneyItem(const ItemShopGuild* record);
    void putDataToItemShopVisible();
    void resetListShopVisible();
    void initListShopVisible() { resetListShopVisible(); }

    // --- Guild house ---
    void openGui();
    void doReadyUnlockGuild();
    void doUnlockGuild(bool withRuby);
    void doOpenBoxGuild();
    void doOpendContext(Model* house);
    // `rubies` is what the progress window takes when this answers true; a refusal gives it back.
    bool doQuickFinishUnlock(int rubies = 0);

    // --- Sends ---
    void sendGetAllGuild();
    void sendGetGuild(int id);
    void sendCreateGuild(const std::string& name, int levelRequire, int logo, bool withRuby);
    void sendJoinGuild(int id);
    void sendLeaveGuild();
    void sendUnlockGuild(bool withRuby);
    void sendGetData();
    void sendGetListJoin();
    void sendFinishUnlockGuild();
    void sendQuickFinishUnlockGuild();
    void sendGetDataShopGuild();
    void sendSellItem(int count, const std::string& itemId, int price, int slot);
    void sendBuyItem(int slot, bool withRuby, int price);
    void sendKickMem(int uId);
    void sendGetDataShopUser();
    void sendAcceptJoin(int uId);
    void sendRejectJoin(int uId);

    // --- Reply handlers ---
    void processGetData(ReceiveGetDataGuild* reply);
    void processGetGuild(ReceiveGuildData* reply);
    void processGetAllGuild(ReceiveGetAllGuild* reply);
    void processSearchGuild(ReceiveGetAllGuild* reply);
    void processGetListJoin(ReceiveGetMemberJoinGuild* reply);
    void processCreateGuild(ReceiveCreateGuild* reply);
    void processEditInfoGuild(ResponseEditInfoGuild* reply);
    void processJoinGuild(ReceiveJoinGuild* reply);
    void processReponseJoinGuild(ReceiveResponsetJoinGuild* reply);
    void processNotifyGuild(NotifyGuild* reply);
    void processLeaveGuild(ReceiveLeaveGuild* reply);
    void processKickMemGuild(ReceiveKickMemGuild* reply);
    void processGetDataShopUser(ReceiveDataShopUserGuild* reply);
    void processGetDataShop(ReceiveGetDataShopGuild* reply);
    void processSellShop(ReceiveSellItemGuild* reply);
    void processNotifySellShop(NotifySellItemGuild* reply);
    void processNotifyBuyShop(NotifyBuyItemGuild* reply);
    void processReceiveGetMoneyShop(ReceiveGetMoneyShopGuild* reply);
    void processUnlockGuild();
    void processFinishUnlock();
    void processQuickFinishUnlock();
    // A refused 23009, 23013 or 23014: the house keeps its state and what the request took comes back.
    void processHouseRefused(int command, int error);
    // A refused 23004, 23018 or 23017, also one sent as its header alone: the gold the request took
    // comes back and the refusal is shown.
    void processPaidRefused(int command, int error);

  private:
    GuildMgr();
    // Frees every record; the own-guild fields and the flags stay.
    void clear();
    // Forgets the own guild.
    void reset();
    void clearAllGuilds();
    void clearSearch();
    void clearMembers();
    MemberMap* ownMembers();
    void setOwnGuildRecord(int numMember);
    // Moves the own guild's member count by one member in or out.
    void countMember(int delta);
    void removeOffersOf(int sellerId);
    void refreshWindow();
    void refreshWindowIfVisible();
    bool windowVisible() const;
    void redrawSlot(ItemShopGuild* record);
    eng::Point slotPosition(int slot) const;
    GuildHouseModel* house() const;
    void showWindow();
    void hideWindow();
    // The founding, edit and purchase answers: each settles the request it answers.
    void answerPaid(int command, const char* payload, int length);
    void holdPaid(int command, int gold, bool withRuby);

    bool isSearchGuild = false;
    long long builtSince = -1;
    int idGuildOwner = -1;
    std::string nameGuildOwner;
    int logoGuildOwner = -1;
    int levelRequireGuildOwner = 0;
    // The own guild's record as it stood before the founding under way, back when it is refused.
    struct OwnRecord {
        int id = -1;
        std::string name;
        int logo = -1;
        int levelRequire = 0;
    };
    OwnRecord ownBeforeFounding;
    std::map<int, std::unique_ptr<ItemObjectGuild>> allGuildList;
    // The search results, owned apart from allGuildList.
    std::vector<std::unique_ptr<ItemObjectGuild>> guildSearchList;
    std::map<int, MemberMap> memberListGuild;
    std::map<int, std::unique_ptr<ItemRequireMember>> requireJoinList;
    std::map<int, std::unique_ptr<ItemShopGuild>> shopGuildList;
    std::map<int, std::unique_ptr<ItemShopGuild>> shopUserList;
    // What each slot of the shop shows: a record of shopUserList or shopGuildList, or none.
    std::map<int, ItemShopGuild*> listShopVisible;
    bool isWaitingServer = false;
    long long timeLeaveGuild = 0;
    bool isVisitGuild = false;
    // The offer waiting for the miss-item dialog and the member waiting for the removal's
    // confirmation are kept by slot and user id and looked up again when the answer comes, so that
    // a reload in between never leaves a dangling record.
    int buyingSlot = -1;
    int kickingUserId = 0;
    int editLevelRequire = 0;
    int editLogo = 0;
    std::string editName;
    int actionConfirm = kConfirmHouse;
    int numItemSellOwner = 0;
    // What the house's unlock, its quick finish and the shop's sales took, until their replies.
    RefundBook refunds;
    // The unlock in flight had its missing gold bought with ruby in the miss-item dialog.
    bool unlockBoughtWithRuby = false;
    // Per founding, edit and purchase in flight, oldest first: whether ruby bought its missing gold.
    std::map<int, std::deque<bool>> paidWithRuby;

    static GuildMgr* instance;
};
