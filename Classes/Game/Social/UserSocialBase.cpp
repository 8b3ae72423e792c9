/*
 * Loads and saves one platform's user record in the key-value store. setConnected() writes the
 * flag alone, while changes to the public text fields last only after saveToLocal().
 */
#include "Game/Social/UserSocialBase.h"

#include "Utility/DataUtility.h"
#include "Utility/Utility.h"

std::string UserSocialBase::key(const char* suffix) const {
    // Platform 2 with "_userId" gives "platform_2_userId". init() and the saving methods must
    // build the same key, or records already stored would no longer be found.
    return "platform_" + Utility::convertIntLongToString(platform) + suffix;
}

void UserSocialBase::init() {
    DataUtility* store = DataUtility::sharedUserDefault();
    userId = store->getStringForKey(key("_userId").c_str(), "");
    userName = store->getStringForKey(key("_userName").c_str(), "");
    avatar = store->getStringForKey(key("_avatar").c_str(), "");
    connected = store->getBoolForKey(key("_isConnected").c_str(), false);
}

void UserSocialBase::setConnected(bool value) {
    connected = value;
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setBoolForKey(key("_isConnected").c_str(), connected);
    store->flush();
}

void UserSocialBase::saveToLocal() {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setStringForKey(key("_userId").c_str(), userId);
    store->setStringForKey(key("_userName").c_str(), userName);
    store->setStringForKey(key("_avatar").c_str(), avatar);
    store->setBoolForKey(key("_isConnected").c_str(), connected);
    store->flush();
}
