/*
 * Maps effect ids to groups of sound files and plays one file of a group through the CDefaultSound
 * backend. The playEffectById() overloads end in playEffect(), which checks the sound switch and
 * preloads the file before playing it; a failed check returns -1. loadListEffect() has to fill the
 * groups before an id can be found. Both switches are read when shared() creates the instance and
 * written back on each change.
 */
#include "CSound.h"

#include <cstdlib>

#include "Game/Model.h"
#include "Utility/ACSVParser.h"
#include "Utility/DataUtility.h"
#include "engine/base/Log.h"

CSound* CSound::instance = nullptr;

namespace {
constexpr const char* kListPath = "sound/list.csv";
}  // namespace

CSound::CSound() : backend(std::make_unique<CDefaultSound>()) {}

CSound* CSound::shared() {
    if (!instance) {
        instance = new CSound();
        instance->loadSetting();
        instance->autoDestroy();
    }
    return instance;
}

// Deletes the very object it runs on, so after the delete only the static pointer may be touched,
// no member.
void CSound::destroy() {
    eng::log("cSound");
    delete instance;
    instance = nullptr;
}

void CSound::purge() {
    if (instance) instance->destroy();
}

void CSound::loadListEffect() {
    acsvparser::ACSVParser parser;
    parser.SetHeaderRow(0);
    parser.SetTypeRow(1);
    if (!parser.ParseFile(kListPath, acsvparser::ACSVParser::ENCODING_ANSI, true)) {
        eng::log("Failed to parse file!- %s", kListPath);
    }
    std::string id;
    std::vector<std::string> group;
    const unsigned int rows = parser.GetRowCount();
    for (unsigned int i = 0; i < rows; ++i) {
        const std::string& head = parser.GetContentAt(i, 0).text;
        if (!head.empty()) id = head;
        group.push_back(parser.GetContentAt(i, 1).text);
        // A group closes at the last row or when the next row has text in its first cell. Rows
        // (hen, a), (blank, b), (cow, c) give hen the files a and b, and cow the file c.
        if (i + 1 == rows || !parser.GetContentAt(i + 1, 0).text.empty()) {
            effects.emplace(id, std::move(group));  // the first group of an id stays
            // Needed in both cases: a moved-from vector has no specified content, and for a
            // repeated id the files may still be in it.
            group.clear();
        }
    }
}

bool CSound::isLoadedEffect(const char* name) const {
    return name && preloaded.count(name) > 0;
}

// Taking 0.1 off n keeps the index below n even if r is rounded up to 1.0 as a float: for n = 3
// that gives 2.9, cut to 2. For n = 1 the result is 0.
int CSound::pickIndex(float r, size_t n) {
    return static_cast<int>(r * (static_cast<float>(n) - 0.1f));
}

int CSound::playEffectById(const char* id, bool loop) {
    if (!id) return -1;
    auto it = effects.find(id);
    if (it == effects.end() || it->second.empty()) return -1;
    float r = static_cast<float>(lrand48()) / 2147483648.0f;
    return playEffect(it->second[pickIndex(r, it->second.size())].c_str(), loop);
}

int CSound::playEffectById(Model* model, const char* id) {
    if (!model || !model->isInScreen()) return -1;
    return playEffectById(id, false);
}

int CSound::playEffectById(const eng::Point&, const char* id) {
    return playEffectById(id, false);
}

int CSound::playEffect(const char* path, bool loop) {
    if (!canPlaySound || !path) return -1;
    preloadEffect(path);
    return static_cast<int>(backend->playEffect(path, loop));
}

void CSound::preloadEffect(const char* path) {
    if (!path || preloaded.count(path)) return;
    // Marked before the backend call, so each path is preloaded once however often it is played.
    preloaded[path] = true;
    backend->preloadEffect(path);
}

void CSound::preloadMusic(const char* path) {
    backend->preloadBackgroundMusic(path);
}

void CSound::playMusic(const char* path, bool loop) {
    backend->playBackgroundMusic(path, loop);
    // Started and paused at once, so switching music on later resumes the track where it is.
    if (!canPlayMusic) backend->pauseBackgroundMusic();
}

void CSound::setSound(bool on) {
    canPlaySound = on;
    saveSetting();
}

void CSound::setMusic(bool on) {
    canPlayMusic = on;
    if (on) {
        backend->resumeBackgroundMusic();
    } else {
        backend->pauseBackgroundMusic();
    }
    saveSetting();
}

void CSound::loadSetting() {
    DataUtility* store = DataUtility::sharedUserDefault();
    canPlaySound = store->getBoolForKey("sound_effect", true);
    canPlayMusic = store->getBoolForKey("sound_music", true);
}

void CSound::saveSetting() {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setBoolForKey("sound_effect", canPlaySound);
    store->setBoolForKey("sound_music", canPlayMusic);
}

void CSound::onEnterBackground() {
    backend->pauseBackgroundMusic();
}

void CSound::onResumeFromBackground() {
    if (canPlayMusic) backend->resumeBackgroundMusic();
}
