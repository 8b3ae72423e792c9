#pragma once
// How lines sit inside a label's width, and the block inside its height.

namespace eng {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

}  // namespace eng
