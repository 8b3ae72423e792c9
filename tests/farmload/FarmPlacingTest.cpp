// The placing of farm-load records on the map, one reply at a time: what the world and the objects keep
// (tiles, occupancy, server ids, growth timers), records outside the map, objects without a home, and
// kinds the factory cannot make yet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Deco/DecoObject.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "support/FarmSessionFixture.h"
#include "support/LogCapture.h"

namespace {

// Builds a record with the members these tests vary; the rest keep FieldObj's defaults.
FieldObj field(int x, int y, int autoId, const std::string& crop, long long startTime) {
    FieldObj f;
    f.x = x;
    f.y = y;
    f.autoId = autoId;
    f.typeId = crop;
    f.startTime = startTime;
    return f;
}

// Runs each test on the session fixture with a log capture of its own. The capture is an optional
// so that its life can be shorter than the fixture's: it begins after the base set-up and ends
// before the base tear-down, which keeps the log lines of both out of it. logged() may be called
// only between the two.
class FarmPlacing : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        log.emplace();
    }
    void TearDown() override {
        // The capture goes first, while the session it listens to is still up.
        log.reset();
        FarmSession::TearDown();
    }
    bool logged(const std::string& text) const { return log->has(text); }
    std::optional<testsupport::LogCapture> log;
};

// An empty crop turns into "empty_field". A growth timer, the contract, exists only for a start
// above 0: the carrot with start 0 and the one with -5 keep their crop but get no contract.
TEST_F(FarmPlacing, FieldsTakeTheirCropTheServersStartAndTheirTile) {
    struct Case {
        const char* name;
        std::string crop;
        long long start;
        const char* typeId;
        bool timer;
    };
    const Case cases[] = {
        {"growing", "crop_wheat", farmtest::kServerTime - 60, "crop_wheat", true},
        // Past 2^32: the start is kept whole, not cut to 32 bits or rounded through a float.
        {"far future", "crop_corn", 5000000123LL, "crop_corn", true},
        {"empty", "", 0, "empty_field", false},
        {"crop without a start", "crop_carrot", 0, "crop_carrot", false},
        {"negative start", "crop_carrot", -5, "crop_carrot", false},
    };
    std::vector<FieldObj> records;
    // x runs 2, 4, 6, 8, 10 and the auto ids 102 to 110, so every case has its own tile and id and
    // can be found again by its x alone.
    int x = 0;
    for (const Case& c : cases) {
        x += 2;
        records.push_back(field(x, 3, 100 + x, c.crop, c.start));
    }
    game->initFieldData(records);

    ASSERT_EQ(game->world->getFields().size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const Case& c = cases[i];
        auto* placed =
            dynamic_cast<Farm*>(game->world->getModelByPosLogic(eng::Point(records[i].x, 3), false));
        ASSERT_NE(placed, nullptr) << c.name;
        EXPECT_EQ(placed->getTypeId(), c.typeId) << c.name;
        EXPECT_EQ(placed->getAutoId(), records[i].autoId) << c.name;
        EXPECT_EQ(placed->getContract() != nullptr, c.timer) << c.name;
        if (c.timer) {
            EXPECT_EQ(placed->getContract()->getStartTime(), c.start) << c.name;
        }
    }
    // One handled reply counts as one loaded part, however many fields it held.
    EXPECT_EQ(game->loadedPartCount, 1);
}

// The one good record, at (5, 5), comes last, so it is placed only if the loop goes on after a
// skipped record. The third record holds the largest and smallest int, the hardest case for any
// tile arithmetic done before the range check.
TEST_F(FarmPlacing, RecordsOutsideTheMapAreSkippedWithALogLineAndOccupyNothing) {
    const std::vector<FieldObj> records{field(40, 3, 1, "crop_wheat", 10), field(-17, 0, 2, "", 0),
                                        field(2147483647, -2147483647 - 1, 3, "", 0), field(5, 5, 4, "", 0)};
    game->initFieldData(records);
    EXPECT_TRUE(logged("outside the map"));
    ASSERT_EQ(game->world->getFields().size(), 1u);
    EXPECT_EQ(game->world->getFields()[0]->getAutoId(), 4);
    // One occupied tile, that of field 4: the skipped records must not block tiles either.
    EXPECT_EQ(game->world->getOccupancy(false).size(), 1u);

    ForestObject stone;
    stone.typeId = "forest_stone";
    stone.x = 31;
    stone.y = 32;  // one past the last row
    game->initMapItemData({stone});
    // Still the field alone, so the stone was not added.
    EXPECT_EQ(game->world->getModels().size(), 1u);
}

