#pragma once
// The chat list: the chat client's lines, newest first. The lines stay the chat client's; the list
// keeps copies of what it shows, so a line freed by the client never leaves it pointing at nothing.
#include <map>
#include <vector>

#include "Game/Guild/ObjectItemChat.h"
#include "Gui/ForwardingTableLayer.h"

class BaseButton;
class BaseGUI;
class CellItemChat;

class TableViewChatGuild : public ForwardingTableLayer {
  public:
    static constexpr int kRowTag = 123;

    ENG_CREATE_FUNC(TableViewChatGuild)
    bool init() override;

    void createWithSize(const eng::Size& view, const eng::Size& cell, BaseGUI* owner);
    void putVectorList();
    void refreshList();
    void addBtnGui(BaseButton*, int) {}

    unsigned numberOfCellsInTableView(eng::TableView*) override {
        return static_cast<unsigned>(lines.size());
    }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned idx) override;

    const std::vector<ObjectItemChat>& getLines() const { return lines; }

  private:
    BaseGUI* owner = nullptr;
    int cellCount = 0;
    std::vector<ObjectItemChat> lines;
    // The size of the row node last filled for each row.
    std::map<unsigned, eng::Size> sizeByRow;
};
