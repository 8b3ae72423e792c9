/*
 * Sets the client's market and feedback address from macros that a build may override, then lets
 * the market change at run time only within 0 to 5.
 */
#include "Utility/ConfigBuild.h"

#include "engine/base/Log.h"

#ifndef FARM_LANGUAGE_VERSION
#define FARM_LANGUAGE_VERSION 1
#endif
#ifndef FARM_MAIL_FEEDBACK
#define FARM_MAIL_FEEDBACK "support@tillora.example"
#endif

// A bad build setting stops compilation, since the initialiser below bypasses the range check in
// setLanguageVersion.
static_assert(FARM_LANGUAGE_VERSION >= 0 && FARM_LANGUAGE_VERSION <= 5, "market setting must be 0 to 5");

int ConfigBuild::LANGUAGE_VERSION = FARM_LANGUAGE_VERSION;
std::string ConfigBuild::MAIL_FEEDBACK = FARM_MAIL_FEEDBACK;

void ConfigBuild::setLanguageVersion(int version) {
    if (version < 0 || version > 5) {
        eng::log("ConfigBuild: unknown market %d ignored", version);
        return;
    }
    LANGUAGE_VERSION = version;
}
