// The open list against a plain linked list walked from the head, under long random runs of pushes
// with many equal f, takes from the tail and f lowered in place anywhere in the list.
#include <gtest/gtest.h>

#include <list>
#include <random>
#include <vector>

#include "Game/NodeStart.h"
#include "Game/Priority_Queue.h"

namespace {

// Both lists get the same operations and each take must yield the same node pointer, so ties are
// checked as strictly as the order by f. The vector of nodes never grows, which keeps the queued
// pointers valid.
TEST(PriorityQueueTest, KeepsTheOrderOfAPlainListWalkedFromTheHead) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        std::vector<NodeStart> nodes(400);
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i].setPos(static_cast<int>(i), 0);
        size_t unused = 0;
        Priority_Queue queue;
        std::list<NodeStart*> plain;  // front is the head
        // Starting f runs from 0 to spread - 1, with spread between 2 (seed 12) and 13 (seed 11),
        // so ties are frequent.
        const int spread = 2 + static_cast<int>(seed % 12);
        for (int op = 0; op < 3000; ++op) {
            const unsigned what = rng() % 10;
            // Once all 400 nodes are used, these draws fall through to the take below and the
            // lists drain; a take from an empty queue must give null.
            if (what < 5 && unused < nodes.size()) {
                NodeStart* n = &nodes[unused++];
                n->f = static_cast<int>(rng() % spread);
                // With f 4, 2, 2, 1 from the head, a new 2 goes in before the first 2 and so
                // leaves after both.
                auto at = plain.begin();
                while (at != plain.end() && (*at)->f > n->f) ++at;
                plain.insert(at, n);
                queue.push(n);
            } else if (what < 8) {
                NodeStart* expected = plain.empty() ? nullptr : plain.back();
                if (!plain.empty()) plain.pop_back();
                ASSERT_EQ(queue.getTop(), expected) << "seed " << seed << " op " << op;
            } else if (!plain.empty()) {
                auto at = plain.begin();
                std::advance(at, rng() % plain.size());
                (*at)->f -= 1 + static_cast<int>(rng() % 3);
                // The plain list leaves the node in place, so f may no longer fall steadily from
                // head to tail, and later pushes must stop at the same node regardless.
                queue.lowered(*at);
            }
            ASSERT_EQ(queue.size(), static_cast<int>(plain.size()));
            ASSERT_EQ(queue.empty(), plain.empty());
        }
        while (!plain.empty()) {
            ASSERT_EQ(queue.getTop(), plain.back()) << "seed " << seed;
            plain.pop_back();
        }
        EXPECT_EQ(queue.getTop(), nullptr);
        EXPECT_EQ(queue.size(), 0);
    }
}

TEST(PriorityQueueTest, FindsAQueuedNodeByTileAndClears) {
    NodeStart a, b, probe;
    a.setPos(1, 2);
    a.f = 5;
    b.setPos(3, 4);
    b.f = 5;
    Priority_Queue queue;
    queue.push(&a);
    queue.push(&b);
    // The probe is never queued: the lookup goes by tile and returns the queued node itself.
    probe.setPos(3, 4);
    EXPECT_EQ(queue.isInQueue(&probe), &b);
    probe.setPos(9, 9);
    EXPECT_EQ(queue.isInQueue(&probe), nullptr);
    EXPECT_EQ(queue.getTop(), &a) << "among equal f the node queued first leaves first";
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.getTop(), nullptr);
    EXPECT_EQ(b.next, nullptr);
    EXPECT_EQ(b.prev, nullptr);
}

}  // namespace
