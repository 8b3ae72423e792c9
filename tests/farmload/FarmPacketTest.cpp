// The farm-load replies, the core action replies and pushes, and the batched action requests, byte for
// byte against hand-written bodies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetDataPetCoop.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/Production/net/ReceiveGetFruitTreeData.h"
#include "Game/Production/net/ReceiveGetGroupFruitData.h"
#include "Game/Production/net/ReceiveGetMachineData.h"
#include "Game/Production/net/SendFeedAnimal.h"
#include "Game/Production/net/SendGetAnimalData.h"
#include "Game/Production/net/SendGetCoopData.h"
#include "Game/Production/net/SendGetDataPet.h"
#include "Game/Production/net/SendGetDataPetCoop.h"
#include "Game/Production/net/SendGetMachineData.h"
#include "Game/Production/net/SendHarvestAnimal.h"
#include "Game/Production/net/SendHarvestFruitTree.h"
#include "Game/Production/net/SendHarvestOnField.h"
#include "Game/Production/net/SendSeedingOnField.h"
#include "Game/Social/net/ReceiveSetSocialInfo.h"
#include "Game/net/NotifyItemDrop.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGetEventInfo.h"
#include "Network/packet/ReceiveNotifyUpdateRubyGold.h"
#include "Network/packet/SendBuyMissItem.h"
#include "farmload/FarmBytes.h"

