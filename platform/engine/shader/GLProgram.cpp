/*
 * Keeps shader sources and attribute bindings, and builds a GL program from them on demand. An
 * init method stores the sources, link only checks that both are there, and glProgramFor compiles
 * them when first asked in a given context generation. The result, even a failed one, is
 * remembered for that generation together with its uniform locations.
 */
#include "engine/shader/GLProgram.h"

#include <GLES2/gl2.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gl/GLContext.h"
#include "engine/io/FileUtils.h"

namespace eng {
namespace {

constexpr const char* kTag = "shader";

// Leaves out unchanged when the file cannot be opened; binary mode keeps the bytes as they are.
bool readSource(const char* name, std::string& out) {
    if (!name) return false;
    std::string full = FileUtils::getInstance().fullPathForFilename(name);
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        logLevel(LogLevel::Error, kTag, "shader file not found: %s", name);
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Returns 0 after logging when the stage does not compile, and the failed shader object is deleted
// here. On success the caller owns the shader.
GLuint compile(GLenum type, const std::string& source, const std::string& what) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {0};
        glGetShaderInfoLog(shader, sizeof info - 1, nullptr, info);
        logLevel(LogLevel::Error, kTag, "%s does not compile: %s", what.c_str(), info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLProgram::~GLProgram() {
    // A GL name means something only in the context that made it. After a context change the same
    // number could belong to another program, so it is left alone.
    if (program_ && generation_ == GLContext::currentGeneration()) glDeleteProgram(program_);
}

bool GLProgram::initWithVertexShaderFilename(const char* vertexFile, const char* fragmentFile) {
    vertexFile_ = vertexFile ? vertexFile : "";
    fragmentFile_ = fragmentFile ? fragmentFile : "";
    bool ok = readSource(vertexFile, vertexSource_);
    // Read before testing ok, so that when both files are missing both are logged.
    ok = readSource(fragmentFile, fragmentSource_) && ok;
    return ok;
}

bool GLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) return false;
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return true;
}

void GLProgram::addAttribute(const char* name, int index) {
    if (name) attributes_[name] = index;
}

bool GLProgram::link() {
    linked_ = !vertexSource_.empty() && !fragmentSource_.empty();
    if (!linked_)
        logLevel(LogLevel::Error, kTag, "cannot link %s + %s: no source", vertexFile_.c_str(),
                 fragmentFile_.c_str());
    return linked_;
}

unsigned GLProgram::glProgramFor(unsigned generation) {
    if (generation_ == generation) return program_;
    // Recorded before building, so sources that fail are not compiled and logged again on each
    // draw. Sources or bindings changed after this point take effect only with the next
    // generation.
    generation_ = generation;
    program_ = 0;
    if (!linked_) return 0;
    std::string name = vertexFile_.empty() ? "built-in program" : vertexFile_ + " + " + fragmentFile_;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_, name + " (vertex)");
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource_, name + " (fragment)");
    if (!vs || !fs) {
        // One stage may have compiled although the other did not.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // The standard slots first, so a program whose owner binds only some of them still lines up
    // with the renderer's vertex layout.
    glBindAttribLocation(program, kAttribPosition, kAttribNamePosition);
    glBindAttribLocation(program, kAttribColor, kAttribNameColor);
    glBindAttribLocation(program, kAttribTexCoord, kAttribNameTexCoord);
    // The owner's bindings come last, so for the same name they replace the standard slot. All of
    // them must precede glLinkProgram, which is when bindings take effect.
    for (const auto& a : attributes_) glBindAttribLocation(program, a.second, a.first.c_str());
    glLinkProgram(program);
    // GL keeps attached shaders alive until the program goes, so these calls just give up our hold
    // on them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {0};
        glGetProgramInfoLog(program, sizeof info - 1, nullptr, info);
        logLevel(LogLevel::Error, kTag, "%s does not link: %s", name.c_str(), info);
        glDeleteProgram(program);
        return 0;
    }
    program_ = program;
    // Locations are known only after linking, and stay -1 for a uniform the program does not use.
    mvpLocation_ = glGetUniformLocation(program, "u_MVPMatrix");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    alphaLocation_ = glGetUniformLocation(program, "u_alphaValue");
    return program_;
}

}  // namespace eng
