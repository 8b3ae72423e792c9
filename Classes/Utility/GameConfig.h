#pragma once
// The settings one installation runs with, read once from "config.csv" at the resource root; the
// server configuration answer and the login replace some of them later.
#include <functional>
#include <string>
#include <vector>

#include "SingletonBase.h"

class GameConfig : public SingletonBase {
  public:
    // What the avatar refresh asks of the friend features. The session wires these once at start-up
    // (Game::wireLowerLayers) so that the settings name no feature.
    struct Hooks {
        // Empties the host's cache of avatar pictures.
        std::function<void()> clearAvatarCache;
        // Sends the own avatar again to what shows it.
        std::function<void()> refreshOwnAvatar;
    };
    static Hooks hooks;

    static GameConfig* shared();
    void destroy() override;

    const std::string& getServerIp() const { return serverIp; }
    int getServerPort() const { return serverPort; }
    void setIpServerAndPot(const std::string& ip, int port);
    const std::string& getIpServerChat() const { return chatIp; }
    int getPortServerChat() const { return chatPort; }
    void setIpServerAndPortChat(const std::string& ip, int port);

    int getCurrentVersion() const { return clientVersion; }
    bool hasNewVersion(int version) const { return clientVersion < version; }
    void setLink(const std::string& url) { link = url; }
    const std::string& getLinkDownLoad() const { return link; }
    const std::string& getLinkRequest() const { return linkRequest; }

    int getStoreType() const { return storeType; }
    void setStoreType(int type) { storeType = type; }
    void setSourceType(int type);
    bool isEncryptImage() const { return encryptImage; }
    bool isEncryptCommon() const { return encryptCommon; }
    int getSubProId() const { return subProId; }
    void setSubProId(int id) { subProId = id; }
    const std::string& getRefCode() const { return refCode; }
    void setRefCode(const std::string& code) { refCode = code; }

    void setConfigDoubleRuby(bool value);
    bool getValueConfigDoubleRuby();
    void saveNeedReloadAvatarToCache(bool value);
    bool isNeedReloadAvatar();
    // At the end of a farm load: empty the host's avatar cache when asked to, then send the own
    // avatar again.
    void deleteCacheAvatar();
    void doRefreshAvatarOwner();
    void setRefreshAvatar(bool value) { refreshAvatar = value; }
    bool isRefreshAvatar() const { return refreshAvatar; }
    bool isReleaseGame() const;

    // Payment and bank-link pages from the server open only as https addresses on these hosts.
    bool isPaymentPageAllowed(const std::string& url) const;
    void setPaymentHosts(const std::vector<std::string>& hosts);

    void updateMoneyRubyCard(const std::vector<std::string>& cards) { moneyCards = cards; }
    const std::vector<std::string>& getListMoneyCardToRuby() const { return moneyCards; }

  private:
    GameConfig() = default;
    void loadData();
    void updateRefCodeFromJNI();

    // Every field starts defined, so settings that fail to load leave zeros, not garbage.
    std::string serverIp;
    int serverPort = 0;
    std::string chatIp;
    int chatPort = 0;
    int clientVersion = 0;
    std::string link;
    int storeType = 0;
    bool encryptImage = false;
    bool encryptCommon = false;
    std::string linkRequest;
    std::vector<std::string> moneyCards;
    std::vector<std::string> paymentHosts;
    int subProId = 0;
    std::string refCode;
    bool refreshAvatar = false;

    static GameConfig* instance;
};
