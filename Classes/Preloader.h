#pragma once
// The loading screen: asks the server configuration service whether the game is in maintenance and
// where the game and chat servers are, applies the answer, loads every texture pack behind a
// progress bar, then has the session build the game objects and connect. It stays up with a
// "loading" text until a farm is loaded and comes back for every farm reload.
#include <string>

#include "ResMgr/AssetLoader.h"
#include "ResMgr/AssetLoaderHandler.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Layer.h"

namespace eng {
class HttpResponse;
class MenuItem;
class ProgressTimer;
class Touch;
class Event;
}  // namespace eng

class CScaleSprite;
class LabelBM;
class Layer;

class Preloader : public eng::Layer, public AssetLoaderHandler {
  public:
    Preloader();
    ~Preloader() override;

    void creatPreload(::Layer* parent);
    void onEnter() override;
    void checkMaintain();
    void finishCheckMaintain(eng::Ref* node, eng::HttpResponse* response);
    void preloadAssets();
    void onLoadingProcess(int percent) override;
    void onFinishLoadAssets() override;
    void show();
    void hidePreload();
    void hideBtnSignIn();
    void initLoading();
    void initLogin();
    void initButton();
    void meneLoginCallback(eng::Ref* sender);
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The address of the configuration request: the settings' link with the query, every value
    // percent-encoded, ending in the encoded blank the service expects.
    static std::string makeMaintainUrl(const std::string& link, const std::string& userId, int version,
                                       int storeType);
    // Applies a configuration answer; false, with nothing applied, when it does not parse or a member
    // is missing or of another type. `maintenance` is set when the answer stops everything.
    static bool applyMaintainAnswer(const std::string& text, bool& maintenance, std::string& maintenanceText);

    AssetLoader* getAssetLoader() const { return assetLoader.get(); }
    eng::ProgressTimer* getProgressBar() const { return progressBar; }
    CScaleSprite* getProgressFrame() const { return progressFrame; }

  private:
    void fallbackMaintain();
    void timingEvent(const char* name);

    eng::MenuItem* loginButton = nullptr;
    LabelBM* loadingLabel = nullptr;
    eng::RefPtr<AssetLoader> assetLoader;
    eng::ProgressTimer* progressBar = nullptr;
    CScaleSprite* progressFrame = nullptr;
    int clockMark = 0;
};

// The one loading screen, made at load time and kept for the life of the process.
extern Preloader& preloader;
