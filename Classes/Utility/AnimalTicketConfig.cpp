/*
 * Fills the ticket kinds from the global config's table when share() is first called and keeps
 * that one object until destroy(), after which the next share() builds a new one.
 */
#include "Utility/AnimalTicketConfig.h"

#include "Utility/Config.h"
#include "engine/base/Log.h"

AnimalTicketConfig* AnimalTicketConfig::_animalTicketConfig = nullptr;

AnimalTicketConfig* AnimalTicketConfig::share() {
    if (!_animalTicketConfig) {
        _animalTicketConfig = new AnimalTicketConfig();
        _animalTicketConfig->init();
        _animalTicketConfig->autoDestroy();
    }
    return _animalTicketConfig;
}

void AnimalTicketConfig::init() {
    // With no global config the kinds are filled from an empty table, and later share() calls do
    // not fill them again.
    fill(config ? config->getAnimalTicketTable() : ConfigTable());
}

void AnimalTicketConfig::destroy() {
    delete _animalTicketConfig;
    _animalTicketConfig = nullptr;
    eng::log("ticket config");
}
