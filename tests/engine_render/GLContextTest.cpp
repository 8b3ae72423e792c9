/*
 * Creates a GL context without a window, clears it, reads a pixel back and checks that destroying
 * it leaves no current context.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/gl/GLContext.h"

namespace {

TEST(GLContext, HeadlessPbufferClearsAndReadsBack) {
    auto ctx = eng::GLContext::create(32, 16);
    ASSERT_TRUE(ctx);
    EXPECT_EQ(eng::GLContext::current(), ctx.get());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {0};
    // (31, 15) is the far corner of the 32 x 16 surface.
    glReadPixels(31, 15, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[3], 255);
    GLint stencil = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_GE(stencil, 8);
    ctx.reset();
    EXPECT_EQ(eng::GLContext::current(), nullptr);
    // A zero width yields no context.
    EXPECT_FALSE(eng::GLContext::create(0, 10));
}

}  // namespace
