#pragma once
// A shader program: a vertex and a fragment stage in GLSL ES 1.00, from files or from source. The
// logic never needs GL: a program only keeps its sources and attribute bindings until the renderer
// first draws with it inside a GL context, where it is compiled and linked once per context.
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace eng {

class GLProgram : public Ref {
  public:
    // The standard attribute slots; a_position and a_texCoord are what the game binds itself.
    static constexpr int kAttribPosition = 0;
    static constexpr int kAttribColor = 1;
    static constexpr int kAttribTexCoord = 2;
    static constexpr const char* kAttribNamePosition = "a_position";
    static constexpr const char* kAttribNameColor = "a_color";
    static constexpr const char* kAttribNameTexCoord = "a_texCoord";

    GLProgram() = default;
    ~GLProgram() override;

    // Files are found through the file utilities; a missing file fails with a log line.
    bool initWithVertexShaderFilename(const char* vertexFile, const char* fragmentFile);
    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    void addAttribute(const char* name, int index);
    // Marks the program ready; compiling waits for a GL context.
    bool link();
    void updateUniforms() {}
    // Take effect when the renderer draws: it uses the node's program and sets the
    // model-view-projection matrix then.
    void use() {}
    void setUniformsForBuiltins() {}

    const std::string& getVertexFile() const { return vertexFile_; }
    const std::string& getFragmentFile() const { return fragmentFile_; }
    bool isLinked() const { return linked_; }

    // Renderer side, GL context current. The program name for the context `generation`, compiled
    // and linked on first use; 0 (logged once) when the sources do not build.
    unsigned glProgramFor(unsigned generation);
    int mvpLocation() const { return mvpLocation_; }
    int textureLocation() const { return textureLocation_; }
    // The alpha-test threshold, in programs that have one.
    int alphaLocation() const { return alphaLocation_; }

  private:
    std::string vertexFile_, fragmentFile_;
    std::string vertexSource_, fragmentSource_;
    std::map<std::string, int> attributes_;
    bool linked_ = false;
    unsigned generation_ = 0;
    unsigned program_ = 0;
    int mvpLocation_ = -1;
    int textureLocation_ = -1;
    int alphaLocation_ = -1;
};

}  // namespace eng
