#pragma once
#include <string>

namespace eng {

class EditBox;

class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;
    // The keyboard opened for the box.
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    // On a confirmed entry, in this order: text changed (once), did end, return.
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxReturn(EditBox* box) {}
};

}  // namespace eng
