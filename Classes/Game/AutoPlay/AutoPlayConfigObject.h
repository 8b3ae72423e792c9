#pragma once
// The fixed settings of auto play: the service packs of the dog care and of the UFO from
// "config/autoPlay.json", the items the UFO may be ordered to make from "config/product_auto.csv",
// and the largest count of one order.
#include <string>
#include <vector>

#include "SingletonBase.h"

// The two helpers a pack buys time for.
enum TYPE_PACK_AUTO_PLAY { TYPE_PACK_DOG_CARE = 1, TYPE_PACK_UFOS = 2 };

// One service pack: its ruby price, the seconds it buys and the id sent to buy it.
struct GEM_TIME_AUTO_PLAY {
    int ruby = 0;
    int time = 0;
    int id = 0;
};

class AutoPlayConfigObject : public SingletonBase {
  public:
    static constexpr int kMaxOrderItem = 50;

    static AutoPlayConfigObject* share();
    void destroy() override;

    const std::vector<GEM_TIME_AUTO_PLAY>& getDogCareConfigList() const { return dogCarePacks; }
    const std::vector<GEM_TIME_AUTO_PLAY>& getUfosConfiglist() const { return ufoPacks; }
    // In ascending byte order of the ids, each id once.
    const std::vector<std::string>& getListProductAuto() const { return productAuto; }
    int getNumMaxOrderItem(const std::string&) const { return kMaxOrderItem; }

    // The packs of one helper from the settings' JSON text; a pack without an integer "ruby" and
    // "time" is left out.
    static std::vector<GEM_TIME_AUTO_PLAY> readPacks(const std::string& json, const char* member);

  private:
    AutoPlayConfigObject() = default;
    void readFileConfig();

    std::vector<GEM_TIME_AUTO_PLAY> dogCarePacks;
    std::vector<GEM_TIME_AUTO_PLAY> ufoPacks;
    std::vector<std::string> productAuto;

    static AutoPlayConfigObject* _instance;
};
