#include "Game/Newspaper/NewspaperMng.h"

NewspaperMng* NewspaperMng::instance = nullptr;

NewspaperMng* NewspaperMng::shared() {
    if (!instance) instance = new NewspaperMng();
    return instance;
}

void NewspaperMng::purge() {
    delete instance;
    instance = nullptr;
}

void NewspaperMng::requestPaperDiscountData() {}
