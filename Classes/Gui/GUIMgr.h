/*
 * The named members are borrowed pointers for direct use by other code, while screenList owns the
 * screens behind nearly all of them. Before initGUI just dialog and toast are set; the other
 * members are null, and isReady tells when the set is complete. contextMgr is no screen and has
 * its own unique_ptr; toast and newspaper are held by the layers they are attached to.
 */
#pragma once
// Creates every screen of the game once on its layer, keeps each in a member of its own, ticks the
// screens that run timers and hides nearly all of them when the farm changes.
#include <memory>
#include <vector>

#include "Utility/RawPointers.h"
#include "engine/base/Rect.h"

namespace eng {
// Declared and not included, as the header uses these types only by pointer or reference; the
// source file brings in the full ones.
struct Color3B;
class RenderTexture;
class Sprite;
}  // namespace eng

// Forward declarations keep this widely needed header light. Code that calls a method on a member
// has to include that screen's own header, and so does code that converts the member to BaseGUI*.
class BaseGUI;
class CMessageBox;
class CToast;
class ContextAnimal;
class ContextBeehiveTree;
class ContextControl;
class ContextCoop;
class ContextDecoEff;
class ContextFarm;
class ContextFishingBoat;
class ContextLobsterMachine;
class ContextMachine;
class ContextMgr;
class ContextMonster;
class ContextPetCoop;
class ContextProgressbar;
class GUIAchivements;
class GUIActiveAutoPlay;
class GUIBarFriendName;
class GUIChangeGame;
class GUIChangeName;
class GUIClaimRewardVereDaz;
class GUIConfirm;
class GUICongratulation;
class GUICreatNewSale;
class GUIDisconnect;
class GUIDogCareAuto;
class GUIErrorLoadGame;
class GUIEditSale;
class GUIEventAnimalInfo;
class GUIExchangeCandyToGift;
class GUIExchangeGold;
class GUIExchangePayment;
class GUIExchangeRuby;
class GUIExpInfo;
class GUIExpandBoat;
class GUIFeedReindeer;
class GUIFeedVereDaz;
class GUIFirstPay;
class GUIFriend;
class GUIFriendlySpin;
class GUIFullInventory;
class GUIGoldInfo;
class GUIInfoCombo;
class GUIInfoItemMiss;
class GUIInfoSmsDCB;
class GUIInputMobileNumber;
class GUIIntroEventVereDaz;
class GUIGuideNoel;
class GUIInfoReindeerFull;
class GUIIntroForest;
class GUIMain;
class GUINetFish;
class GUINewspaper;
class GUINpcOrder;
class GUIOrderBoatTable;
class GUIOrderNextBoat;
class GUIOrderTable;
class GUIRankingNoel;
class GUIRankingVereDaz;
class GUIReiceiveGift;
class GUIRoadShop;
class GUISelectProviderSms;
class GUISellOffITem;
class GUISetting;
class GUISpinRewardVereDaz;
class GUISpinerItemNoel;
class GUITableChat;
class GUITableGuild;
class GUITextInfo;
class GUITicketTable;
class GUITooltipBonusOrder;
class GUITutorial;
class GUIUfosAuto;
class GUIUpLevel;
class GUIVoteTillora;
class GuiBuyDiscount;
class GuiCreateLockPassShop;
class GuiDialog;
class GuiEndMineMapAnnounce;
class GuiExpansion;
class GuiFeedBack;
class GuiIntroduceMineMap;
class GuiListNotice;
class GuiMineMain;
class GuiMineMapNext;
class GuiMineMapTutorial;
class GuiMonsterMineMap;
class GuiNoticeView;
class GuiUpgradeBeehive;
class GuiUpgradeMachine;
class MoveGUI;
class ProgressBushFlower;
class ProgressbarBeehive;
class TestGUIInventory;
class TestGUIShop;
class TooltipGUI;

// Other code must not delete a screen it gets from here. A member does not follow a screen that is
// replaced or destroyed elsewhere, so the objects have to live as long as the manager does.
class GUIMgr {
  public:
    // Needs the layer manager in place, as the dialog and the toast go onto their layers at once.
    GUIMgr();
    // Defined in the source file, where BaseGUI and ContextMgr are complete types; the unique_ptrs
    // cannot delete a type that is only declared.
    ~GUIMgr();
    // A copy would share the raw pointers without owning the screens. The unique_ptr members rule
    // it out as well; this says so openly.
    GUIMgr(const GUIMgr&) = delete;
    GUIMgr& operator=(const GUIMgr&) = delete;

