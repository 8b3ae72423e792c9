#pragma once
// The box beside a tapped member row with the visit and remove buttons.
#include "Gui/Image.h"

class BaseButton;
class BaseGUI;

class ContainerBtnGuild : public Image {
  public:
    static constexpr int kBtnVisit = 4;
    static constexpr int kBtnKick = 5;

    explicit ContainerBtnGuild(const char* picture) : Image(picture) {}
    ~ContainerBtnGuild() override = default;

    // Makes both buttons in the screen's registry, with this box as their parent node.
    void addBtn(BaseGUI* gui);

    BaseButton* getKickButton() const { return btnKick; }

  private:
    BaseButton* btnKick = nullptr;
    BaseButton* btnVisit = nullptr;
};
