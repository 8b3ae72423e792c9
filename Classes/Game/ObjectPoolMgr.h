#pragma once
// The pool of map objects that left the map, oldest first for each key. It does not retain them: a
// pooled map object stays a hidden child of the map layer, which keeps it alive.
#include <deque>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>

class ObjecPool;

class ObjectPoolMgr {
  public:
    ~ObjectPoolMgr() { clear(); }

    // Hides the object and records its key. An object already pooled is not added twice.
    void addObject(ObjecPool* object);
    // The oldest pooled object with that key, shown again and taken out of the pool; none when absent.
    ObjecPool* getObject(int typeCode, const std::string& typeId);
    bool contains(const ObjecPool* object) const;
    size_t size() const { return members.size(); }
    void clear();

  private:
    // Kept by key and by object, so that a pool of thousands (a farm emptied, a long list left out)
    // costs no scan per object asked for or given back.
    std::map<std::pair<int, std::string>, std::deque<ObjecPool*>> byKey;
    std::unordered_set<const ObjecPool*> members;
};

extern ObjectPoolMgr* objectPoolMgr;
