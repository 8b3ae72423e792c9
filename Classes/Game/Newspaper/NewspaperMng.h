#pragma once
// The newspaper's offers, made on first use.

class NewspaperMng {
public:
    static NewspaperMng* shared();
    static void purge();
    // Requests the newspaper's discount offers (21002).
    void requestPaperDiscountData();

private:
    static NewspaperMng* instance;
};
