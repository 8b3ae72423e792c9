#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Utility/RequestsInFlight.h"

namespace {

TEST(RequestsInFlight, AnAnswerSettlesOneRequestOfItsCommandAndNoneIsDropped) {
    RequestsInFlight requests;
    requests.sent(7);
    requests.sent(7);
    EXPECT_FALSE(requests.answered(8));
    EXPECT_TRUE(requests.answered(7));
    EXPECT_TRUE(requests.inFlight(7));
    EXPECT_TRUE(requests.answered(7));
    EXPECT_FALSE(requests.inFlight(7));
    EXPECT_FALSE(requests.answered(7));
}

// A lost connection empties every manager's book, copies and books made since included, and a book
// gone before it is not touched.
TEST(RequestsInFlight, ForgettingAllEmptiesEveryLiveBook) {
    RequestsInFlight first;
    auto gone = std::make_unique<RequestsInFlight>();
    first.sent(1);
    gone->sent(1);
    const RequestsInFlight copy = first;
    RequestsInFlight assigned;
    assigned = first;
    gone.reset();
    RequestsInFlight::forgetAll();
    for (const RequestsInFlight* book :
         std::initializer_list<const RequestsInFlight*>{&first, &copy, &assigned})
        EXPECT_FALSE(book->inFlight(1));
    first.sent(2);
    EXPECT_TRUE(first.answered(2)) << "a request sent after the loss is answered";
}

}  // namespace
