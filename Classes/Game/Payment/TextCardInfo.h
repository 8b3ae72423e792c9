#pragma once
// A row of amount labels, each followed by a gold or ruby icon.
#include <string>
#include <vector>

#include "Gui/CScaleSprite.h"
#include "Utility/LabelBM.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

class TextCardInfo : public eng::Node {
  public:
    ENG_CREATE_FUNC(TextCardInfo)
    ~TextCardInfo() override;
    bool init() override;

    void initText(int count, bool gold);
    // Needs at least as many texts as the row has labels; a shorter list changes nothing.
    void updateText(const std::vector<std::string>& texts);
    void updatePosition();

    const std::vector<eng::RefPtr<LabelBM>>& getLabels() const { return listLabel; }
    const std::vector<eng::RefPtr<CScaleSprite>>& getIcons() const { return listIcon; }

  private:
    void clear();

    std::vector<eng::RefPtr<LabelBM>> listLabel;
    std::vector<eng::RefPtr<CScaleSprite>> listIcon;
    int count = 0;
};
