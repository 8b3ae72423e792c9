#pragma once
// Shader programs by key. Holds the engine's built-in programs from the start; the game adds its
// own (grey, normal, lighter, projection) from files.
#include <map>
#include <string>

namespace eng {

class GLProgram;

class ShaderCache {
  public:
    // Textured and coloured: what sprites, labels and layers draw with.
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    // The same, dropping texels whose alpha is not above u_alphaValue (stencil masks).
    static constexpr const char* kPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";

    static ShaderCache* getInstance();
    static void destroyInstance();

    // Retains the program; a program already under the key is replaced.
    void addProgram(GLProgram* program, const std::string& key);
    // Null when nothing is stored under the key.
    GLProgram* getProgram(const std::string& key) const;

  private:
    ShaderCache();
    ~ShaderCache();
    void loadBuiltins();

    std::map<std::string, GLProgram*> programs_;
};

}  // namespace eng
