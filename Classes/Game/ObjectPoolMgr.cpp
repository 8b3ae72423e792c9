#include "Game/ObjectPoolMgr.h"

#include "Game/ObjecPool.h"

ObjectPoolMgr* objectPoolMgr = nullptr;

void ObjectPoolMgr::addObject(ObjecPool* object) {
    // Pooling the same object twice would hand it out to two callers later.
    if (!object || !members.insert(object).second) return;
    object->doAddPool();  // sets the key it waits under
    byKey[{object->getPoolType(), object->getPoolTypeId()}].push_back(object);
}

ObjecPool* ObjectPoolMgr::getObject(int typeCode, const std::string& typeId) {
    auto it = byKey.find({typeCode, typeId});
    if (it == byKey.end()) return nullptr;
    ObjecPool* entry = it->second.front();
    it->second.pop_front();
    if (it->second.empty()) byKey.erase(it);
    members.erase(entry);
    entry->doGetPool();
    return entry;
}

bool ObjectPoolMgr::contains(const ObjecPool* object) const {
    return members.count(object) != 0;
}

void ObjectPoolMgr::clear() {
    byKey.clear();
    members.clear();
}
