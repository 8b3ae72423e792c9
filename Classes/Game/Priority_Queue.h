#pragma once
// The open list of the path search: a doubly linked list that a node enters before the first node,
// counted from the head, whose f is at most its own; the tail is taken first. While no f changes the
// list runs in non-increasing f, so the smallest f leaves first and, among equal f, the node queued
// earlier. A queued node whose f is lowered keeps its place.
//
// Finding that first node takes no walk along the list: the nodes whose f is below every f nearer the
// head (the leaders) form a chain of strictly falling f, and the first node with f at most a value is
// always a leader, found from the tail end of the chain, where new nodes usually enter.
class NodeStart;

class Priority_Queue {
  public:
    void push(NodeStart* node);
    // Removes and returns the tail, or null when empty.
    NodeStart* getTop();
    // The queued node on the same tile, or null.
    NodeStart* isInQueue(const NodeStart* node) const;
    // To be called after the f of a queued node was lowered: the node keeps its place.
    void lowered(NodeStart* node);
    bool empty() const { return count == 0; }
    // Unlinks every node; the nodes are not deleted.
    void clear();
    int size() const { return count; }

  private:
    // Links the node into the list before `at`, or at the tail when `at` is null.
    void linkBefore(NodeStart* node, NodeStart* at);
    // Drops the leaders after `from` in the chain whose f is not below `from`'s.
    void dropLeadersAfter(NodeStart* from);

    NodeStart* head = nullptr;
    NodeStart* tail = nullptr;
    NodeStart* lastLeader = nullptr;  // the leader nearest the tail: the first node with the smallest f
    int count = 0;
};
