/*
 * Creates one shared settings object on first use and answers the table getters through value(),
 * which finds the row and then reads the named column. destroy() also clears the pointer, so a
 * later share() builds a new object.
 */
#include "Game/MineBox/TrainConfig.h"

#include "Utility/Config.h"
#include "engine/base/Log.h"

TrainConfig* TrainConfig::_trainConfig = nullptr;

TrainConfig* TrainConfig::share() {
    if (!_trainConfig) {
        _trainConfig = new TrainConfig();
        _trainConfig->init();
        _trainConfig->autoDestroy();
    }
    return _trainConfig;
}

void TrainConfig::destroy() {
    delete _trainConfig;
    _trainConfig = nullptr;
    eng::log("clog trainConfig");
}

int TrainConfig::value(const char* column) const {
    if (!config) return 0;
    const ConfigRow* row = findRow(config->getTrainTable(), "train");
    if (!row) eng::log("train table: no row \"train\"");
    return cellInt(row, column);
}

int TrainConfig::getPriceUnlock() const {
    return value("price");
}
int TrainConfig::getTimeUnlock() const {
    // The column is named for a plane dock but is read from the train's row; a name that does not
    // match the table would give 0 seconds.
    return value("secondsBuildPlaneDock");
}
int TrainConfig::getExpUnlock() const {
    return value("expFinishPlaneDock");
}
int TrainConfig::getRubyToDoneBuildDock() const {
    return value("rubyQuickFinishPlaneDock");
}
int TrainConfig::getRubyCallArrive() const {
    return value("rubyQuickCall");
}
int TrainConfig::getMaxCrateHelp() const {
    return value("maxCrateHelp");
}
