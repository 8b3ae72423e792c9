#pragma once
// Ticket rows keyed by their numeric id, shared by the ticket and the animal-ticket tables.
#include <map>
#include <string>
#include <vector>

#include "Utility/ConfigTable.h"

template <typename Record>
class TicketKinds {
  public:
    // Rebuilds the records from the table; of two rows with the same numeric id the first (in
    // row-key order) is kept.
    void fill(const ConfigTable& table) {
        records.clear();
        for (const auto& [key, row] : table) {
            Record r;
            r.id = textToInt(key);
            r.imageName = cellText(&row, "url");
            r.name = cellText(&row, "name");
            r.rubyPrice = cellInt(&row, "ruby");
            r.exp = cellInt(&row, "exp");
            records.emplace(r.id, r);
        }
    }

    // The id of the first record (in id order) whose item id is `itemId`; -1 when none.
    int getId(const std::string& itemId) const {
        for (const auto& [id, r] : records) {
            if (r.name == itemId) return id;
        }
        return -1;
    }
    // An id without a record reads as an empty record.
    std::string getName(int id) const { return record(id).name; }
    std::string getImageName(int id) const { return record(id).imageName; }
    int getRubiPrice(int id) const { return record(id).rubyPrice; }
    int getExp(int id) const { return record(id).exp; }
    std::vector<Record> getTicketList() const {
        std::vector<Record> out;
        for (const auto& entry : records) out.push_back(entry.second);
        return out;
    }

  private:
    Record record(int id) const {
        auto it = records.find(id);
        return it == records.end() ? Record() : it->second;
    }

    std::map<int, Record> records;
};
