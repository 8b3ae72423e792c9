#pragma once
// Build-wide values: the market the client runs in, the feedback address and the build mode.
#include <string>

class ConfigBuild {
  public:
    // 0 home market, 1 English, 2 Indonesian, 3 Thai, 4 Malaysian (English texts), 5 Myanmar.
    // Starts at the build's market setting; the server configuration's country changes it.
    static int LANGUAGE_VERSION;
    static std::string MAIL_FEEDBACK;
    static const int MODE_GAME_DEBUG = 0;
    // The application id of the app package; the store page is "market://details?id=" + this.
    static constexpr const char* APP_PACKAGE_ID = "com.qel.veltaro";
    // Base address of the Facebook Graph API (version 2.11) that the profile and friend queries use.
    static constexpr const char* FACEBOOK_GRAPH_URL = "https://graph.facebook.com/v2.11";

    // Takes a market value 0 to 5; anything else is logged and ignored.
    static void setLanguageVersion(int version);
    static bool isModeDev() { return false; }
    // The features that exist only in the home market.
    static bool checkFeaturesOpen() { return LANGUAGE_VERSION == 0; }
};
