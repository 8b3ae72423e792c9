#pragma once
// Draws what the node tree hands it through OpenGL ES 2.0. Geometry arrives in node space with the
// node-to-world transform, is moved to world (design) points on the CPU and batched: consecutive
// draws with the same texture, program and blend become one draw call. Without a GL context it is a
// null sink that only counts.
#include <cstddef>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/Quad.h"

namespace eng {

class GLContext;
class GLProgram;
class Image;
class Texture2D;

class Renderer {
  public:
    struct Stats {
        size_t drawCalls = 0;
        size_t quads = 0;
        size_t triangles = 0;
    };

    // A null context makes a null sink.
    explicit Renderer(GLContext* context);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool isDrawing() const { return context_ != nullptr; }

    // Starts a frame of framePixels, mapping world points p to pixels (p - visibleOrigin) * scale.
    void beginFrame(const Size& framePixels, float scale, const Point& visibleOrigin, const Color4F& clear);
    void endFrame();
    const Stats& stats() const { return stats_; }

    // Quads in node space. A null texture draws the placeholder checker; a null program the default.
    void drawQuads(Texture2D* texture, const Quad* quads, size_t count, const AffineTransform& toWorld,
                   const BlendFunc& blend, GLProgram* program = nullptr);
    // Untextured triangles (a list of vertex triples) in node space.
    void drawTriangles(const QuadVertex* vertices, size_t count, const AffineTransform& toWorld,
                       const BlendFunc& blend);
    // A solid rectangle in node space.
    void drawRect(const Rect& rect, const Color4B& color, const AffineTransform& toWorld,
                  const BlendFunc& blend);

    // Stencil clipping, in four phases around drawing the mask twice: after beginStencilMask what is
    // drawn only marks the stencil (texels with alpha above the threshold); after
    // beginStencilContent only marked pixels are drawn; after beginStencilUnmask the mask drawn again
    // takes its marks back; endStencil restores the outer level. Nested masks intersect.
    void beginStencilMask(float alphaThreshold);
    void beginStencilContent();
    void beginStencilUnmask();
    void endStencil();

    // Sends what is batched to GL.
    void flush();
    // The frame as RGBA rows, top first; opaque unless the alpha is kept (premultiplied then).
    bool readPixels(Image& out, bool keepAlpha = false);

    // Shared stand-in textures.
    static Texture2D* placeholderTexture();
    static Texture2D* whiteTexture();

  private:
    struct Batch {
        Texture2D* texture = nullptr;
        GLProgram* program = nullptr;
        BlendFunc blend;
    };
    void prepare(Texture2D* texture, GLProgram* program, const BlendFunc& blend);
    void applyScissor();
    void push(const QuadVertex& v, const AffineTransform& t);

    GLContext* context_;
    Stats stats_;
    Size frame_;
    float scale_ = 1;
    Point origin_;
    float projection_[16] = {0};
    Batch batch_;
    std::vector<QuadVertex> vertices_;
    bool scissorOn_ = false;
    Rect scissorRect_;
    int stencilDepth_ = 0;
    bool stencilMasking_ = false;  // drawing the mask: colour writes off, alpha test on
    float alphaThreshold_ = 0;
};

}  // namespace eng
