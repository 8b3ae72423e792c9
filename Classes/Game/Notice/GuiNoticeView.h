#pragma once
// One notice: title, picture (or the plain popup background), body text in a scroll view, the gifts
// as count-and-icon labels, and one action button whose effect depends on the notice's type (go
// back, claim the gifts, open a link or a social page, open a payment screen, promote an app).
#include <string>
#include <vector>

#include "Gui/BaseGUI.h"
#include "Gui/CItemLabel.h"
#include "engine/base/RefPtr.h"

class GiftNotice;
class ImageView;
class LabelBM;
class NoticeContentData;
namespace eng {
class Node;
class ScrollView;
class Sprite;
}  // namespace eng

class GuiNoticeView : public BaseGUI {
  public:
    static constexpr int kClose = 0;
    static constexpr int kAction = 2;
    static constexpr int kPictureZ = 1001;
    static constexpr int kGiftZ = 1003;
    static constexpr int kActionZ = 1004;

    ~GuiNoticeView() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    virtual void show(NoticeContentData* content);
    using BaseGUI::show;

    void initDowloadNotice();
    void creatScroll();
    void updateListBonus();
    void update(const std::vector<GiftNotice*>& gifts);
    void update(const GiftNotice* gift, int position);
    void updateText();
    void doActionCommon();
    void doPromotionApps(NoticeContentData* content);
    void processGetItemBonus(bool success);

    // Only web addresses go to the host; anything else from the server is refused.
    static bool isWebLink(const std::string& url);

    NoticeContentData* getContent() const { return content; }
    const std::vector<eng::RefPtr<CItemLabel>>& getGiftLabels() const { return giftLabels; }
    ImageView* getImageView() const { return imageView; }
    LabelBM* getTitleLabel() const { return titleLabel; }
    LabelBM* getTextLabel() const { return textLabel; }
    int getGiftsPerRow() const { return giftsPerRow; }
    float getContentWidth() const { return contentWidth; }

  private:
    std::vector<GiftNotice*> giftList() const;
    void backToList();

    eng::Node* scrollContainer = nullptr;
    NoticeContentData* content = nullptr;
    eng::ScrollView* textScroll = nullptr;
    eng::Sprite* popup = nullptr;
    BaseButton* actionButton = nullptr;
    LabelBM* titleLabel = nullptr;
    std::vector<eng::RefPtr<CItemLabel>> giftLabels;
    float contentWidth = 0;
    float contentHeight = 0;
    float iconHeight = 0;
    float giftWidth = 0;
    int giftsPerRow = 1;
    float width = 0;
    float height = 0;
    bool hasGifts = false;
    LabelBM* textLabel = nullptr;
    ImageView* imageView = nullptr;
};
