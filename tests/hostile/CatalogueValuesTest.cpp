// Every number of every reply of the catalogue at INT_MIN, -1, 0 and INT_MAX (an 8- or 16-bit field at
// its own type's ends), all at once, handed to the dispatcher on the loaded own farm with the request it
// answers in flight and with the screens that show the feature's values open, shown again once the
// reply is in, and the weekly event's food tooltip under a finger. Under the sanitizers an overflow or
// a read outside a buffer in any reader, manager or screen stops the program.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Game/Achievement/GUIAchivements.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/GUIActiveAutoPlay.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/GUIRankingVereDaz.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/EventVereDaz/ToolTipFoodVereDazBehavior.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/GUIExpandBoat.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Friend/GUIFriendlySpin.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/Hud/GUITicketTable.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Newspaper/GUINewspaper.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/SpinCar/GUISpinCar.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/GUIEventAnimalInfo.h"
#include "Game/ZooEvent/GUIIntroForest.h"
#include "Gui/TooltipGUI.h"
#include "Network/packet/CommandId.h"
#include "Utility/ConfigBuild.h"
#include "hostile/ReplyShapes.h"
#include "support/AskFor.h"
#include "support/FeatureManagers.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/Replies.h"
#include "support/ReplyCatalogue.h"

namespace {

using hostile::Field;

void putNumber(standin::Bytes& out, int bytes, long long v) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xff));
}

// The value an 8-, 16-, 32- or 64-bit field takes for one of INT_MIN, -1, 0, INT_MAX: its own type's
// end for the narrow ones.
long long valueOf(int bytes, int v) {
    if (v == INT_MIN) return bytes == 1 ? -128 : bytes == 2 ? -32768 : INT_MIN;
    if (v == INT_MAX) return bytes == 1 ? 127 : bytes == 2 ? 32767 : INT_MAX;
    return v;
}

// The body with every number at `v`, the fields that decide what follows at their usual value, every
// list of one record and every text an item the game knows.
void encode(const std::vector<Field>& fields, int v, standin::Bytes& out) {
    int lastRecords = 0;
    for (const Field& f : fields) {
        switch (f.kind) {
            case 's':
                putNumber(out, 2, 4);
                out.insert(out.end(), {'g', 'o', 'l', 'd'});
                break;
            case 'j':
                putNumber(out, 2, 2);
                out.insert(out.end(), {'{', '}'});
                break;
            case 'B':
            case 'H':
            case 'I':
                putNumber(out, f.kind == 'B' ? 1 : f.kind == 'H' ? 2 : 4, 1);
                encode(f.items, v, out);
                lastRecords = 1;
                break;
            case 'P':
                for (int i = 0; i < lastRecords; ++i) encode(f.items, v, out);
                break;
            default: {
                const int bytes = f.kind == 'b' ? 1 : f.kind == 'h' ? 2 : f.kind == 'i' ? 4 : 8;
                putNumber(out, bytes, f.hasFixed ? f.fixed : valueOf(bytes, v));
            }
        }
    }
}

class CatalogueValues : public farmtest::PlayerSession {
  protected:
    void SetUp() override {
        market = ConfigBuild::LANGUAGE_VERSION;
        ConfigBuild::LANGUAGE_VERSION = 0;
        PlayerSession::SetUp();
        game->mineMapWorld = new MineMapWorld();
    }
    void TearDown() override {
        game->visitMineMap(false);
        delete game->mineMapWorld;
        game->mineMapWorld = nullptr;
        PlayerSession::TearDown();
        ConfigBuild::LANGUAGE_VERSION = market;
    }

    void enterFarm() {
        ASSERT_TRUE(loadOwnFarm());
        guiMgr->textInfo->hide();  // the social-login notice of a player above level 5
        testsupport::makeFeatureManagers();
        SpinCar::share()->initGui();
        frames(30);
    }

    void deliver(int command, const standin::Bytes& body, bool chat) {
        std::unique_ptr<CPacket> packet = testsupport::replyPacket(command, 0, body);
        if (chat)
            ChatMgr::share()->onReceived(packet.get());
        else
            listener->onReceived(packet.get());
        frame();
    }

    // The request a reply answers where it is read only as that answer, sent as the game sends it.
    void ask(int command) {
        switch (command) {
            case cmd::kFeedEventAnimal:
                AnimalManager::share()->sendFeedEventAnimal("cute_fox", 0);
                break;
            case cmd::kSufferSpinVereDaz:
                VereDazManager::share()->sendSufferSpinVereDaz(0);
                break;
            case cmd::kSpinCar:
                SpinCar::share()->doSpinCar();
                break;
            case cmd::kGetDecoData:
                DecoMgr::shared()->sendRequestGetData();
                break;
            case cmd::kReceiveTruckBonus:
                if (npcOrderMgr) testsupport::askFor(command);
                break;
            default:
                testsupport::askFor(command);
                break;
        }
    }

