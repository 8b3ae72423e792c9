// The batched drag requests: their bodies as the server receives them after a drag, the room each
// body buffer leaves, and a drag longer than one buffer, which goes out in several requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldsFixture.h"
#include "Game/Production/net/SendFeedAnimal.h"
#include "Game/Production/net/SendHarvestAnimal.h"
#include "Game/Production/net/SendHarvestFruitTree.h"
#include "Game/Production/net/SendHarvestOnField.h"
#include "Game/Production/net/SendSeedingOnField.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bodyOf(CPacket& packet) {
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

// A full request still writes its whole body into its buffer.
template <class Request>
void expectWhole(Request& request) {
    request.putData();
    EXPECT_FALSE(request.writeOverflowed()) << request.getCommandId();
    EXPECT_LE(request.getSize(), request.getCapacity()) << request.getCommandId();
}

class BatchTest : public FieldsFixture {
  protected:
    void SetUp() override {
        FieldsFixture::SetUp();
        connectToServer();
    }
    // Ripe fields of wheat in a row, with the server ids first, first + 1, ...
    std::vector<Farm*> ripeFields(int count, int firstId) {
        std::vector<Farm*> out;
        for (int i = 0; i < count; ++i) {
            Farm* f = field("crop_wheat", static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 6,
                            firstId + i);
            if (!f) return out;
            f->setContract(contract(60, 61));
            f->updateTime(0);
            out.push_back(f);
        }
        return out;
    }
};

TEST_F(BatchTest, HarvestingFourFieldsSendsOneHarvestAndNoSowing) {
    for (Farm* f : ripeFields(4, 1)) f->harvest();
    game->doSendMsgAction();
    EXPECT_EQ(bodies(cmd::kHarvestOnField, 1),
              (std::vector<Bytes>{{0, 4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}}));
    EXPECT_TRUE(server.requestsFor(cmd::kSeedingOnField).empty());
    EXPECT_EQ(game->actionBatches.harvestField(), nullptr);
}

TEST_F(BatchTest, LiftingTheFingerWithNothingPendingSendsNothing) {
    game->doSendMsgAction();
    SendFeedAnimal marker;  // something the server surely sees afterwards
    marker.addAnimal(1, false);
    marker.putData();
    SocketClientMgr::shared()->getQelClient()->send(&marker);
    ASSERT_EQ(bodies(cmd::kFeedAnimal, 1).size(), 1u);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(BatchTest, FruitNamesAndAnimalHarvestsTravelAsTheServerReadsThem) {
    SendHarvestFruitTree fruit;
    fruit.addFruit(57, 0);
    fruit.addFruit(57, 2);
    fruit.putData();
    EXPECT_EQ(bodyOf(fruit), (Bytes{0, 2, 0, 4, '5', '7', '_', '0', 0, 4, '5', '7', '_', '2'}));

    SendHarvestAnimal animals;
    animals.addAnimal(9, "cow");
    animals.addAnimal(10, "chicken");
    animals.putData();
    EXPECT_EQ(bodyOf(animals), (Bytes{0, 2, 0, 0, 0, 9, 0, 0, 0, 10}));
    EXPECT_EQ(animals.animalKinds, (std::vector<std::string>{"cow", "chicken"}));
}

TEST_F(BatchTest, EachBodyBufferTakesAsManyEntriesAsFit) {
    SendHarvestOnField fields;
    SendHarvestAnimal harvested;
    SendFeedAnimal fed;
    SendHarvestFruitTree fruits;
    SendSeedingOnField sown;
    const std::string seed(93, 's');  // 100 bytes a sown field: 2 + 93, the id and the flag
    int counts[5] = {};
    for (; fields.hasRoom(); ++counts[0]) fields.addField(counts[0]);
    for (; harvested.hasRoom(); ++counts[1]) harvested.addAnimal(counts[1], "cow");
    for (; fed.hasRoom(); ++counts[2]) fed.addAnimal(counts[2], true);
    for (; fruits.hasRoomFor(1000, 10); ++counts[3]) fruits.addFruit(1000, 10);  // 9 bytes a fruit
    for (; sown.hasRoomFor(seed); ++counts[4]) sown.addSeed(seed, counts[4], false);
    EXPECT_EQ(counts[0], 249);
    EXPECT_EQ(counts[1], 249);
    EXPECT_EQ(counts[2], 199);
    EXPECT_EQ(counts[3], 110);
    EXPECT_EQ(counts[4], 99);
    expectWhole(fields);
    expectWhole(harvested);
    expectWhole(fed);
    expectWhole(fruits);
    expectWhole(sown);
}

TEST_F(BatchTest, HarvestLongerThanOneBufferGoesOutInTwoRequests) {
    std::vector<Farm*> fields = ripeFields(260, 1000);
    ASSERT_EQ(fields.size(), 260u);
    Inventory* store = dataMgr->getInventory();
    for (Farm* f : fields) {
        f->harvest();
        store->clearSilo();  // the crops are sold off as they come: the silo never fills
        store->setTotalSilo(0);
    }
    ASSERT_NE(game->actionBatches.harvestField(), nullptr);
    EXPECT_EQ(game->actionBatches.harvestField()->fieldIds.size(),
              11u);  // the first 249 went out when the buffer filled
    game->doSendMsgAction();
    const std::vector<Bytes> sent = bodies(cmd::kHarvestOnField, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 2u + 4 * 249);
    EXPECT_EQ(sent[1].size(), 2u + 4 * 11);
    EXPECT_EQ(Bytes(sent[1].begin(), sent[1].begin() + 6),
              (Bytes{0, 11, 0, 0, 0x04, 0xE1}));  // id 1249 first
}

}  // namespace
