#pragma once
// One pack of gold and ruby on sale for money (general packs and SMS packs).
#include <map>
#include <string>

struct ItemPaymentConfig {
    std::string id;
    int value = 0;
    int ruby = 0;
    int gold = 0;
    std::string title;
    std::map<std::string, std::string> smsByOperator;
    std::string preBodySms;

    // The short number of an operator; "" when the pack has none for it.
    std::string getAdressByProvi(const std::string& operatorKey) const {
        auto it = smsByOperator.find(operatorKey);
        return it == smsByOperator.end() ? std::string() : it->second;
    }
};
