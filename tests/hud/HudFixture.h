#pragma once
// A running root scene with its layers, the shipped game tables and a fresh player state, for the
// HUD screens; each test builds the screen it drives.
#include <memory>

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "SingletonBase.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "gui/GuiTestSupport.h"
#include "support/FreshInstall.h"

class HudTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        testsupport::forgetStoredData();
        config = new Config();
        config->readAllConfig();
        dataMgr = new DataMgr();
    }
    void TearDown() override {
        delete dataMgr;
        dataMgr = nullptr;
        delete config;
        config = nullptr;
        SingletonBase::destroyAll();
        GuiTest::TearDown();
    }

    // Builds a screen on a layer of the root scene, as the screen manager does.
    template <class Screen>
    std::unique_ptr<Screen> make(int layer, bool fog) {
        auto screen = std::make_unique<Screen>();
        screen->initWithParent(layer, fog);
        return screen;
    }

    // The screen point of a button, for tapping it.
    static eng::Point at(BaseButton* button) {
        Image* image = button->image;
        return image->getParent()->convertToWorldSpace(image->getPosition());
    }
    // Taps a button once its screen has finished opening.
    void press(BaseButton* button) {
        step(0.5f);
        tap(at(button));
    }

    UserInfo* me() { return dataMgr->getMyInfo(); }
    // The text a screen shows for a key.
    static std::string localized(const char* key) { return CCLocalizedString(key, key); }
};