// Homes are looked up in coopById, which initCoopData fills, so coops have to be loaded before
// their animals. An animal or pet whose home id is not found is dropped before an object is made
// for it.
TEST_F(FarmPlacing, AnimalsAndPetsWithoutTheirHouseAreNotLeftOnTheMap) {
    CoopObj coop;
    coop.typeId = "chicken_habitat";
    coop.x = 4;
    coop.y = 4;
    coop.autoId = 201;
    game->initCoopData({coop});
    ASSERT_EQ(game->coopById.count(201), 1u);
    EXPECT_EQ(game->world->getModelByPosLogic(eng::Point(4, 4), false),
              static_cast<Model*>(game->coopById[201]));

    AnimalObj stray;
    stray.autoId = 399;
    stray.coopId = 999;  // no such coop on this farm
    stray.typeId = "chicken";
    // Taken after the coop was made, so any growth from here on comes from the animal or the pet.
    const size_t pooled = objectPoolMgr->size();
    game->initAnimalData({stray});
    EXPECT_EQ(objectPoolMgr->size(), pooled);  // none was made for it
    EXPECT_TRUE(logged("chicken 399: no house 999"));

    // A whole reply by hand, highest byte first: 0x3E82 is 16002, 0x0385 is 901 and 0x0321 is 801.
    // The casts are needed where char is signed: 0x82 and 0x85 do not fit it, and a braced list
    // refuses the narrowing.
    const char petHouseless[] = {1,
                                 0x3E,
                                 static_cast<char>(0x82),
                                 0,  // 16002, error 0
                                 0,
                                 1,  // one pet
                                 0,
                                 0,
                                 3,
                                 static_cast<char>(0x85),  // auto id 901
                                 0,
                                 0,
                                 3,
                                 0x21,  // house 801: not loaded
                                 0,
                                 7,
                                 'p',
                                 'e',
                                 't',
                                 '_',
                                 'd',
                                 'o',
                                 'g',  // kind
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,   // harvest time
                                 1};  // fed
    ReceiveGetDataPet pets(petHouseless, sizeof petHouseless);
    pets.readData();
    // Shows that the bytes form a complete record; otherwise a pet missing below could be due to a
    // bad payload instead of the missing house.
    ASSERT_FALSE(pets.readPastEnd());
    game->initPet(&pets);
    EXPECT_EQ(objectPoolMgr->size(), pooled);
    for (Model* model : game->world->getModels()) EXPECT_NE(model->getType(), 24);
}

TEST_F(FarmPlacing, AKindTheFactoryCannotMakeLeavesAPlaceholderOnItsTile) {
    DecoObject fence;
    fence.typeId = "deco_not_in_the_tables";  // the decorations' factory makes none
    fence.x = 10;
    fence.y = 18;
    fence.autoId = 701;
    game->initDecoData({fence}, {{701, 3}});
    ASSERT_EQ(game->world->getModels().size(), 1u);
    Model* none = game->world->getModels()[0];
    EXPECT_EQ(none->getType(), 30);
    EXPECT_EQ(none->getTypeId(), "model_none");
    EXPECT_EQ(none->getPosLogic(), eng::Point(10, 18));
    // Occupancy is keyed by getKey of the tile, so the check asks for the fence's own tile, not
    // just for some occupied one.
    EXPECT_EQ(game->world->getOccupancy(false).count(game->world->getKey(eng::Point(10, 18))), 1u);
}

}  // namespace
