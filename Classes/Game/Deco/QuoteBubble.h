#pragma once
// The talk bubble of the event figures: a bubble picture with one localised line in it, placed at the
// top-right corner of the figure's animation.
#include <string>
#include <vector>

namespace eng {
class Node;
}  // namespace eng
class LabelBM;
class QELAnimation;
class ZSprite;

class QuoteBubble {
  public:
    static constexpr const char* kPicture = "guiOrderNPC/imgQuoteBig.png";

    // The bubble as a hidden child of the figure, with the localised lines of the keys.
    void create(eng::Node* figure, const std::vector<std::string>& keys);
    // A uniform number in [0, 1): a 31-bit random integer divided by 2^31.
    static float random01();
    // Line ⌊r × (n − 0.01)⌋ of the n lines.
    int pickLine(float r) const;
    void placeAt(QELAnimation* animation);
    void say(int line);
    void hide();
    bool isShown() const;
    const std::vector<std::string>& getLines() const { return listQuote; }
    std::string getText() const;

  private:
    std::vector<std::string> listQuote;
    ZSprite* imgQuote = nullptr;
    LabelBM* lbQuote = nullptr;
};
