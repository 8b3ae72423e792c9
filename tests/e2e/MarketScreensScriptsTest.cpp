// The screens that differ by market, played in every market that shows them: the home market's build
// and the stand-ins' country for the markets 2 to 5 beside the build's English market. The first
// offer and the windows the HUD opens (hud_windows.touch) in all six; the achievements and the
// road-side stand's sale, whose texts differ by market, in the five markets their own cases leave
// out. Every screenshot passes the screen check; each case also makes sure its pictures show the
// screens they were taken for, so that a script that lost its way cannot pass unseen.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

struct MarketPlay {
    const char* name;
    const char* country;  // the stand-ins' --country; none for the home market's build and market 1
    Market build;
};

const MarketPlay kMarkets[] = {{"home", nullptr, Market::Home}, {"en", nullptr, Market::Build},
                               {"id", "id", Market::Build},     {"th", "th", Market::Build},
                               {"my", "my", Market::Build},     {"mm", "mm", Market::Build}};

struct ScriptPlay {
    const char* script;
    // Each picture with the screen it was taken for (the start of its name: the payment's first
    // screen differs by market).
    std::vector<std::pair<const char*, const char*>> pictures;
    bool englishToo;  // the script has no case of its own in the English market
};

const ScriptPlay kScripts[] = {
    {"hud_windows.touch",
     {{"first-offer.png", "GUIFirstPay"},
      {"login-notice.png", "GUITextInfo"},
      {"settings.png", "GUISetting"},
      {"friends.png", "GUIFriend"},
      {"shop.png", "TestGUIShop"},
      {"tickets.png", "GUITicketTable"},
      {"sell-off.png", "GUISellOffITem"},
      {"gold.png", "GUIExchange"}},
     true},
    {"achievements.touch",
     {{"achievements.png", "GUIAchivements"}, {"claimed.png", "GUIAchivements"}},
     false},
    {"road_shop.touch",
     {{"stand.png", "GUIRoadShop"}, {"sale.png", "GUICreatNewSale"}, {"edit.png", "GUIEditSale"}},
     false},
};

struct Case {
    const MarketPlay* market;
    const ScriptPlay* script;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.script->script << " in " << c.market->name;
}

std::vector<Case> everyCase() {
    std::vector<Case> out;
    for (const ScriptPlay& script : kScripts)
        for (const MarketPlay& market : kMarkets)
            if (script.englishToo || market.country || market.build == Market::Home)
                out.push_back({&market, &script});
    return out;
}

class MarketScreens : public TouchScripts, public ::testing::WithParamInterface<Case> {};

TEST_P(MarketScreens, EveryScreenPassesTheScreenCheck) {
    const Case& c = GetParam();
    const std::string script = c.script->script;
    keptAs = script.substr(0, script.find('.')) + "_" + c.market->name;
    std::vector<std::string> flags;
    if (c.market->country) flags = {"--country", c.market->country};
    // The home market offers its auto play at the farm load, over what the script taps: with the dog
    // care and the UFO used before, none is offered.
    if (c.market->build == Market::Home) flags.insert(flags.end(), {"--dog-care-used", "--ufo-used"});
    play(script, flags, false, c.market->build);
    for (const auto& [picture, screen] : c.script->pictures) {
        const std::vector<std::string> onShow = screensOnShow(std::string(picture) + ".nodes");
        EXPECT_TRUE(std::any_of(onShow.begin(), onShow.end(),
                                [&](const std::string& s) { return s.rfind(screen, 0) == 0; }))
            << picture << " in " << c.market->name << " shows no " << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMarket, MarketScreens, ::testing::ValuesIn(everyCase()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.script->script;
                             name = name.substr(0, name.find('.')) + "_" + info.param.market->name;
                             return name;
                         });

}  // namespace
