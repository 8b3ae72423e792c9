#pragma once
// The layout the two carrier-billing dialogs share: a popup background centred on the screen, a close
// and a confirm button, a title and one text box over its input picture.
#include <string>

namespace eng {
class EditBox;
class EditBoxDelegate;
}  // namespace eng
class BaseButton;
class BaseGUI;
class Image;
class LabelBM;

namespace CarrierDialog {

struct Parts {
    Image* background = nullptr;
    BaseButton* closeButton = nullptr;
    BaseButton* confirmButton = nullptr;
    LabelBM* title = nullptr;
    Image* input = nullptr;
    eng::EditBox* box = nullptr;
};

Parts build(BaseGUI& screen, int closeId, int confirmId, const std::string& title,
            eng::EditBoxDelegate* delegate);
}  // namespace CarrierDialog