namespace {

using farmtest::body;
using farmtest::Bytes;
using farmtest::ReplyBuilder;

// Decodes a built payload the way the other tests need it: it copies the builder's bytes, header
// included, builds the reply over them and runs readData. The byte copy is a local that dies on
// return, so readData has to run in here; callers look only at the decoded members and at
// readPastEnd.
template <class Reply>
std::unique_ptr<Reply> read(const ReplyBuilder& b) {
    const Bytes bytes = b.bytes();
    auto reply =
        std::make_unique<Reply>(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    reply->readData();
    return reply;
}

// The five requests share the base SendEmptyTextRequest and differ in their command alone. The
// body is two zero bytes, the length prefix of an empty string; command and controller are not
// part of it and are checked through their getters.
TEST(FarmLoadRequests, EveryChainRequestIsOneEmptyTextUnderItsCommand) {
    std::vector<std::unique_ptr<SendEmptyTextRequest>> requests;
    requests.emplace_back(new SendGetCoopData());
    requests.emplace_back(new SendGetAnimalData());
    requests.emplace_back(new SendGetMachineData());
    requests.emplace_back(new SendGetDataPetCoop());
    requests.emplace_back(new SendGetDataPet());
    // Same order as the requests above, since the loop pairs them by index. A sixth request needs
    // a sixth number here, or commands[i] reads past the array. The ids are spelled out as
    // numbers, so a request whose command changes fails here.
    const int commands[] = {3001, 3002, 5001, 16001, 16002};
    for (size_t i = 0; i < requests.size(); ++i) {
        requests[i]->putData();
        EXPECT_EQ(requests[i]->getCommandId(), commands[i]);
        EXPECT_EQ(requests[i]->getControllerId(), 1);
        EXPECT_EQ(body(*requests[i]), (Bytes{0, 0}));
    }
}

// A field record is crop text, x, y, an int, the auto id, a second text and an eight-byte start
// time. The int 0 and the second text are not checked, but they must be written or the values
// after them shift: without the int, 12 would be taken for it and the auto id would be read from
// the text's bytes.
TEST(FarmLoadReplies, FieldWithEmptyCropAndNoTimer) {
    ReplyBuilder b(cmd::kGetFarmData, 0);
    b.putShort(1);
    b.putString("");
    b.putInt(5);
    b.putInt(7);
    b.putInt(0);
    b.putInt(12);
    b.putString("");
    b.putLong(0);
    auto reply = read<ReceiveGetFieldData>(b);
    // An assertion, not an expectation: after an overrun the record checks below would mean
    // nothing, and fields[0] might not exist.
    ASSERT_FALSE(reply->readPastEnd());
    ASSERT_EQ(reply->fields.size(), 1u);
    const FieldObj& f = reply->fields[0];
    EXPECT_EQ(f.x, 5);
    EXPECT_EQ(f.y, 7);
    EXPECT_EQ(f.autoId, 12);
    EXPECT_TRUE(f.typeId.empty());
    EXPECT_EQ(f.startTime, 0);
}

// The coop id is the second int of each record, ahead of the kind. The second start time,
// 5000000000, is above 2^32; cut to 32 bits it would come out as 705032704.
TEST(FarmLoadReplies, AnimalStartTimesStayWhole) {
    ReplyBuilder b(cmd::kGetAnimalData, 0);
    b.putShort(2);
    b.putInt(1);
    b.putInt(9);
    b.putString("chicken");
    b.putLong(0);
    b.putInt(2);
    b.putInt(9);
    b.putString("cow");
    b.putLong(5000000000LL);
    auto reply = read<ReceiveGetAnimalData>(b);
    ASSERT_EQ(reply->animals.size(), 2u);
    EXPECT_EQ(reply->animals[0].startTime, 0);
    EXPECT_EQ(reply->animals[1].coopId, 9);
    EXPECT_EQ(reply->animals[1].typeId, "cow");
    EXPECT_EQ(reply->animals[1].startTime, 5000000000LL);
}

// Writes what the reply's first pass holds for one machine, ending with its queue and its finished
// products, each list led by a two-byte count. The last queue time, last product and level are not
// in this block; the caller writes them after all blocks. The finished product carries the
// machine's type, so a list given to the wrong machine shows.
void machineBlock(ReplyBuilder& b, const std::string& type, int id, std::vector<std::string> queue) {
    b.putString(type);
    b.putInt(3);
    b.putInt(4);
    b.putInt(1);
    b.putInt(id);
    b.putLong(1700000000LL);
    b.putInt(3);
    b.putLong(0);
    b.putShort(static_cast<int>(queue.size()));
    for (const auto& q : queue) b.putString(q);
    b.putShort(1);
    b.putString("done_" + type);
}

// The reply goes over the machines three times: whole blocks first, then a time and a product for
// each, then a level for each. Machine 41 gets 111 and "food_cow", machine 42 gets 222 and an
// empty product, and the levels 1 and 3 follow in the same order. A reader that took these values
// inside each block would lose its place at the second machine.
TEST(FarmLoadReplies, MachineLaterPassesBelongToTheMachinesInOrder) {
    ReplyBuilder b(cmd::kGetMachineData, 0);
    b.putShort(2);
    machineBlock(b, "feed_mill", 41, {"food_chicken", "food_cow"});
    // An empty queue is a zero count with no strings behind it; the finished list follows at once.
    machineBlock(b, "bakery", 42, {});
    b.putLong(111);
    b.putString("food_cow");
    b.putLong(222);
    b.putString("");
    b.putInt(1);
    b.putInt(3);
    auto reply = read<ReceiveGetMachineData>(b);
    ASSERT_FALSE(reply->readPastEnd());
    ASSERT_EQ(reply->machines.size(), 2u);
    const MachineObj& first = reply->machines[0];
    const MachineObj& second = reply->machines[1];
    EXPECT_EQ(first.queue, (std::vector<std::string>{"food_chicken", "food_cow"}));
    EXPECT_EQ(first.completed, (std::vector<std::string>{"done_feed_mill"}));
    EXPECT_EQ(first.headStartTime, 1700000000);
    EXPECT_EQ(first.lastProduct, "food_cow");
    EXPECT_EQ(second.autoId, 42);
    EXPECT_TRUE(second.queue.empty());
    EXPECT_EQ(second.lastInQueueTime, 222);
    EXPECT_TRUE(second.lastProduct.empty());
    EXPECT_EQ(second.level, 3);
}

// Each group is two ints and a short. The first group, 2, -1, 3, gives harvested true, flag false
// and value 3, so a negative number counts as false although it is not zero. The second group's 1
// sets its flag. The revived byte comes once, after the tree records.
TEST(FarmLoadReplies, FruitTreeGroupsAndTheRevivedByteAfterTheBlocks) {
    ReplyBuilder b(cmd::kGetFruitTreeData, 0);
    b.putShort(1);
    b.putString("fruit_apple");
    b.putInt(10);
    b.putInt(11);
    b.putInt(2);  // rotated: greater than 0
    b.putInt(77);
    // Rounded through a float this would become 1700000128, as floats of this size are 128 apart.
    b.putLong(1700000123LL);
    b.putInt(2);
    b.putString("tool_axe");
    b.putInt(9);
    b.putShort(2);
    b.putInt(2);
    b.putInt(-1);
    b.putShort(3);
    b.putInt(0);
    b.putInt(1);
    b.putShort(0);
    b.putByte(1);
    auto reply = read<ReceiveGetFruitTreeData>(b);
    ASSERT_FALSE(reply->readPastEnd());
    ASSERT_EQ(reply->trees.size(), 1u);
    const FruitTreeObject& t = reply->trees[0];
    EXPECT_TRUE(t.rotated);
    EXPECT_EQ(t.startTime, 1700000123LL);  // exact: no float on the way
    EXPECT_EQ(t.cutTool, "tool_axe");
    EXPECT_EQ(t.extra, 9);
    ASSERT_EQ(t.groups.size(), 2u);
    EXPECT_TRUE(t.groups[0].harvested);
    EXPECT_FALSE(t.groups[0].serverFlag);
    EXPECT_EQ(t.groups[0].serverValue, 3);
    EXPECT_TRUE(t.groups[1].serverFlag);
    EXPECT_TRUE(t.revived);
}

// With a nonzero error the reply leaves its members at their defaults even though a body is there:
// the 5 is not taken as auto id. The same 5 under error 0 is taken, followed by two ints and then
// the counted groups.
TEST(FarmLoadReplies, GroupUpdateReadsNoBodyWhenRefused) {
    ReplyBuilder refused(cmd::kGroupFruitData, 3);
    refused.putInt(5);
    auto r = read<ReceiveGetGroupFruitData>(refused);
    EXPECT_EQ(r->autoId, 0);
    EXPECT_TRUE(r->groups.empty());

    ReplyBuilder accepted(cmd::kGroupFruitData, 0);
    accepted.putInt(5);
    accepted.putInt(1);
    accepted.putInt(2);
    accepted.putShort(1);
    accepted.putInt(1);
    accepted.putInt(0);
    accepted.putShort(4);
    auto a = read<ReceiveGetGroupFruitData>(accepted);
    EXPECT_EQ(a->autoId, 5);
    ASSERT_EQ(a->groups.size(), 1u);
    EXPECT_EQ(a->groups[0].serverValue, 4);
}

// In the house record the food count is the fifth int, 2, and a single byte closes the record.
// Flags such as rotated and fed are compared with 0 because what counts is whether they are set,
// not their exact value.
TEST(FarmLoadReplies, PetHousesAndPets) {
    ReplyBuilder houses(cmd::kGetDataPetCoop, 0);
    houses.putShort(1);
    houses.putString("pet_house_dog");
    for (int v : {44, 24, 801, 0, 2}) houses.putInt(v);
    houses.putByte(1);
    auto h = read<ReceiveGetDataPetCoop>(houses);
    ASSERT_EQ(h->houses.size(), 1u);
    EXPECT_EQ(h->houses[0].foodCount, 2);
    EXPECT_NE(h->houses[0].rotated, 0);

    ReplyBuilder pets(cmd::kGetDataPet, 0);
    pets.putShort(1);
    pets.putInt(901);
    pets.putInt(801);
    pets.putString("pet_dog");
    // Here the upper half is dropped, unlike the start times of animals and trees, which keep all
    // 64 bits.
    pets.putLong((1LL << 32) + 60);
    pets.putByte(1);
    auto p = read<ReceiveGetDataPet>(pets);
    ASSERT_EQ(p->pets.size(), 1u);
    EXPECT_EQ(p->pets[0].houseId, 801);
    EXPECT_EQ(p->pets[0].harvestTime, 60);  // the low 32 bits
    EXPECT_NE(p->pets[0].fed, 0);
}

// A load reply without a body, a negative count and a count larger than the body can hold.
TEST(FarmLoadReplies, BadCountsReadNoRecordsAndOverlongOnesAreFlagged) {
    // Error 5 and no count at all: the reply has to come out empty without being flagged as
    // overrun. Each read call decodes a fresh copy, so one builder can serve both checks.
    ReplyBuilder none(cmd::kGetMapItemData, 5);
    EXPECT_TRUE(read<ReceiveGetMapItemData>(none)->items.empty());
    EXPECT_FALSE(read<ReceiveGetMapItemData>(none)->readPastEnd());

    ReplyBuilder negative(cmd::kGetAnimalData, 0);
    negative.putShort(-3);
    EXPECT_TRUE(read<ReceiveGetAnimalData>(negative)->animals.empty());

    // The count promises 30000 fields but only four bytes follow, less than one record. The
    // partial record must not be kept.
    ReplyBuilder overlong(cmd::kGetFarmData, 0);
    overlong.putShort(30000);
    overlong.putInt(1);
    auto r = read<ReceiveGetFieldData>(overlong);
    EXPECT_TRUE(r->readPastEnd());
    EXPECT_TRUE(r->fields.empty());
}

// The text has a two-byte length, 0x000C for the 12 letters of "tool_pickaxe", and the count
// follows as four bytes, highest first.
TEST(CoreActionReplies, BuyMissItemBody) {
    SendBuyMissItem request;
    request.itemId = "tool_pickaxe";
    request.count = 3;
    request.putData();
    EXPECT_EQ(request.getCommandId(), 1009);
    EXPECT_EQ(body(request), (Bytes{0x00, 0x0C, 0x74, 0x6F, 0x6F, 0x6C, 0x5F, 0x70, 0x69, 0x63, 0x6B, 0x61,
                                    0x78, 0x65, 0x00, 0x00, 0x00, 0x03}));
}

TEST(CoreActionReplies, BalanceKeepsTheLow32Bits) {
    ReplyBuilder b(cmd::kUpdateRuby, 0);
    b.putLong((1LL << 32) + 5);
    EXPECT_EQ(read<ReceiveNotifyUpdateRubyGold>(b)->amount, 5);
}

// The two flags follow different rules. The first needs a value above 0, so the byte -1 reads as
// inactive; the second is set by -1 too. The loop covers both sides of zero and zero itself.
TEST(CoreActionReplies, EventIsActiveOnlyForPositiveBytes) {
    for (int active : {-1, 0, 1}) {
        ReplyBuilder b(cmd::kGetEventInfo, 0);
        b.putByte(active);
        b.putLong(3600);
        b.putByte(-1);
        b.putInt(7);
        auto r = read<ReceiveGetEventInfo>(b);
        EXPECT_EQ(r->active, active > 0) << active;
        EXPECT_EQ(r->remaining, 3600);
        EXPECT_TRUE(r->secondFlag);
    }
}

// The item drop is read in full although its error is 2, so the error byte does not gate that
// body. The social reply does gate on it: error 4 leaves the user id at 0. The same social class
// also decodes the body sent under the second command.
TEST(CoreActionReplies, ItemDropAndSocialInfo) {
    ReplyBuilder drop(cmd::kNotifyItemDrop, 2);
    drop.putString("tool_axe");
    drop.putInt(2);
    drop.putInt(30);
    drop.putInt(31);
    auto d = read<NotifyItemDrop>(drop);
    EXPECT_EQ(d->itemId, "tool_axe");
    EXPECT_EQ(d->count, 2);
    EXPECT_EQ(d->y, 31);

    ReplyBuilder refused(cmd::kSetInfoSocial, 4);
    refused.putInt(55);
    EXPECT_EQ(read<ReceiveSetSocialInfo>(refused)->userId, 0);
    ReplyBuilder linked(cmd::kAuthenTokenVuri, 0);
    linked.putInt(55);
    linked.putInt(9);
    linked.putString("Old farm");
    linked.putByte(2);
    auto s = read<ReceiveSetSocialInfo>(linked);
    EXPECT_EQ(s->userId, 55);
    EXPECT_EQ(s->name, "Old farm");
    EXPECT_EQ(s->platform, 2);
}

// Batches are written as parallel lists, each with its own two-byte count, not as one record per
// entry. Feeding 7 and 8 gives count 2, both ids, count 2 again and then one flag byte each, 0 and
// 1.
TEST(BatchedActionRequests, Bodies) {
    SendFeedAnimal feed;
    feed.addAnimal(7, false);
    feed.addAnimal(8, true);
    feed.putData();
    EXPECT_EQ(body(feed), (Bytes{0, 2, 0, 0, 0, 7, 0, 0, 0, 8, 0, 2, 0, 1}));

    SendHarvestAnimal harvest;
    harvest.addAnimal(300, "chicken");
    harvest.putData();
    // 300 is 0x012C. The kind passed to addAnimal does not appear in the body.
    EXPECT_EQ(body(harvest), (Bytes{0, 1, 0, 0, 1, 0x2C}));

    SendHarvestFruitTree fruit;
    fruit.addFruit(12, 1);
    fruit.putData();
    // Tree 12 and index 1 travel as the single text "12_1", four letters long.
    EXPECT_EQ(body(fruit), (Bytes{0, 1, 0, 4, '1', '2', '_', '1'}));

    SendHarvestOnField field;
    field.addField(3);
    field.putData();
    EXPECT_EQ(body(field), (Bytes{0, 1, 0, 0, 0, 3}));

    SendSeedingOnField seed;
    seed.addSeed("w", 4, true);
    seed.putData();
    // Three lists of one entry: the crop text, the field id as four bytes, and the flag as one
    // byte.
    EXPECT_EQ(body(seed), (Bytes{0, 1, 0, 1, 'w', 0, 1, 0, 0, 0, 4, 0, 1, 1}));
}

}  // namespace
