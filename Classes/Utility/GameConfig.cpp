#include "Utility/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "DeviceInfo.h"
#include "Utility/ACSVParser.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataUtility.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

GameConfig* GameConfig::instance = nullptr;
GameConfig::Hooks GameConfig::hooks;

namespace {
const char* const kDoubleRuby = "ruby_setting_double";
const char* const kReloadAvatar = "need_reload_avarta";
}  // namespace

GameConfig* GameConfig::shared() {
    if (!instance) {
        instance = new GameConfig();
        instance->loadData();
        instance->autoDestroy();
    }
    return instance;
}

void GameConfig::destroy() {
    delete instance;
    instance = nullptr;
}

void GameConfig::loadData() {
    acsvparser::ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    std::string path = eng::FileUtils::getInstance().fullPathForFilename("config.csv");
    bool parsed = parser.ParseFile(path, acsvparser::ACSVParser::ENCODING_ANSI, true);
    ENG_ASSERT(parsed, "Khong load duoc screen config");
    if (parsed) {
        auto cell = [&parser](const char* name) { return parser.GetContentForHeaderAt(name, 0); };
        serverIp = cell("serverIp").GetString();
        serverPort = cell("serverPort").GetInt();
        chatIp = cell("chatIp").GetString();
        chatPort = cell("chatPort").GetInt();
        clientVersion = cell("clientVersion").GetInt();
        storeType = cell("storeType").GetInt();
        encryptImage = cell("encryptImage").GetInt() > 0;
        encryptCommon = cell("encryptCommon").GetInt() > 0;
        linkRequest = cell("linkRequest").GetString();
        subProId = cell("subProId").GetInt();
        refCode = cell("refCode").GetString();
        std::vector<std::string> hosts;
        std::stringstream list(cell("paymentHosts").GetString());
        for (std::string host; std::getline(list, host, ';');)
            if (!host.empty()) hosts.push_back(host);
        setPaymentHosts(hosts);
    }
    updateRefCodeFromJNI();
}

void GameConfig::setPaymentHosts(const std::vector<std::string>& hosts) {
    paymentHosts.clear();
    for (std::string host : hosts) {
        for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        paymentHosts.push_back(host);
    }
}

bool GameConfig::isPaymentPageAllowed(const std::string& url) const {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    std::string lower = url;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.compare(0, scheme.size(), scheme) != 0) return false;
    const size_t end = lower.find_first_of("/?#", scheme.size());
    const std::string authority =
        lower.substr(scheme.size(), end == std::string::npos ? end : end - scheme.size());
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    const size_t colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) return false;
    }
    return std::find(paymentHosts.begin(), paymentHosts.end(), host) != paymentHosts.end();
}

void GameConfig::updateRefCodeFromJNI() {
    if (storeType == 0) {
        storeType = std::atoi(getQuentaRefCode().c_str());
        eng::log("updated storetype %i", storeType);
    } else if (storeType == 5 && std::atoi(refCode.c_str()) == 0) {
        refCode = getQuentaRefCode();
    }
}

void GameConfig::setIpServerAndPot(const std::string& ip, int port) {
    serverIp = ip;
    serverPort = port;
}

void GameConfig::setIpServerAndPortChat(const std::string& ip, int port) {
    chatIp = ip;
    chatPort = port;
}

void GameConfig::setSourceType(int type) {
    eng::log("######### setSourceType %d", type);
    storeType = type;
}

void GameConfig::setConfigDoubleRuby(bool value) {
    DataUtility::sharedUserDefault()->setBoolForKey(kDoubleRuby, value);
    DataUtility::sharedUserDefault()->flush();
}

bool GameConfig::getValueConfigDoubleRuby() {
    return DataUtility::sharedUserDefault()->getBoolForKey(kDoubleRuby, false);
}

void GameConfig::saveNeedReloadAvatarToCache(bool value) {
    DataUtility::sharedUserDefault()->setBoolForKey(kReloadAvatar, value);
    DataUtility::sharedUserDefault()->flush();
}

bool GameConfig::isNeedReloadAvatar() {
    return DataUtility::sharedUserDefault()->getBoolForKey(kReloadAvatar, false);
}

void GameConfig::deleteCacheAvatar() {
    if (!isNeedReloadAvatar()) return;
    if (hooks.clearAvatarCache) hooks.clearAvatarCache();
    saveNeedReloadAvatarToCache(false);
    refreshAvatar = true;
}

void GameConfig::doRefreshAvatarOwner() {
    if (!refreshAvatar) return;
    if (hooks.refreshOwnAvatar) hooks.refreshOwnAvatar();
    refreshAvatar = false;
}

bool GameConfig::isReleaseGame() const {
    return ConfigBuild::MODE_GAME_DEBUG == 0;
}
