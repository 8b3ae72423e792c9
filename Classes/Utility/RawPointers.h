#pragma once
// The objects of a list that owns them, for the accessors that hand out plain pointers.
#include <list>
#include <memory>
#include <vector>

template <class T>
std::vector<T*> rawPointers(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers;
    pointers.reserve(owned.size());
    for (const std::unique_ptr<T>& object : owned) pointers.push_back(object.get());
    return pointers;
}

template <class T>
std::list<T*> rawPointers(const std::list<std::unique_ptr<T>>& owned) {
    std::list<T*> pointers;
    for (const std::unique_ptr<T>& object : owned) pointers.push_back(object.get());
    return pointers;
}
