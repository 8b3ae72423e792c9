/*
 * Constructing the manager builds a fixed table of shader file pairs and caches each linked
 * program under its row's key; sprite creation is separate and uses no manager state.
 */
#include "ResMgr/ResMgr.h"

#include "Gui/CScaleSprite.h"
#include "engine/base/Log.h"
#include "engine/shader/GLProgram.h"
#include "engine/shader/ShaderCache.h"
#include "engine/ui/MessageBox.h"

ResMgr* resMgr = nullptr;

namespace {
struct ShaderRow {
    const char* key;
    const char* vertex;
    const char* fragment;
};
// The first three rows share one vertex shader and differ only in the fragment stage.
const ShaderRow kShaders[] = {
    {"kShaderGrayProgram", "shaders/shaderGray.vsh", "shaders/shaderGray.fsh"},
    {"kShaderNormal", "shaders/shaderGray.vsh", "shaders/shaderNormal.fsh"},
    {"kShaderLighter", "shaders/shaderGray.vsh", "shaders/shaderLighter.fsh"},
    {"kShaderProjection", "shaders/shaderProjection.vsh", "shaders/shaderProjection.fsh"},
};
}  // namespace

ResMgr::ResMgr() {
    loadShaders();
}

void ResMgr::loadShaders() {
    for (const ShaderRow& row : kShaders) {
        auto* program = new eng::GLProgram();
        program->initWithVertexShaderFilename(row.vertex, row.fragment);
        // Attribute locations bound here take effect only at the next link, so both calls must
        // precede link(); uniform locations can be looked up only after it.
        program->addAttribute(eng::GLProgram::kAttribNamePosition, eng::GLProgram::kAttribPosition);
        program->addAttribute(eng::GLProgram::kAttribNameTexCoord, eng::GLProgram::kAttribTexCoord);
        program->link();
        program->updateUniforms();
        eng::ShaderCache::getInstance()->addProgram(program, row.key);
        // Gives up the reference that new created for this loop.
        program->release();
    }
}

CScaleSprite* ResMgr::getSprite(const char* frameName) {
    CScaleSprite* sprite = CScaleSprite::create(frameName);
    if (sprite) return sprite;
    eng::MessageBox::show("Khong co anh?", "Thong bao");
    ENG_ASSERT(false, "Cant init image!");
    return nullptr;
}
