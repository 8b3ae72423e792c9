#pragma once
// Runs actions on nodes. An action run during step N is first stepped in the tick of step N+1.
// Actions may stop or run actions (their own node's included) from inside a tick: a stopped action
// takes no further step and is released after the tick. Targets are kept alive while they have
// actions.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first running action with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Running actions of a node in the order they were run, for inspection.
    std::vector<Action*> getActions(const Node* target) const;
    size_t getTotalActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Slot {
        Action* action;
        unsigned long addedAtStep;
        bool dead;
    };
    struct Element {
        Node* target;
        std::vector<Slot> actions;
        bool paused;
    };
    Element* find(const Node* target) const;
    void kill(Slot& slot);
    void sweep();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool ticking_ = false;
    bool needsSweep_ = false;
};

}  // namespace eng
