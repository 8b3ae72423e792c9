#pragma once
// Declared for the screen manager, which asks it to create its screens; the payment and purchase promotions feature builds it.
class PayRubiObject {
public:
    static PayRubiObject* share();
    void initGui();
    void doGetData();
    // Opens the ruby-spending gift screen.
    void doOpenGui();
};
