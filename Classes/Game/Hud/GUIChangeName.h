#pragma once
// The farm-name popup. Opened by the tutorial step that names the farm, it keeps reopening itself
// until a changed name has been sent.
#include <string>

#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
}

class GUIChangeName : public BaseGUI, public eng::EditBoxDelegate {
  public:
    static constexpr int BTN_OK = 0;
    static constexpr int MIN_NAME_CHARS = 3;
    static constexpr int MAX_NAME_CHARS = 12;

    ~GUIChangeName() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void show() override;
    void onListenerHide() override;

    void editBoxEditingDidBegin(eng::EditBox* box) override {}
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override {}

    void setShowTut(bool on);
    bool isShowTut() const { return tutorialMode; }
    eng::EditBox* getNameBox() const { return nameBox; }
    // UTF-8 characters: every byte that is not a continuation byte.
    static int countChars(const std::string& text);

  private:
    void initTextBox();

    Image* bg = nullptr;
    float width = 0;
    float height = 0;
    BaseButton* btnOk = nullptr;
    bool tutorialMode = false;
    eng::EditBox* nameBox = nullptr;
};
