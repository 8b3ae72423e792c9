#include "Utility/RequestsInFlight.h"

#include <algorithm>
#include <vector>

namespace {
// Every live book, so that a lost connection empties them all; the game runs them on its one thread.
std::vector<RequestsInFlight*>& books() {
    static std::vector<RequestsInFlight*> all;
    return all;
}
}  // namespace

RequestsInFlight::RequestsInFlight() {
    books().push_back(this);
}

RequestsInFlight::RequestsInFlight(const RequestsInFlight& other) : counts(other.counts) {
    books().push_back(this);
}

RequestsInFlight::~RequestsInFlight() {
    auto& all = books();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void RequestsInFlight::forgetAll() {
    for (RequestsInFlight* book : books()) book->clear();
}
