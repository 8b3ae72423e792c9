#pragma once
// The native message box. It never blocks: on the device the host shows it; here it is logged and
// recorded. The host installs a presenter to take the boxes over.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class MessageBox {
  public:
    struct Shown {
        std::string text;
        std::string title;
    };
    using Presenter = std::function<void(const std::string& text, const std::string& title)>;

    static void show(const char* text, const char* title);
    static void setPresenter(Presenter presenter);
    static std::vector<Shown> shown();
    static void clearShown();
};

}  // namespace eng