    // The screens that show what the reply of `command` brings, shown as the game shows them.
    static void showScreensOf(int command) {
        const auto in = [command](int low, int high) { return command >= low && command <= high; };
        guiMgr->ticketTable->show();
        if (in(cmd::kUpdateRuby, cmd::kOtpVerifyPaymentSea) || in(cmd::kGiftCode, cmd::kBuyPackageSellOff)) {
            guiMgr->exchangePayment->show();
            guiMgr->sellOffItem->show();
        }
        if (in(cmd::kGetFarmData, cmd::kGetPosStorage)) guiMgr->inventory->show();
        if (in(cmd::kGetDataOrderBoat, cmd::kNotifyHelpOrderBoat)) {
            guiMgr->orderBoatTable->refresh();
            guiMgr->orderBoatTable->show();
            guiMgr->orderNextBoat->show();
        }
        if (in(cmd::kGetListNotice, cmd::kGetBonusNotice)) guiMgr->listNotice->show();
        if (in(cmd::kGetSpinCar, cmd::kBuySpinCar)) SpinCar::share()->getGuiSpinCar()->show();
        if (in(cmd::kGetAchievementData, cmd::kGetAchievementDetail)) guiMgr->achivements->show();
        if (in(cmd::kGetOrderNpc, cmd::kBonusOrder)) guiMgr->orderTable->show();
        if (in(cmd::kPutOnShop, cmd::kBuyNpcShop)) guiMgr->roadShop->show();
        if (in(cmd::kGetFriendData, cmd::kGetInfoFriendVuri)) guiMgr->friendBar->show();
        if (in(cmd::kGetDecoData, cmd::kGetDynamicDataDeco)) {
            guiMgr->shop->showShop();
            guiMgr->shop->setTab(5);
        }
        if (in(cmd::kGetFishingData, cmd::kHarvestLobster)) guiMgr->expandBoat->show();
        if (in(cmd::kGetHelpGiftList, cmd::kSpinHelpGift)) guiMgr->friendlySpin->show();
        if (in(cmd::kGetDataAutoPlay, cmd::kActiveUfos)) guiMgr->activeAutoPlay->show();
        if (in(cmd::kGetDataNewspaper, cmd::kBuyDiscount)) guiMgr->newspaper->show();
        if (in(cmd::kGetNoelEventStatics, cmd::kGetNoelRanking)) {
            guiMgr->infoReindeerFull->showGui();
            guiMgr->exchangeCandyToGift->showGui();
            guiMgr->rankingNoel->showGui();
        }
        if (in(cmd::kGetEventVereDaz, cmd::kClaimSpinVereDaz)) {
            guiMgr->feedVereDaz->show();
            guiMgr->rankingVereDaz->show();
            guiMgr->spinRewardVereDaz->show();
        }
        if (in(cmd::kGetAllGuild, cmd::kSearchGuild)) guiMgr->tableGuild->show();
        if (in(cmd::kGetEventAnimalData, cmd::kFriendEventAnimal)) {
            guiMgr->eventAnimalInfo->show();
            guiMgr->introForest->show();
        }
    }

    // The weekly event's food tooltip, which computes with the food's weight and bonus: under a finger
    // when the feeding screen shows the food, else as its behaviour shows it.
    void showWeeklyFoodTooltip() {
        BaseButton* food = guiMgr->feedVereDaz->getButton(GUIFeedVereDaz::BTN_FOOD);
        if (guiMgr->feedVereDaz->isVisible() && food && food->getVisible()) {
            const eng::Point at = food->image->getParent()->convertToWorldSpace(food->image->getPosition());
            touches()->touchesBegan({{1, at}});
            frame();
            touches()->touchesEnded({{1, at}});
            return;
        }
        ToolTipFoodVereDazBehavior tip;
        tip.setTooltipVereDaz(VereDazManager::share()->getFood());
        frame();
        TooltipGUI::hideShared();
    }

    // Every entry of the catalogue whose command `pick` takes, every number at each end in turn.
    void holdEveryNumber(const std::function<bool(int)>& pick) {
        enterFarm();
        int bodies = 0;
        for (const replies::Reply& entry : replies::catalogue()) {
            if (!pick(entry.command)) continue;
            const std::vector<Field> fields = hostile::parseShape(entry.shape);
            for (int v : {INT_MIN, -1, 0, INT_MAX}) {
                SCOPED_TRACE(std::to_string(entry.command) + " " + entry.shape + " at " + std::to_string(v));
                standin::Bytes body;
                encode(fields, v, body);
                if (entry.market >= 0) ConfigBuild::LANGUAGE_VERSION = entry.market;
                const bool chat = entry.socket == ReplySocket::chat;
                if (!chat) {
                    showScreensOf(entry.command);
                    frames(2);
                }
                ask(entry.command);
                deliver(entry.command, body, chat);
                ++bodies;
                if (!chat) {
                    showScreensOf(entry.command);  // drawn again from what the reply left
                    frames(3);
                    if (entry.command >= cmd::kGetEventVereDaz && entry.command <= cmd::kClaimSpinVereDaz)
                        showWeeklyFoodTooltip();
                }
                ConfigBuild::LANGUAGE_VERSION = 0;
                guiMgr->hideAll();
                frames(2);
            }
        }
        frames(60);  // flights land
        EXPECT_GT(bodies, 0);
    }

    int market = 0;
    testsupport::LogCapture log;  // quiet: the bodies' refusals are logged by the hundred
};

TEST_F(CatalogueValues, EveryNumberAtTheEndsOfTheIntRangeWithItsScreensOpen) {
    holdEveryNumber([](int) { return true; });
}

}  // namespace
