#pragma once
// The mail box. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class MailBoxModel : public Model {
  public:
    MailBoxModel(int typeCode, const std::string& typeId);
    // Shows the mail box of the farm now on screen.
    void updateWhenSwitchHouse();
};
