#pragma once
// The feedback screen: the categories of "config/setting/feedback.csv" as a list of buttons;
// choosing one closes the screen and opens the device's mail composer to the support address with a
// subject and a body filled from the category, the device and the account. Modal: taps outside it
// do not close it.
#include <memory>
#include <string>
#include <vector>

#include "Game/Setting/FeedBackData.h"
#include "Gui/BaseGUI.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/ui/TableView.h"

class CButton;

class GuiFeedBack : public eng::Ref,
                    public BaseGUI,
                    public eng::TableViewDataSource,
                    public eng::TableViewDelegate {
  public:
    static constexpr const char* TABLE_FILE = "config/setting/feedback.csv";

    ~GuiFeedBack() override;
    void initGUI() override;
    void show() override;
    // Takes every touch while visible.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Reads the categories unless an earlier opening did.
    void loadConfig();
    bool isLoaded() const { return loaded; }
    // The category at an index, or null past the end.
    FeedBackData* getFeedBackData(unsigned index);
    unsigned getCount() const { return static_cast<unsigned>(categories.size()); }

    void onSelectItem(eng::Ref* sender, unsigned event);
    void onSelectClose(eng::Ref* sender, unsigned event);
    // The mail body of a category: its opening text, then the filled device and account template.
    std::string buildMailBody(const FeedBackData& category);
    // Replaces the first occurrence of a placeholder, if any.
    static void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value);

    void scrollViewDidScroll(eng::ScrollView* view) override {}
    void scrollViewDidZoom(eng::ScrollView* view) override {}
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override {}
    eng::Size cellSizeForTable(eng::TableView* table) override { return rowSize; }
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(eng::TableView* table) override { return getCount(); }

    eng::TableView* getTableView() const { return tableView; }
    CButton* getCloseButton() const { return closeButton; }

  private:
    void createScroll();

    float tableWidth = 0;
    float width = 0;
    float height = 0;
    eng::Size rowSize;
    eng::TableView* tableView = nullptr;
    CButton* closeButton = nullptr;
    bool loaded = false;
    std::vector<std::unique_ptr<FeedBackData>> categories;
};
