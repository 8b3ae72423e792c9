#pragma once
// A named list: items by name plus the names in the order they were added. It does not own its
// items; the record holding it frees them with deleteItems().
#include <map>
#include <string>
#include <vector>

namespace qel {

template <typename T>
class DataList {
  public:
    // The first item of a name stays; the name is appended in every case.
    void addData(T* item, const std::string& name) {
        items_.emplace(name, item);
        names_.push_back(name);
    }
    T* getData(const std::string& name) const {
        auto it = items_.find(name);
        return it == items_.end() ? nullptr : it->second;
    }
    int size() const { return static_cast<int>(names_.size()); }
    T* getDataAt(int i) const { return i < 0 || i >= size() ? nullptr : getData(names_[i]); }
    std::string getNameAt(int i) const { return i < 0 || i >= size() ? std::string() : names_[i]; }
    const std::vector<std::string>& names() const { return names_; }
    void setNames(std::vector<std::string> names) { names_ = std::move(names); }
    // The name stays in the order list; the item is not deleted.
    void removeDataByName(const std::string& name) { items_.erase(name); }
    void clear() {
        items_.clear();
        names_.clear();
    }
    // Frees every item once (a name listed twice names one item) and empties the list.
    void deleteItems() {
        for (auto& entry : items_) delete entry.second;
        clear();
    }

  private:
    std::map<std::string, T*> items_;
    std::vector<std::string> names_;
};

}  // namespace qel
