/*
 * Loads armatures and action tables, then makes and plays animation nodes from them. loadData
 * fills the map from armature name to file base, loads those files and reads the fruit tree and
 * animal tables into groups; loadGuiData separately lists the GUI animations. The create methods
 * try the armature by name first and load its files only when that yields no node.
 * createAnimationById also stores the group id in the node, and the ById play methods use that id
 * to find the movements of an action.
 */
#include "Animation/FlashAnimationMgr.h"

#include <cstdlib>

#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/ACSVParser.h"
#include "Utility/Config.h"
#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/node/Node.h"

// Starts null and is not assigned here; the application object deletes it and sets it back to null
// on exit.
FlashAnimationMgr* animationMgr = nullptr;

namespace {

float textureRatio() {
    return ScreenUtils::share()->textureRatio();
}

float guiAniRatio() {
    return ScreenUtils::share()->guiAniRatio();
}

// A table of the package with its column names and types; false when it does not read.
bool parseTable(const std::string& path, acsvparser::ACSVParser& parser) {
    // The path is first mapped by fileCommon and then resolved to a full path, and that full path
    // is the one checked and parsed.
    const std::string full =
        eng::FileUtils::getInstance().fullPathForFilename(ScreenUtils::fileCommon(path.c_str()));
    // Row 0 holds the column names and row 1 their types; both must be set before ParseFile runs.
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    if (!eng::FileUtils::getInstance().isFileExist(full) ||
        !parser.ParseFile(full, acsvparser::ACSVParser::ENCODING_ANSI, true)) {
        eng::log("Failed to parse file!- %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

FlashAnimationMgr::~FlashAnimationMgr() {
    // Loaded armatures sit in the shared factory, not in this object, so it is purged separately.
    qel::BaseFactory::purge();
}

int FlashAnimationMgr::randomIndex(int count) {
    // Taking 0.1 off the count keeps the result below it even when the division rounds up to 1.0.
    // For a count of 3 the largest product is about 2.9, which truncates to 2. The last index
    // comes up slightly less often than the others. Callers here turn away empty lists first.
    const float index = static_cast<float>(lrand48()) / 2147483648.0f * (static_cast<float>(count) - 0.1f);
    return static_cast<int>(index);
}

bool FlashAnimationMgr::loadData() {
    // Without a configuration the map is empty, so no armature files are loaded and loadAniById
    // finds nothing; the action tables are still read.
    armatureFiles_ = config ? config->getAnimationConfig() : std::map<std::string, std::string>();
    for (const auto& entry : armatureFiles_) loadArmatureFiles(entry.second, textureRatio());
    loadAllConfig();
    return true;
}

void FlashAnimationMgr::loadArmatureFiles(const std::string& base, float scale) {
    // One base path names three files that belong together: the .xml, the .png and the .plist.
    addArmaturesFromFile(base + ".xml", base + ".png", base + ".plist", false, false, scale);
}

bool FlashAnimationMgr::loadAllConfig() {
    loadFromConfigById("animation/config/FruitTree.csv");
    loadFromConfigById("animation/config/Animal.csv");
    return true;
}

bool FlashAnimationMgr::loadGuiData() {
    const std::string path = "config/animationGuiConfig.csv";
    acsvparser::ACSVParser parser;
    if (!parseTable(path, parser)) return false;
    for (unsigned row = 0; row < parser.GetRowCount(); ++row) {
        const std::string name = parser.GetContentForHeaderAt("sourceFile", row).GetString();
        if (name.empty()) continue;
        // Any positive splitXml is stored as 1 and the rest as 0. A repeated name keeps its first
        // entry, since emplace does not overwrite.
        guiAnimations_.emplace(name, parser.GetContentForHeaderAt("splitXml", row).GetInt() > 0 ? 1 : 0);
    }
    return true;
}

// Reads a table in which one id may span several rows: column 0 is the id, column 1 the armature
// name, and each later column an action whose cells are alternative movements. A row with an empty
// id continues the one above. If the first row has "idle1" under the column "idle" and the next
// has no id and "idle2", the group's "idle" action becomes idle1, idle2.
bool FlashAnimationMgr::loadFromConfigById(const std::string& path) {
    acsvparser::ACSVParser parser;
    if (!parseTable(path, parser)) return false;
    const std::vector<std::string> columns = parser.GetHeaderList();
    auto group = std::make_unique<AnimationGroup>();
    std::string id;
    bool firstRow = true;
    const unsigned rows = parser.GetRowCount();
    for (unsigned i = 0; i < rows; ++i) {
        const std::string key = parser.GetContentAt(i, 0).GetString();
        if (!key.empty()) {
            id = key;
            group->armatureName = parser.GetContentAt(i, 1).GetString();
            // The message says that the armature name must not be empty.
            if (group->armatureName.empty())
                eng::assertLog(false, "Ten armature khong duoc trong", __FILE__, __LINE__);
        }
        for (unsigned column = 2; column < columns.size(); ++column) {
            const std::string movement = parser.GetContentAt(i, column).GetString();
            if (!movement.empty()) {
                // The action's name is the column header, and its list is made on the first
                // movement found, so an action without movements is absent from the map.
                auto& list = group->actions[columns[column]];
                if (!list) list = std::make_unique<std::vector<std::string>>();
                list->push_back(movement);
            } else if (firstRow) {
                // Only a group's first row must fill every action column; an empty cell in a
                // continuation row just adds no alternative.
                eng::assertLog(false, "O dau tien cua animation khong duoc trong", __FILE__, __LINE__);
            }
        }
        firstRow = false;
        // A group ends at the last row or just before a row with a new id. The row count is tested
        // first, so the row after the last is never read.
        if (i + 1 == rows || !parser.GetContentAt(i + 1, 0).GetString().empty()) {
            // The first group stored under an id wins; a later one with the same id is dropped.
            animationGroups_.emplace(id, std::move(group));
            group = std::make_unique<AnimationGroup>();
            firstRow = true;
        }
    }
    return true;
}

void FlashAnimationMgr::addArmaturesFromFile(const std::string& xmlPath, const std::string& imagePath,
                                             const std::string& plistPath, bool, bool, float scale) {
    qel::BaseFactory::shared()->addArmaturesFromFile(xmlPath, imagePath, plistPath, scale);
}

QELAnimation* FlashAnimationMgr::loadAniById(const std::string& armatureName, bool) {
    auto it = armatureFiles_.find(armatureName);
    if (it == armatureFiles_.end()) return nullptr;
    // The files are loaded before the node is created, because create finds an armature by name
    // only.
    loadArmatureFiles(it->second, textureRatio());
    return QELAnimation::create(armatureName);
}

QELAnimation* FlashAnimationMgr::loadGuiAniById(const std::string& name, bool) {
    // Only names listed by loadGuiData can be loaded here, so that table has to be read first; any
    // other name gives null.
    if (!guiAnimations_.count(name)) return nullptr;
    loadArmatureFiles("animation_gui/" + name, guiAniRatio());
    return QELAnimation::create(name);
}

QELAnimation* FlashAnimationMgr::createAnimationA(const std::string& armatureName, bool flag) {
    // Creating first avoids loading the files again for an armature that is already available.
    QELAnimation* node = QELAnimation::create(armatureName);
    return node ? node : loadAniById(armatureName, flag);
}

QELAnimation* FlashAnimationMgr::createGuiAnimation(const std::string& name, bool flag) {
    QELAnimation* node = QELAnimation::create(name);
    return node ? node : loadGuiAniById(name, flag);
}

QELAnimation* FlashAnimationMgr::createAnimationById(const std::string& id, bool flag) {
    const AnimationGroup* group = getGroup(id);
    if (!group) return nullptr;
    QELAnimation* node = createAnimationA(group->armatureName, flag);
    // playAnimationById and playRandomLoopById look up movements through this id, so a node they
    // are to play needs it set.
    if (node) node->groupId = id;
    return node;
}

const FlashAnimationMgr::AnimationGroup* FlashAnimationMgr::getGroup(const std::string& id) const {
    auto it = animationGroups_.find(id);
    return it == animationGroups_.end() ? nullptr : it->second.get();
}

void FlashAnimationMgr::playA(QELAnimation* node, const std::string& movementName, int loop) {
    if (node) node->play(movementName, -1, -1, loop);
}

void FlashAnimationMgr::playA(QELAnimation* node, const std::vector<std::string>& movementNames, int loop) {
    // An empty list, as getAnimationById gives for an unknown id or action, leaves the node as it
    // was.
    if (movementNames.empty()) return;
    playA(node, movementNames[randomIndex(static_cast<int>(movementNames.size()))], loop);
}

void FlashAnimationMgr::playRandomLoop(QELAnimation* node, const std::string& movementName) {
    if (node) node->playRandomLoop(movementName);
}

void FlashAnimationMgr::playRandomLoop(QELAnimation* node, const std::vector<std::string>& movementNames) {
    if (movementNames.empty()) return;
    playRandomLoop(node, movementNames[randomIndex(static_cast<int>(movementNames.size()))]);
}

std::vector<std::string> FlashAnimationMgr::getAnimationById(const std::string& id,
                                                             const std::string& action) const {
    const AnimationGroup* group = getGroup(id);
    // The has test comes first because get uses at, which throws for a missing action.
    return group && group->has(action) ? group->get(action) : std::vector<std::string>();
}

void FlashAnimationMgr::playAnimationById(QELAnimation* node, const std::string& action, int loop) {
    if (node) playA(node, getAnimationById(node->groupId, action), loop);
}

void FlashAnimationMgr::getAnimationTest(eng::Node* parent) {
    for (const auto& entry : armatureFiles_) {
        QELAnimation* node = createAnimationA(entry.first, false);
        if (!node) {
            eng::log("id animation null %s", entry.first.c_str());
        } else if (parent) {
            parent->addChild(node);
        }
    }
}

void FlashAnimationMgr::playRandomLoopById(QELAnimation* node, const std::string& action) {
    if (node) playRandomLoop(node, getAnimationById(node->groupId, action));
}
