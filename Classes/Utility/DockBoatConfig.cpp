#include "Utility/DockBoatConfig.h"

#include "Utility/Config.h"
#include "engine/base/Log.h"

DockBoatConfig* DockBoatConfig::_dockBoatConfig = nullptr;

DockBoatConfig* DockBoatConfig::share() {
    if (!_dockBoatConfig) {
        _dockBoatConfig = new DockBoatConfig();
        _dockBoatConfig->init();
        _dockBoatConfig->autoDestroy();
    }
    return _dockBoatConfig;
}

void DockBoatConfig::destroy() {
    delete _dockBoatConfig;
    _dockBoatConfig = nullptr;
    eng::log("clog dockboatconfig");
}

int DockBoatConfig::value(const char* column) const {
    return config ? cellInt(findRow(config->getDockBoatTable(), "dock_boat"), column) : 0;
}

int DockBoatConfig::getLevelUnlock() const {
    return value("level");
}
int DockBoatConfig::getPriceUnlock() const {
    return value("price");
}
int DockBoatConfig::getTimeUnlock() const {
    return value("secondsBuildPlaneDock");
}
int DockBoatConfig::getExpUnlock() const {
    return value("expFinishPlaneDock");
}
int DockBoatConfig::getRubyToDoneBuildDock() const {
    return value("rubyQuickFinishPlaneDock");
}
int DockBoatConfig::getRubyCallArrive() const {
    return value("rubyQuickCall");
}
int DockBoatConfig::getMaxCrateHelp() const {
    return value("maxCrateHelp");
}
