#pragma once
// A purchase of the missing-item dialog: the shortfall it added to the storage and the ruby it takes
// for it. The action that opened the dialog repeats its request with the bought-with-ruby flag, and
// the server charges the ruby only when it takes that request; a refusal therefore gives the ruby back
// and takes the shortfall back, so that the player holds what they held before the purchase.
#include <map>
#include <string>

struct MissPurchase {
    using Items = std::map<std::string, int>;

    Items bought;
    int ruby = 0;

    bool empty() const { return bought.empty() && ruby <= 0; }
    // What a refusal of a request that took `taken` gives back: the same less the shortfall, which
    // goes with the refused purchase, and the ruby. A count below 0 is taken back: the part of the
    // shortfall that the request did not take.
    Items refundOf(Items taken) const;
    // Takes the shortfall back and gives the ruby back: the refusal of a request that took nothing of
    // its own.
    void undo() const;

    // The purchase the dialog is making while its listener's onDoMissItemListener runs (the ruby is
    // taken right after the call); empty at any other time.
    static const MissPurchase& underWay();
    // The dialog's bracket around that call.
    static void begin(const MissPurchase& purchase);
    static void end();
};
