#pragma once
// The shop catalogue: one sorted list per shop tab, built from the tables the first time a tab is
// asked for; the limits (and the decoration lists) are refreshed on later requests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SingletonBase.h"
#include "Utility/itemShop.h"

// Decoration sub-tabs of the shop's decoration tab.
enum ID_TAB_DECO_SEPARATE {
    TAB_DECO_ALL = 1,
    TAB_DECO_FLOWER = 2,
    TAB_DECO_VEHICLE = 3,
    TAB_DECO_FENCE = 4,
    TAB_DECO_SPECIAL = 5,
    TAB_DECO_GOLD = 6,
    TAB_DECO_RUBY = 7,
    TAB_DECO_TICKET = 8,
};

class ShopConfig : public SingletonBase {
  public:
    using ShopList = std::vector<itemShop*>;

    static ShopConfig* share();
    void init();
    void destroy() override;

    // The list of a tab (1 buildings, 2 animals, 3 machines, 4 fruit trees, 5 decorations), or null.
    ShopList* getListTab(int tab, int subTab, bool refresh);
    // Position of the first entry with that id in the tab as the shop shows it; 0 when absent.
    int getIndexItem(int tab, const std::string& id);
    void upOrderMachineShop();

    // Higher priority first, then lower level, then name.
    static void sortListByLevel(ShopList& list);

    static ShopConfig* _shopConfig;

  private:
    ShopConfig() = default;
    ~ShopConfig();

    void initTabField();
    void initTabPet();
    void initTabMachine();
    void initTabFruitTree();
    void initTabDeco();
    ShopList* getListTabShopDecoType(int subTab, bool refresh);
    ShopList& initListTabShopDecoType(int subTab);
    std::string getIdbyTypeTabDeco(int subTab) const;
    bool isDecoInTabType(const itemShop& item, int subTab) const;

    // A tab's entries and the list the shop shows of them, in its order.
    struct Tab {
        std::vector<std::unique_ptr<itemShop>> entries;
        ShopList list;
        void add(std::unique_ptr<itemShop> item) {
            list.push_back(item.get());
            entries.push_back(std::move(item));
        }
    };

    // The five tabs; absent until first built.
    std::unique_ptr<Tab> fieldTab;
    std::unique_ptr<Tab> petTab;
    std::unique_ptr<Tab> decoList;
    std::unique_ptr<Tab> fruitTreeTab;
    std::unique_ptr<Tab> machineTab;
    std::map<std::string, std::map<std::string, std::string>> decoTypeTable;
    // Views into the decoration list, built on first demand.
    std::map<int, ShopList> decoSubTabs;
    std::map<int, std::string> subTabNames;
};