    // Call once, after the constructor and before hideAll or clean.
    void initGUI();
    // Called with the time since the last tick; harmless before initGUI has finished, as it
    // returns at once.
    void onUpdate(float dt);
    // An empty hook: a call has no effect, so timers have to hang on onUpdate.
    void onUpdateBySecond() {}
    // Hides by a fixed list of names. A screen that has to vanish with the others must be added
    // there.
    void hideAll();
    void clean();
    // An outline picture of a sprite: the sprite drawn 24 times around a circle of the given size,
    // in the colour and opacity given, placed where the sprite stands.
    eng::RenderTexture* creatStroke(eng::Sprite* sprite, int size, const eng::Color3B& colour, int opacity);

    // False also while initGUI is still running, when some members are set and others are null.
    bool isReady() const { return ready; }
    // Builds a new vector on each call; the pointers in it stay owned by the manager. The order is
    // that of making, so the dialog comes first. The toast, the newspaper and the screens of the
    // shared objects such as SpinCar are not in it.
    std::vector<BaseGUI*> getScreenList() const { return rawPointers(screenList); }
    // The world boxes of what the HUD (its counters, bars and buttons) shows now, one a widget: the
    // places a window that stands by a map object keeps off.
    std::vector<eng::Rect> hudBoxes() const;

