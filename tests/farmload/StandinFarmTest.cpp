// The stand-in server's farm, read back with the client's reply classes: its own codec and the
// client's must agree on every body of the load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Game/Deco/net/ReceiveGetPosStorage.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetDataPetCoop.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/Production/net/ReceiveGetFruitTreeData.h"
#include "Game/Production/net/ReceiveGetMachineData.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "Network/packet/CommandId.h"
#include "farmload/FarmBytes.h"
#include "server/standin/FarmScenario.h"
#include "support/Replies.h"

namespace {

constexpr long long kNow = 1700000000LL;

class StandinFarm : public ::testing::Test {
  protected:
    // A fatal failure here makes the framework skip the test body, so no test goes on with a farm
    // that failed to load.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            farm.load(std::string(FARM_TEST_ASSETS) + "/" + standin::FarmScenario::kDefaultFile, &error))
            << error;
    }

    // The stand-in's body under a reply header, read whole by the client's class.
    template <class Reply>
    std::unique_ptr<Reply> read(int command, const std::string& friendId = "") {
        const standin::Bytes b = farm.body(command, kNow, friendId);
        const std::vector<char> payload = testsupport::replyPayload(command, 0, b);
        auto reply = std::make_unique<Reply>(payload.data(), static_cast<int>(payload.size()));
        reply->readData();
        EXPECT_FALSE(reply->readPastEnd()) << command;
        EXPECT_EQ(reply->remaining(), 0) << command;
        return reply;
    }

    standin::FarmScenario farm;
};

TEST_F(StandinFarm, LoadRepliesReadWholeWithTheClientsClasses) {
    auto fields = read<ReceiveGetFieldData>(cmd::kGetFarmData);
    ASSERT_EQ(fields->fields.size(), 5u);
    EXPECT_EQ(fields->fields[0].typeId, "crop_wheat");
    EXPECT_EQ(fields->fields[0].startTime, kNow - 60);
    // A start of 0 must arrive as 0 and not as a moment near kNow, unlike the first field's kNow -
    // 60.
    EXPECT_EQ(fields->fields[4].startTime, 0);

    auto coops = read<ReceiveGetCoopData>(cmd::kGetCoopData);
    ASSERT_EQ(coops->coops.size(), 2u);
    auto animals = read<ReceiveGetAnimalData>(cmd::kGetAnimalData);
    ASSERT_EQ(animals->animals.size(), 5u);
    EXPECT_EQ(animals->animals[2].startTime, 0);  // hungry
    // Animals and coops travel in separate replies, so the id is the only link between them.
    EXPECT_EQ(animals->animals[0].coopId, coops->coops[0].autoId);

    auto machines = read<ReceiveGetMachineData>(cmd::kGetMachineData);
    ASSERT_EQ(machines->machines.size(), 2u);
    EXPECT_EQ(machines->machines[0].queue.size(), 2u);
    EXPECT_EQ(machines->machines[1].builtSince, static_cast<int>(kNow - 600));
    EXPECT_EQ(machines->machines[1].level, 2);

    auto trees = read<ReceiveGetFruitTreeData>(cmd::kGetFruitTreeData);
    ASSERT_EQ(trees->trees.size(), 2u);
    // The value has to stay signed on the wire: read as unsigned, -1 would become a huge start
    // time.
    EXPECT_EQ(trees->trees[1].startTime, -1);
    EXPECT_TRUE(trees->trees[1].revived);

    auto items = read<ReceiveGetMapItemData>(cmd::kGetMapItemData);
    EXPECT_EQ(items->items.size(), 2u);
    auto houses = read<ReceiveGetDataPetCoop>(cmd::kGetDataPetCoop);
    auto pets = read<ReceiveGetDataPet>(cmd::kGetDataPet);
    ASSERT_EQ(pets->pets.size(), 1u);
    EXPECT_EQ(pets->pets[0].houseId, houses->houses.at(0).autoId);
    auto storage = read<ReceiveGetPosStorage>(cmd::kGetPosStorage);
    EXPECT_EQ(storage->wareX, 4);
}

TEST_F(StandinFarm, FriendFarmIsItsOwn) {
    auto fields = read<ReceiveGetFieldData>(cmd::kGetFarmData, "900001");
    ASSERT_EQ(fields->fields.size(), 1u);
    EXPECT_EQ(fields->fields[0].autoId, 11);
    // An id the farm file does not know gives a well-formed body with no fields, not a failure;
    // read() still checks its length.
    auto unknown = read<ReceiveGetFieldData>(cmd::kGetFarmData, "123");
    EXPECT_TRUE(unknown->fields.empty());
}

TEST(StandinFarmFile, MissingOrForeignFileIsRefused) {
    standin::FarmScenario farm;
    std::string error;
    EXPECT_FALSE(farm.load("/nonexistent/farm.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // This file exists and can be opened, so the refusal comes from its content.
    EXPECT_FALSE(farm.load(std::string(FARM_TEST_ASSETS) + "/config.csv", &error));
}

}  // namespace
