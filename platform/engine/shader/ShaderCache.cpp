/*
 * Keeps one shared table of reference-counted shader programs. The first getInstance creates it,
 * fills in the built-in programs and registers a purge hook that destroys it again. The table
 * holds one reference per entry, and getProgram lends the pointer without adding another.
 */
#include "engine/shader/ShaderCache.h"

#include "engine/director/Engine.h"
#include "engine/shader/GLProgram.h"

namespace eng {
namespace {

ShaderCache*& instance() {
    static ShaderCache* cache = nullptr;
    return cache;
}

// Shared by both built-in programs. The attribute and uniform names must match those GLProgram
// binds and looks up, or the vertex data and matrix would not arrive.
const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kTextureColor = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The test looks at the texture's alpha alone, before the vertex colour is applied. With a
// threshold of 0.5, a texel at 0.5 is dropped and one at 0.6 is kept.
const char* kTextureColorAlphaTest = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaValue;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alphaValue) discard;
    gl_FragColor = texel * v_color;
}
)";

}  // namespace

ShaderCache* ShaderCache::getInstance() {
    if (!instance()) {
        instance() = new ShaderCache();
        Engine::addPurgeHook([] { ShaderCache::destroyInstance(); });
    }
    return instance();
}

void ShaderCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

ShaderCache::ShaderCache() {
    loadBuiltins();
}

ShaderCache::~ShaderCache() {
    for (auto& p : programs_) p.second->release();
}

void ShaderCache::loadBuiltins() {
    const std::pair<const char*, const char*> builtins[] = {
        {kPositionTextureColor, kTextureColor},
        {kPositionTextureColorAlphaTest, kTextureColorAlphaTest},
    };
    for (const auto& b : builtins) {
        auto* program = new GLProgram();
        program->initWithVertexShaderByteArray(kVertex, b.second);
        program->link();
        addProgram(program, b.first);
        // Gives up the creating reference; the one taken by addProgram keeps the program alive.
        program->release();
    }
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retained before the old entry is released, so storing the same program again under its key
    // cannot destroy it.
    program->retain();
    auto it = programs_.find(key);
    if (it != programs_.end()) {
        it->second->release();
        it->second = program;
    } else {
        programs_[key] = program;
    }
}

GLProgram* ShaderCache::getProgram(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

}  // namespace eng
