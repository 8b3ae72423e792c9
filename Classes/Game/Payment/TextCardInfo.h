#pragma once
// A row of amount labels, each followed by a gold or ruby icon.
#include <string>
#include <vector>

#include "engine/node/Node.h"

class CScaleSprite;
class LabelBM;

class TextCardInfo : public eng::Node {
  public:
    ENG_CREATE_FUNC(TextCardInfo)
    ~TextCardInfo() override;
    bool init() override;

    void initText(int count, bool gold);
    // Needs at least as many texts as the row has labels; a shorter list changes nothing.
    void updateText(const std::vector<std::string>& texts);
    void updatePosition();

    const std::vector<LabelBM*>& getLabels() const { return listLabel; }
    const std::vector<CScaleSprite*>& getIcons() const { return listIcon; }

  private:
    void clear();

    std::vector<LabelBM*> listLabel;
    std::vector<CScaleSprite*> listIcon;
    int count = 0;
};
