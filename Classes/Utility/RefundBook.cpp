/*
 * Queues what each request took under its command and, as replies arrive, removes the oldest entry
 * and returns its items if the reply was an error.
 */
#include "Utility/RefundBook.h"

#include "Network/packet/CPacket.h"
#include "Utility/DataMgr.h"
#include "Utility/MissPurchase.h"
#include "engine/base/Log.h"

int RefundBook::errorOf(const char* payload, int length) {
    if (!payload || length < CPacket::kReplyHeaderBytes) return CPacket::kCutHeaderError;
    return static_cast<unsigned char>(payload[CPacket::kReplyHeaderBytes - 1]);
}

void RefundBook::hold(int command, const Items& taken) {
    Items kept;
    for (const auto& [item, count] : taken)
        if (count > 0) kept[item] += count;
    // Queued even when nothing was kept, since each reply removes one entry and the queue must
    // stay in step.
    held[command].push_back(kept);
}

void RefundBook::holdBought(int command, const Items& taken) {
    held[command].push_back(MissPurchase::underWay().refundOf(taken));
}

bool RefundBook::isHolding(int command) const {
    auto it = held.find(command);
    return it != held.end() && !it->second.empty();
}

bool RefundBook::settle(int command, int error) {
    auto it = held.find(command);
    Items taken;
    if (it != held.end() && !it->second.empty()) {
        taken = it->second.front();
        it->second.pop_front();
    }
    // Checked after the removal: with 50 and then 30 gold held, an accepted first reply drops the
    // 50, so a refused second one returns 30.
    if (error == 0) return false;
    eng::log("reply %d refused (error %d); %d kinds given back", command, error,
             static_cast<int>(taken.size()));
    if (dataMgr)
        for (const auto& [item, count] : taken) dataMgr->addItemInventory(item, count, false);
    return true;
}