    // Set by the constructor, so usable before initGUI.
    GuiDialog* dialog = nullptr;
    // Set by the constructor too, but a child of layer 6 and not owned by screenList.
    CToast* toast = nullptr;
    GUIGoldInfo* goldInfo = nullptr;
    GUIExpInfo* expInfo = nullptr;
    GUIBarFriendName* barFriendName = nullptr;
    ContextFarm* contextFarm = nullptr;
    ContextControl* contextControl = nullptr;
    ContextCoop* contextCoop = nullptr;
    ContextMachine* contextMachine = nullptr;
    ContextAnimal* contextAnimal = nullptr;
    ContextPetCoop* contextPetCoop = nullptr;
    ContextLobsterMachine* contextLobsterMachine = nullptr;
    ContextProgressbar* contextProgressbar = nullptr;
    ContextFishingBoat* contextFishingBoat = nullptr;
    ContextDecoEff* contextDecoEff = nullptr;
    ProgressBushFlower* progressBushFlower = nullptr;
    ContextBeehiveTree* contextBeehiveTree = nullptr;
    ProgressbarBeehive* progressbarBeehive = nullptr;
    // Null until initGUI has made the first context screens. Declared before screenList, so even
    // the implicit destruction, which runs backwards, would take the screens first.
    std::unique_ptr<ContextMgr> contextMgr;
    MoveGUI* moveGui = nullptr;
    GUIMain* mainHud = nullptr;
    GuiMineMain* mineMain = nullptr;
    GUIFriend* friendBar = nullptr;
    TestGUIShop* shop = nullptr;
    GUITableChat* tableChat = nullptr;
    GUIRoadShop* roadShop = nullptr;
    GUICreatNewSale* creatNewSale = nullptr;
    GUIEditSale* editSale = nullptr;
    GuiListNotice* listNotice = nullptr;
    GUIReiceiveGift* receiveGift = nullptr;
    GuiNoticeView* noticeView = nullptr;
    GUINpcOrder* npcOrder = nullptr;
    GUIOrderTable* orderTable = nullptr;
    GUISetting* setting = nullptr;
    GuiFeedBack* feedBack = nullptr;
    CMessageBox* messageBox = nullptr;
    GUIChangeName* changeName = nullptr;
    TooltipGUI* tooltip = nullptr;
    GUITooltipBonusOrder* tooltipBonusOrder = nullptr;
    GUITutorial* tutorial = nullptr;
    GUIEventAnimalInfo* eventAnimalInfo = nullptr;
    GUIIntroForest* introForest = nullptr;
    GUITicketTable* ticketTable = nullptr;
    // A child of layer 2 and not an entry of screenList; hideAll does not touch it.
    GUINewspaper* newspaper = nullptr;
    GuiCreateLockPassShop* createLockPassShop = nullptr;
    GUIVoteTillora* voteTillora = nullptr;
    GUIOrderBoatTable* orderBoatTable = nullptr;
    GuiBuyDiscount* buyDiscount = nullptr;
    GUIChangeGame* changeGame = nullptr;
    GUIOrderNextBoat* orderNextBoat = nullptr;
    GuiMineMapNext* mineMapNext = nullptr;
    GuiUpgradeBeehive* upgradeBeehive = nullptr;
    GuiUpgradeMachine* upgradeMachine = nullptr;
    GuiExpansion* expansion = nullptr;
    GUIExpandBoat* expandBoat = nullptr;
    GUINetFish* netFish = nullptr;
    GUITableGuild* tableGuild = nullptr;
    GUIUpLevel* upLevel = nullptr;
    GUIAchivements* achivements = nullptr;
    GUIFriendlySpin* friendlySpin = nullptr;
    GUITextInfo* textInfo = nullptr;
    TestGUIInventory* inventory = nullptr;
    GUISellOffITem* sellOffItem = nullptr;
    GUIFullInventory* fullInventory = nullptr;
    GUIInfoItemMiss* infoItemMiss = nullptr;
    GUIRankingVereDaz* rankingVereDaz = nullptr;
    GUISpinRewardVereDaz* spinRewardVereDaz = nullptr;
    GUIIntroEventVereDaz* introEventVereDaz = nullptr;
    GUIFeedVereDaz* feedVereDaz = nullptr;
    GUIClaimRewardVereDaz* claimRewardVereDaz = nullptr;
    GUIInfoCombo* infoCombo = nullptr;
    GUIDogCareAuto* dogCareAuto = nullptr;
    GUIUfosAuto* ufosAuto = nullptr;
    GUIActiveAutoPlay* activeAutoPlay = nullptr;
    GUIExchangePayment* exchangePayment = nullptr;
    GUIExchangeGold* exchangeGold = nullptr;
    GUIExchangeRuby* exchangeRuby = nullptr;
    GUICongratulation* congratulation = nullptr;
    GUISelectProviderSms* selectProviderSms = nullptr;
    GUIFirstPay* firstPay = nullptr;
    GUIInfoSmsDCB* infoSmsDcb = nullptr;
    GUIInputMobileNumber* inputMobileNumber = nullptr;
    GUIConfirm* confirm = nullptr;
    GUIDisconnect* disconnect = nullptr;
    GUIErrorLoadGame* errorLoadGame = nullptr;
    GuiMineMapTutorial* mineMapTutorial = nullptr;
    GuiIntroduceMineMap* introduceMineMap = nullptr;
    GuiEndMineMapAnnounce* endMineMapAnnounce = nullptr;
    GuiMonsterMineMap* monsterMineMap = nullptr;
    // Made near the end of initGUI, long after contextMgr's init, unlike the other context
    // screens.
    ContextMonster* contextMonster = nullptr;
    GUIFeedReindeer* feedReindeer = nullptr;
    GUISpinerItemNoel* spinerItemNoel = nullptr;
    GUIInfoReindeerFull* infoReindeerFull = nullptr;
    GUIExchangeCandyToGift* exchangeCandyToGift = nullptr;
    GUIRankingNoel* rankingNoel = nullptr;
    GUIGuideNoel* guideNoel = nullptr;

  private:
    // Marks "no z-order given". The largest 32-bit int is used because 0 and -1 are real orders
    // that initGUI passes.
    static constexpr int kNoZOrder = 0x7fffffff;
    // Creates one screen on its layer, with its fog and z-order, and keeps it in the list.
    template <class T>
    void create(T*& member, int layer, bool fog, int z = kNoZOrder);

    // Every screen made, in the order of making.
    std::vector<std::unique_ptr<BaseGUI>> screenList;
    // Goes from false to true once, at the end of initGUI, and is not set back.
    bool ready = false;
};

// The one access point for other code; null until the manager has been made and stored.
extern GUIMgr* guiMgr;
