#pragma once
// A named list: items by name plus the names in the order they were added. It owns its items.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qel {

template <typename T>
class DataList {
  public:
    // The first item of a name stays (a later one is freed); the name is appended in every case.
    T* addData(std::unique_ptr<T> item, const std::string& name) {
        names_.push_back(name);
        return items_.emplace(name, std::move(item)).first->second.get();
    }
    T* getData(const std::string& name) const {
        auto it = items_.find(name);
        return it == items_.end() ? nullptr : it->second.get();
    }
    int size() const { return static_cast<int>(names_.size()); }
    T* getDataAt(int i) const { return i < 0 || i >= size() ? nullptr : getData(names_[i]); }
    std::string getNameAt(int i) const { return i < 0 || i >= size() ? std::string() : names_[i]; }
    const std::vector<std::string>& names() const { return names_; }
    void setNames(std::vector<std::string> names) { names_ = std::move(names); }
    // The name stays in the order list; the item goes to the caller.
    std::unique_ptr<T> removeDataByName(const std::string& name) {
        auto it = items_.find(name);
        if (it == items_.end()) return nullptr;
        std::unique_ptr<T> item = std::move(it->second);
        items_.erase(it);
        return item;
    }
    // Frees every item once (a name listed twice names one item).
    void clear() {
        items_.clear();
        names_.clear();
    }

  private:
    std::map<std::string, std::unique_ptr<T>> items_;
    std::vector<std::string> names_;
};

}  // namespace qel
