#pragma once
// A clipping strip in which two copies of an amount row scroll to the left without end. Its owner sets
// its content size, the clip area.
#include <string>
#include <vector>

#include "Game/Payment/CClipNode.h"

class TextCardInfo;

class InfoCardNode : public CClipNode {
  public:
    // Points per second at scale 1.
    static constexpr float kSpeed = 300;

    ENG_CREATE_FUNC(InfoCardNode)
    bool init() override;
    void initWithType(bool gold);
    void updateText(const std::vector<std::string>& texts);
    void update(float dt) override;

    TextCardInfo* getFirst() const { return textFirst; }
    float getPosFirst() const { return posFirst; }
    float getPosSecond() const { return posSecond; }

  private:
    void restart();

    float posFirst = 0;
    float posSecond = 0;
    TextCardInfo* textFirst = nullptr;
    TextCardInfo* textSecond = nullptr;
};
