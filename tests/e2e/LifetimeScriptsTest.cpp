// The desktop host plays, against the stand-in servers, what must not outlive the record it shows:
// the newspaper's discount popup across a return from the background.
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class LifetimeScripts : public TouchScripts {};

TEST_F(LifetimeScripts, AReturnFromTheBackgroundClosesTheDiscountPopupAndItsBuyPlaceThenBuysNothing) {
    // The newspaper opens from level 7.
    const std::vector<Request> seen = play("discount_return.touch", {"--level", "8"});
    EXPECT_EQ(shownScreens("discount.png.nodes", "GuiBuyDiscount"), 1);
    EXPECT_EQ(count(seen, cmd::kGetDataNewspaperAds), 2) << "one offers request a load of the own farm";
    EXPECT_EQ(shownScreens("returned.png.nodes", "GuiBuyDiscount"), 0);
    EXPECT_FALSE(has(seen, cmd::kBuyDiscount)) << "the tap where the buy button was buys nothing";
    EXPECT_EQ(shownScreens("tapped.png.nodes", "GuiBuyDiscount"), 0);
}

}  // namespace
