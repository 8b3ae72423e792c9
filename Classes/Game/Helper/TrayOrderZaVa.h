#pragma once
// The helper's tray: a fixed building of the farm layout (type code 11, "tray_order_zava") on which
// the items the helper bought wait, as a hopping product icon, until the player collects them. A tap
// opens the helper's screens, or below the helper's unlock level floats that level at the finger.
#include <string>

#include "Game/Model.h"
#include "Game/Product.h"
#include "engine/base/RefPtr.h"

class TrayOrderZaVa : public Model {
  public:
    static constexpr const char* kTypeId = "tray_order_zava";
    // The number every finished-product icon on the map carries.
    static constexpr int kProductIcon = 1000;

    TrayOrderZaVa(int typeCode, const std::string& typeId);
    ~TrayOrderZaVa() override;

    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;

    // Shows the bought item, replacing any icon shown before.
    void addItemBuy(const std::string& itemId);
    // Flies the shown item with the helper's stored count to the HUD and clears the icon.
    void addEffFlyItem();

    Product* getIcon() const { return icon.get(); }

  private:
    void removeIcon();

    eng::RefPtr<Product> icon;
};
