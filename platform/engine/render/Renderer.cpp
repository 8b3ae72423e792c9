/*
 * Turns draw calls into batched OpenGL ES triangles. Between beginFrame and endFrame, drawQuads
 * and drawTriangles call prepare, which settles scissor, program and batch keys, then push moves
 * each vertex to world points and appends it to vertices_. The list goes to GL in flush, which
 * runs when a batch key, the scissor or the stencil phase changes, before pixels are read, and at
 * the end of the frame. GL state set here applies to whatever is drawn next, so waiting vertices
 * must be flushed before that state is touched. The four stencil calls share stencilDepth_ and
 * have to run in order.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/gl/GLContext.h"
#include "engine/image/Image.h"
#include "engine/shader/GLProgram.h"
#include "engine/shader/ShaderCache.h"
#include "engine/texture/Texture2D.h"

namespace eng {
namespace {

// Builds a square texture by asking texel for each pixel as a packed number with red in the top
// byte and alpha in the lowest. 0xFF00FFFF is stored as the bytes FF, 00, FF, FF.
Texture2D* makeTexture(int size, uint32_t (*texel)(int x, int y)) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t c = texel(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = c >> 24;
            p[1] = c >> 16;
            p[2] = c >> 8;
            p[3] = c;
        }
    // The default format is shared by all textures, so it is put back right after this one is
    // made; otherwise later textures would inherit RGBA8888.
    auto* t = new Texture2D();
    // Made in RGBA8888 whatever the game's default format is.
    PixelFormat saved = Texture2D::getDefaultAlphaPixelFormat();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    t->initWithRgba(px.data(), size, size);
    Texture2D::setDefaultAlphaPixelFormat(saved);
    return t;
}

}  // namespace

// Made on the first call and kept in a static, so later calls return the same pointer and batches
// can compare it. The 16 by 16 picture holds four squares of 8 texels: texel (0, 0) is magenta,
// (8, 0) black, (8, 8) magenta again.
Texture2D* Renderer::placeholderTexture() {
    // Magenta and black squares: a missing picture is plain to see and never mistaken for art.
    static Texture2D* t = makeTexture(
        16, [](int x, int y) -> uint32_t { return ((x / 8 + y / 8) % 2 == 0) ? 0xFF00FFFF : 0x000000FF; });
    return t;
}

Texture2D* Renderer::whiteTexture() {
    static Texture2D* t = makeTexture(2, [](int, int) -> uint32_t { return 0xFFFFFFFF; });
    return t;
}

Renderer::Renderer(GLContext* context) : context_(context) {}

Renderer::~Renderer() = default;

// Resets counters, batch and clip state, so anything still batched from an earlier frame is
// dropped rather than drawn. A scale of zero or less becomes 1.
void Renderer::beginFrame(const Size& framePixels, float scale, const Point& visibleOrigin,
                          const Color4F& clear) {
    stats_ = Stats();
    frame_ = framePixels;
    scale_ = scale > 0 ? scale : 1;
    origin_ = visibleOrigin;
    batch_ = Batch();
    vertices_.clear();
    scissorOn_ = false;
    stencilDepth_ = 0;
    stencilMasking_ = false;
    // World point p to clip space: ((p - origin) * scale / frame) * 2 - 1, column-major.
    std::fill(std::begin(projection_), std::end(projection_), 0.0f);
    // With a frame 200 pixels wide, scale 2 and origin x 10, the factor is 0.02 and the offset
    // -1.2: world x 10 lands on -1, the left edge, and x 110 on 1, the right edge.
    projection_[0] = 2 * scale_ / frame_.width;
    projection_[5] = 2 * scale_ / frame_.height;
    projection_[10] = 1;
    projection_[12] = -2 * scale_ * origin_.x / frame_.width - 1;
    projection_[13] = -2 * scale_ * origin_.y / frame_.height - 1;
    projection_[15] = 1;
    if (!context_) return;
    glViewport(0, 0, static_cast<GLsizei>(frame_.width), static_cast<GLsizei>(frame_.height));
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the scissor and the colour mask, so both are reset before it; a leftover clip
    // would leave part of the old frame standing. Turning the scissor off here also matches
    // scissorOn_ being false.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
    // Waits until GL has carried out the whole frame.
    if (context_) glFinish();
}

// Brings GL in line with the view's scissor. It is asked on each prepare, because the view's state
// can change between two draws without the renderer being told.
void Renderer::applyScissor() {
    GLView* view = Director::getInstance()->getGLView();
    bool on = view && view->isScissorEnabled();
    Rect rect = on ? view->getScissorRect() : Rect();
    if (on == scissorOn_ && (!on || rect == scissorRect_)) return;
    // The waiting vertices were drawn under the old rectangle, so they go out before the new one
    // is recorded and set.
    flush();
    scissorOn_ = on;
    scissorRect_ = rect;
    if (!context_) return;
    if (!on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Each edge is rounded to a pixel rather than the width, so two rectangles that share an edge
    // meet without a gap or overlap. At scale 2 and origin 0, x from 10.3 to 15.3 gives 21 to 31,
    // a width of 10.
    float x0 = std::floor((rect.getMinX() - origin_.x) * scale_ + 0.5f);
    float y0 = std::floor((rect.getMinY() - origin_.y) * scale_ + 0.5f);
    float x1 = std::floor((rect.getMaxX() - origin_.x) * scale_ + 0.5f);
    float y1 = std::floor((rect.getMaxY() - origin_.y) * scale_ + 0.5f);
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(std::max(0.0f, x1 - x0)),
              static_cast<GLsizei>(std::max(0.0f, y1 - y0)));
}

// Must run before the vertices of a draw are pushed: it may flush, and the flush has to use the
// keys of the draws already waiting.
void Renderer::prepare(Texture2D* texture, GLProgram* program, const BlendFunc& blend) {
    applyScissor();
    // While a mask is drawn the caller's program is overridden, since only the alpha-test program
    // discards texels, and a discarded texel leaves the stencil as it was.
    if (stencilMasking_)
        program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColorAlphaTest);
    if (!program) program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
    if (texture == batch_.texture && program == batch_.program && blend == batch_.blend) return;
    flush();
    batch_.texture = texture;
    batch_.program = program;
    batch_.blend = blend;
}

// Transforming on the CPU lets draws from nodes with different transforms share a batch. Only x
// and y change; z, colour and texture coordinates pass through.
void Renderer::push(const QuadVertex& v, const AffineTransform& t) {
    QuadVertex w = v;
    w.x = t.a * v.x + t.c * v.y + t.tx;
    w.y = t.b * v.x + t.d * v.y + t.ty;
    vertices_.push_back(w);
}

namespace {

// Whether a quad shows its picture mirrored left to right on the screen: the picture's right (u
// growing) points left while its top (v falling) still points up, whatever the vertices' order.
bool drawnMirrored(const Quad& q, const AffineTransform& t) {
    // Solves how the screen position changes with u and v from two edges of the quad. A plain quad
    // has u growing along the bottom edge and v falling up the left one.
    const float du1 = q.br.u - q.bl.u, dv1 = q.br.v - q.bl.v, du2 = q.tl.u - q.bl.u, dv2 = q.tl.v - q.bl.v;
    const float det = du1 * dv2 - du2 * dv1;
    // All corners share one texture point or lie on one line in the texture, so there is no
    // direction to judge; the solid quads of drawRect end here.
    if (det == 0) return false;
    // The translation is left out because only differences between corners are used.
    auto screenX = [&](const QuadVertex& v) { return t.a * v.x + t.c * v.y; };
    auto screenY = [&](const QuadVertex& v) { return t.b * v.x + t.d * v.y; };
    const float dx1 = screenX(q.br) - screenX(q.bl), dy1 = screenY(q.br) - screenY(q.bl);
    const float dx2 = screenX(q.tl) - screenX(q.bl), dy2 = screenY(q.tl) - screenY(q.bl);
    const float xPerU = (dx1 * dv2 - dx2 * dv1) / det;
    const float yPerV = (dy2 * du1 - dy1 * du2) / det;
    // A horizontal flip (a = -1) makes both values negative and counts as mirrored. A half turn
    // makes xPerU negative but yPerV positive, so the picture is left alone.
    return xPerU < 0 && yPerV < 0;
}

// The same picture unmirrored: each u reflected across the picture's span.
void unmirror(Quad& q) {
    // Taking the span from the quad itself keeps a part of a larger texture within its own region:
    // for u from 0.25 to 0.75 the sum is 1, so 0.25 and 0.75 trade places.
    const float low = std::min({q.bl.u, q.br.u, q.tl.u, q.tr.u});
    const float high = std::max({q.bl.u, q.br.u, q.tl.u, q.tr.u});
    for (QuadVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) v->u = low + high - v->u;
}

}  // namespace

void Renderer::drawQuads(Texture2D* texture, const Quad* quads, size_t count, const AffineTransform& toWorld,
                         const BlendFunc& blend, GLProgram* program) {
    // Counted before the context check, so the statistics also work without GL.
    stats_.quads += count;
    if (!context_ || count == 0) return;
    prepare(texture ? texture : placeholderTexture(), program, blend);
    vertices_.reserve(vertices_.size() + count * 6);
    const bool keepUnmirrored = texture && texture->isMirrorSymmetric();
    for (size_t i = 0; i < count; ++i) {
        Quad q = quads[i];
        // A picture that looks the same mirrored is drawn unmirrored, so its writing reads.
        if (keepUnmirrored && drawnMirrored(q, toWorld)) unmirror(q);
        // Two triangles per quad, bl-br-tl and br-tr-tl, because the batch is drawn as a plain
        // triangle list without indices.
        push(q.bl, toWorld);
        push(q.br, toWorld);
        push(q.tl, toWorld);
        push(q.br, toWorld);
        push(q.tr, toWorld);
        push(q.tl, toWorld);
    }
}

void Renderer::drawTriangles(const QuadVertex* vertices, size_t count, const AffineTransform& toWorld,
                             const BlendFunc& blend) {
    stats_.triangles += count / 3;
    if (!context_ || count < 3) return;
    prepare(whiteTexture(), nullptr, blend);
    // Left-over vertices that do not fill a triangle are ignored: of 7 vertices the first 6 are
    // drawn, matching the 2 that count / 3 adds to the statistics.
    for (size_t i = 0; i + 2 < count; i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            QuadVertex v = vertices[i + k];
            // The middle of the white texture, so the result is just the vertex colour.
            v.u = v.v = 0.5f;
            push(v, toWorld);
        }
    }
}

void Renderer::drawRect(const Rect& rect, const Color4B& color, const AffineTransform& toWorld,
                        const BlendFunc& blend) {
    Quad q;
    q.bl.x = q.tl.x = rect.getMinX();
    q.br.x = q.tr.x = rect.getMaxX();
    q.bl.y = q.br.y = rect.getMinY();
    q.tl.y = q.tr.y = rect.getMaxY();
    q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    q.bl.u = q.br.u = q.tl.u = q.tr.u = 0.5f;
    q.bl.v = q.br.v = q.tl.v = q.tr.v = 0.5f;
    drawQuads(whiteTexture(), &q, 1, toWorld, blend);
}

// Draws the waiting vertices with the keys in batch_ and empties the list. Calling it with nothing
// waiting costs no draw call.
void Renderer::flush() {
    if (!context_ || vertices_.empty()) {
        vertices_.clear();
        return;
    }
    GLuint program = batch_.program ? batch_.program->glProgramFor(GLContext::currentGeneration()) : 0;
    if (!program) {
        // A program that does not build draws with the default one rather than not at all.
        GLProgram* fallback = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
        // Stored in the batch as well, because the uniform locations below are read from
        // batch_.program and must belong to the program in use.
        batch_.program = fallback;
        program = fallback->glProgramFor(GLContext::currentGeneration());
    }
    glUseProgram(program);
    glUniformMatrix4fv(batch_.program->mvpLocation(), 1, GL_FALSE, projection_);
    glUniform1i(batch_.program->textureLocation(), 0);
    // The location is -1 in programs without a threshold uniform.
    if (batch_.program->alphaLocation() >= 0) glUniform1f(batch_.program->alphaLocation(), alphaThreshold_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.texture ? batch_.texture->glName() : 0);
    glBlendFunc(batch_.blend.src, batch_.blend.dst);
    const GLsizei stride = sizeof(QuadVertex);
    // The attribute pointers refer straight into vertices_, so the vector must not grow or be
    // cleared until glDrawArrays has run.
    const char* base = reinterpret_cast<const char*>(vertices_.data());
    glEnableVertexAttribArray(GLProgram::kAttribPosition);
    glEnableVertexAttribArray(GLProgram::kAttribColor);
    glEnableVertexAttribArray(GLProgram::kAttribTexCoord);
    glVertexAttribPointer(GLProgram::kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(QuadVertex, x));
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(QuadVertex, color));
    glVertexAttribPointer(GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(QuadVertex, u));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats_.drawCalls;
    vertices_.clear();
}

// Raises the nesting level. The outermost mask lifts pixels from 0 to 1; one nested in it lifts
// those at 1 to 2.
void Renderer::beginStencilMask(float alphaThreshold) {
    flush();
    ++stencilDepth_;
    stencilMasking_ = true;
    alphaThreshold_ = alphaThreshold;
    if (!context_) return;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels inside every outer mask step up to this level.
    glStencilFunc(GL_EQUAL, stencilDepth_ - 1, 0xFF);
    // A pixel covered twice by the same mask still rises once, since after the first step it no
    // longer equals the tested level.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

// Colour writes return and the stencil is now only read, so content cannot disturb the marks that
// the unmask phase has to find.
void Renderer::beginStencilContent() {
    flush();
    stencilMasking_ = false;
    if (!context_) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Lowers the marked pixels by one, which hands them back to the outer level. This has to happen
// before endStencil lowers stencilDepth_.
void Renderer::beginStencilUnmask() {
    flush();
    stencilMasking_ = true;
    if (!context_) return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
}

void Renderer::endStencil() {
    flush();
    stencilMasking_ = false;
    if (stencilDepth_ > 0) --stencilDepth_;
    if (!context_) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (stencilDepth_ == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        // Still inside an outer mask: testing goes on at its level, so what follows remains
        // clipped by it.
        glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    }
}

// Flushes first so that draws still waiting appear in the result.
bool Renderer::readPixels(Image& out, bool keepAlpha) {
    if (!context_) return false;
    flush();
    int w = static_cast<int>(frame_.width), h = static_cast<int>(frame_.height);
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // GL returns the bottom row first. With 3 rows, output row 0 is copied from row 2, row 1
        // from itself and row 2 from row 0.
        std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * stride], stride,
                    &flipped[static_cast<size_t>(y) * stride]);
    }
    if (!keepAlpha)
        for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    out = Image(w, h, std::move(flipped));
    return !out.empty();
}

}  // namespace eng
