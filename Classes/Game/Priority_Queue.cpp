#include "Game/Priority_Queue.h"

#include "Game/NodeStart.h"

void Priority_Queue::push(NodeStart* node) {
    NodeStart* at = head;
    while (at && at->f > node->f) at = at->next;
    node->next = at;
    node->prev = at ? at->prev : tail;
    if (node->prev) {
        node->prev->next = node;
    } else {
        head = node;
    }
    if (at) {
        at->prev = node;
    } else {
        tail = node;
    }
    ++count;
}

NodeStart* Priority_Queue::getTop() {
    NodeStart* top = tail;
    if (!top) return nullptr;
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
        at = next;
    }
    head = tail = nullptr;
    count = 0;
}
