#pragma once
// The open list of the path search: a doubly linked list in non-increasing f from head to tail; the
// tail (smallest f) is taken first and, among equal f, the node queued earlier.
class NodeStart;

class Priority_Queue {
  public:
    void push(NodeStart* node);
    // Removes and returns the tail, or null when empty.
    NodeStart* getTop();
    // The queued node on the same tile, or null.
    NodeStart* isInQueue(const NodeStart* node) const;
    bool empty() const { return count == 0; }
    // Unlinks every node; the nodes are not deleted.
    void clear();
    int size() const { return count; }

  private:
    NodeStart* head = nullptr;
    NodeStart* tail = nullptr;
    int count = 0;
};
