#pragma once
// The pool of map objects that left the map, oldest first. It does not retain them: a pooled map
// object stays a hidden child of the map layer, which keeps it alive.
#include <string>
#include <vector>

class ObjecPool;

class ObjectPoolMgr {
  public:
    ~ObjectPoolMgr() { objects.clear(); }

    // Hides the object and records its key. An object already pooled is not added twice.
    void addObject(ObjecPool* object);
    // The oldest pooled object with that key, shown again and taken out of the pool; none when absent.
    ObjecPool* getObject(int typeCode, const std::string& typeId);
    bool contains(const ObjecPool* object) const;
    size_t size() const { return objects.size(); }
    void clear() { objects.clear(); }

  private:
    std::vector<ObjecPool*> objects;
};

extern ObjectPoolMgr* objectPoolMgr;
