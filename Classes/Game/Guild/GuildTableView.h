#pragma once
// What every scrolling list of the guild window shares: a forwarding table layer (the panel passes
// touches on) laid out inside its panel, with the row buttons filed in the panel's button registry.
//
// The list owns the row buttons it makes and frees them with itself; a button is filed under one
// id at a time, and the panel takes them out of its registry before it goes (unfileButtons).
#include <memory>
#include <vector>

#include "Gui/BaseButton.h"
#include "Gui/ForwardingTableLayer.h"

class BaseGUI;

class GuildTableView : public ForwardingTableLayer {
  public:
    // Tag of the row node inside a table cell.
    static constexpr int kRowTag = 123;

    ~GuildTableView() override;
    bool init() override;

    // Stores the sizes and the owner, makes the table view (vertical, top-down unless `horizontal`)
    // and loads it.
    void createWithSize(const eng::Size& view, const eng::Size& cell, BaseGUI* owner,
                        bool horizontal = false);
    // Files the button in the owner's registry under id (replacing what was there), taking it out of
    // any other id first, and gives the button that id. Nothing without an owner.
    void addBtnGui(BaseButton* button, int id);
    // Takes every row button of this list out of the owner's registry.
    void unfileButtons();
    // The panel goes: its registry lets go of the row buttons and the list forgets it (the list
    // itself may live on until the autorelease pool drains).
    void detachOwner();

    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    const eng::Size& getViewSize() const { return viewSize; }
    const eng::Size& getCellSize() const { return cellSize; }

  protected:
    // Keeps a row button for freeing with the list, with the press bubble and a scroll behaviour on
    // this list's table view.
    BaseButton* adoptRowButton(BaseButton* button, bool bubble = true);
    virtual void setUpTableView() {}

    BaseGUI* owner = nullptr;
    std::vector<std::unique_ptr<BaseButton>> rowButtons;
};
