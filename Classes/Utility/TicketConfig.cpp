/*
 * Fills the ticket records from the config table when the shared instance is first made; lookups
 * then read those records.
 */
#include "Utility/TicketConfig.h"

#include "Utility/Config.h"
#include "engine/base/Log.h"

TicketConfig* TicketConfig::_ticketConfig = nullptr;

TicketConfig* TicketConfig::share() {
    if (!_ticketConfig) {
        _ticketConfig = new TicketConfig();
        _ticketConfig->init();
        _ticketConfig->autoDestroy();
    }
    return _ticketConfig;
}

void TicketConfig::init() {
    // Without config the records stay empty, and getId() answers -1.
    fill(config ? config->getTicketTable() : ConfigTable());
}

void TicketConfig::destroy() {
    delete _ticketConfig;
    _ticketConfig = nullptr;
    eng::log("ticket config");
}
