#pragma once
// The account register popup: four input boxes, the register button and a refresh button. Nothing
// in the game opens it, and its buttons and download answer have no work yet.
#include <string>

#include "Gui/BaseGUI.h"
#include "Network/download/IDownloadHandler.h"
#include "engine/ui/EditBoxDelegate.h"

class GUIRegister : public BaseGUI, public eng::EditBoxDelegate, public IDownloadHandler {
  public:
    enum { BTN_REGISTER = 0, BTN_REFRESH = 1 };
    static constexpr int BOX_COUNT = 4;

    ~GUIRegister() override;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override {}
    void updateState(bool state) {}
    void onFinishDownload(DownloadResult result, const std::string& url, const std::string& path) override {}

    void editBoxEditingDidBegin(eng::EditBox* box) override {}
    void editBoxEditingDidEnd(eng::EditBox* box) override {}
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override {}
    void editBoxReturn(eng::EditBox* box) override {}

    eng::EditBox* getBox(int index) const { return index >= 0 && index < BOX_COUNT ? boxes[index] : nullptr; }

  private:
    eng::EditBox* initTextBox(const eng::Rect& rect, int maxLength);

    eng::EditBox* boxes[BOX_COUNT] = {};
};
