#pragma once
// One row of the achievements window: name, description, progress bar with its count, the ruby reward
// of the next tier, the tier marks and, once the goal is reached, the claim button. The row owns its
// claim button; the window only files it under the row's claim id.
#include <memory>

#include "Gui/Image.h"

namespace eng {
class ProgressTimer;
}
class BaseButton;
class LabelBM;
struct ItemAchivement;

class CTNItemAchivement : public Image {
  public:
    static constexpr const char* kFrame = "achivements/bg1.png";
    static constexpr const char* kClaimFrame = "achivements/button_nhanthuong.png";

    CTNItemAchivement();
    ~CTNItemAchivement() override;

    void initItem();
    void refresh(ItemAchivement* record);
    void updateItem(ItemAchivement* record);
    void clean();
    // The bar's percent for a progress: full at the goal, else count * 98 / goal + 2.
    static int barPercent(int count, int goal);

    ItemAchivement* getRecord() const { return record; }
    BaseButton* getClaimButton() const { return claimButton.get(); }
    Image* getClaimCopy() const { return claimCopy; }
    Image* getProgressFrame() const { return progressFrame; }
    eng::ProgressTimer* getProgressBar() const { return progressBar; }
    Image* getTierMark(int k) const { return k >= 1 && k <= 3 ? tierMarks[k - 1] : nullptr; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getRewardLabel() const { return rewardLabel; }
    LabelBM* getProgressLabel() const { return progressLabel; }

  private:
    LabelBM* nameLabel = nullptr;
    // The name's room: from its place to a little short of the reward's ruby.
    float nameRoom = 0;
    LabelBM* descriptLabel = nullptr;
    LabelBM* rewardLabel = nullptr;
    Image* rubyIcon = nullptr;
    Image* tierMarks[3] = {nullptr, nullptr, nullptr};
    LabelBM* progressLabel = nullptr;
    Image* progressFrame = nullptr;
    eng::ProgressTimer* progressBar = nullptr;
    std::unique_ptr<BaseButton> claimButton;
    Image* claimCopy = nullptr;
    ItemAchivement* record = nullptr;
};
