#pragma once
// One row of the mail box list: title, date, the gift or mail icon and the unread mark.
#include "engine/node/Node.h"

class Image;
class LabelBM;
class NoticeData;

class ItemNotice : public eng::Node {
  public:
    static ItemNotice* create(int position, float w, float h);
    void initItem(int position, float w, float h);
    using eng::Node::update;
    void update(const NoticeData* notice);

    LabelBM* getTitleLabel() const { return titleLabel; }

  private:
    int position = 0;
    LabelBM* titleLabel = nullptr;
    LabelBM* dateLabel = nullptr;
    Image* mailIcon = nullptr;
    Image* giftIcon = nullptr;
    Image* newIcon = nullptr;
    float w = 0;
    float h = 0;
};
