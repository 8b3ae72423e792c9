#include "Game/ObjectPoolMgr.h"

#include <algorithm>

#include "Game/ObjecPool.h"

ObjectPoolMgr* objectPoolMgr = nullptr;

void ObjectPoolMgr::addObject(ObjecPool* object) {
    // Pooling the same object twice would hand it out to two callers later.
    if (!object || contains(object)) return;
    object->doAddPool();
    objects.push_back(object);
}

ObjecPool* ObjectPoolMgr::getObject(int typeCode, const std::string& typeId) {
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        ObjecPool* entry = *it;
        if (entry->getPoolType() != typeCode || entry->getPoolTypeId() != typeId) continue;
        objects.erase(it);
        entry->doGetPool();
        return entry;
    }
    return nullptr;
}

bool ObjectPoolMgr::contains(const ObjecPool* object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}
