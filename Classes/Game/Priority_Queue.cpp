#include "Game/Priority_Queue.h"

#include "Game/NodeStart.h"

void Priority_Queue::linkBefore(NodeStart* node, NodeStart* at) {
    NodeStart* before = at ? at->prev : tail;
    node->prev = before;
    node->next = at;
    if (before) {
        before->next = node;
    } else {
        head = node;
    }
    if (at) {
        at->prev = node;
    } else {
        tail = node;
    }
}

void Priority_Queue::dropLeadersAfter(NodeStart* from) {
    NodeStart* at = from->leaderNext;
    while (at && at->f >= from->f) {
        NodeStart* next = at->leaderNext;
        at->leader = false;
        at->leaderPrev = at->leaderNext = nullptr;
        at = next;
    }
    from->leaderNext = at;
    if (at) {
        at->leaderPrev = from;
    } else {
        lastLeader = from;
    }
}

void Priority_Queue::push(NodeStart* node) {
    // The first node from the head with f <= node.f is the leader nearest the head among those.
    NodeStart* at = lastLeader;
    if (at && at->f <= node->f) {
        while (at->leaderPrev && at->leaderPrev->f <= node->f) at = at->leaderPrev;
    } else {
        at = nullptr;
    }
    linkBefore(node, at);
    // Every node nearer the head has a higher f: the new node leads, and a leader behind it with the
    // same f no longer does.
    node->leader = true;
    node->leaderPrev = at ? at->leaderPrev : lastLeader;
    node->leaderNext = at;
    if (node->leaderPrev) node->leaderPrev->leaderNext = node;
    if (at) {
        at->leaderPrev = node;
        dropLeadersAfter(node);
    } else {
        lastLeader = node;
    }
    ++count;
}

NodeStart* Priority_Queue::getTop() {
    NodeStart* top = tail;
    if (!top) return nullptr;
    if (top->leader) {  // then it is the last leader
        lastLeader = top->leaderPrev;
        if (lastLeader) lastLeader->leaderNext = nullptr;
        top->leader = false;
        top->leaderPrev = nullptr;
    }
    tail = top->prev;
    if (tail) {
        tail->next = nullptr;
    } else {
        head = nullptr;
    }
    top->prev = top->next = nullptr;
    if (count > 0) --count;
    return top;
}

void Priority_Queue::lowered(NodeStart* node) {
    if (!node->leader) {
        // The nearest leader nearer the head (the head always leads): the node leads now unless that
        // leader's f is as low. Lowering happens seldom, so this walk along the list is cheap overall.
        NodeStart* before = node->prev;
        while (before && !before->leader) before = before->prev;
        if (!before || before->f <= node->f) return;
        node->leader = true;
        node->leaderPrev = before;
        node->leaderNext = before->leaderNext;
        before->leaderNext = node;
        if (node->leaderNext) {
            node->leaderNext->leaderPrev = node;
        } else {
            lastLeader = node;
        }
    }
    dropLeadersAfter(node);
}

NodeStart* Priority_Queue::isInQueue(const NodeStart* node) const {
    for (NodeStart* at = head; at; at = at->next) {
        if (at->compare(*node)) return at;
    }
    return nullptr;
}

void Priority_Queue::clear() {
    for (NodeStart* at = head; at;) {
        NodeStart* next = at->next;
        at->prev = at->next = nullptr;
        at->leaderPrev = at->leaderNext = nullptr;
        at->leader = false;
        at = next;
    }
    head = tail = lastLeader = nullptr;
    count = 0;
}
