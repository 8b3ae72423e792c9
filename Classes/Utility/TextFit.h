#pragma once
// A line of text, a name most often, held inside the room its screen gives it: whole where it fits,
// written smaller down to a floor where it does not, and past that cut at a whole character and marked
// "..", so that a player sees both that the text goes on and as much of it as the room holds.
#include <string>

namespace eng {
class LabelProtocol;
class Node;
}  // namespace eng

namespace textfit {

// A text is written no smaller than this share of its label's own scale before it loses characters.
constexpr float kSmallestScale = 0.6f;

// Shows `text` on the label at most `room` points wide (its width times its scale); `scale` is the
// label's scale when the text fits. A room of 0 or less leaves the text whole at that scale.
void fitOrCut(eng::Node& node, eng::LabelProtocol& label, const std::string& text, float room,
              float scale = 1.0f);
template <class Label>
void fitOrCut(Label* label, const std::string& text, float room, float scale = 1.0f) {
    if (label) fitOrCut(*label, *label, text, room, scale);
}

}  // namespace textfit
