// Drawing a full 960 x 640 frame of 2,000 sprites through the GL renderer (llvmpipe here), with the
// draw calls each frame takes. One texture batches into a single call; sprites alternating between
// textures break the batch at every change.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/eng.h"
#include "engine/image/Image.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureCache.h"

namespace {

void buildScene(int textures) {
    eng::Engine::reset();
    eng::GLView* view = eng::GLView::create();
    view->setFrameSize(960, 640);
    eng::Director::getInstance()->setGLView(view);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    scene->addChild(eng::LayerColor::create(eng::Color4B(30, 90, 40, 255)));
    std::vector<eng::Texture2D*> pictures;
    for (int t = 0; t < textures; ++t) {
        std::vector<uint8_t> px(48 * 48 * 4, static_cast<uint8_t>(40 + 25 * t));
        eng::Image img(48, 48, px);
        pictures.push_back(eng::TextureCache::getInstance()->addUIImage(&img, "bench_" + std::to_string(t)));
    }
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(pictures[i % textures]);
        s->setPosition(static_cast<float>(rng() % 960), static_cast<float>(rng() % 640));
        s->setRotation(static_cast<float>(rng() % 360));
        s->setOpacity(static_cast<uint8_t>(128 + rng() % 128));
        scene->addChild(s);
    }
    eng::Director::getInstance()->step(0.025f);
}

void BM_DrawFrame2000Sprites(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    eng::Image frame;
    // The first frame makes the GL context, the programs and the textures: set-up, not a frame.
    for (int i = 0; i < 3; ++i) {
        if (!eng::FrameCapture::capture(frame)) break;
    }
    for (auto _ : state) {
        if (!eng::FrameCapture::capture(frame)) {
            state.SkipWithError("no GL context");
            break;
        }
    }
    eng::Renderer::Stats stats = eng::FrameCapture::lastStats();
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["quads"] = static_cast<double>(stats.quads);
    eng::Engine::reset();
}
BENCHMARK(BM_DrawFrame2000Sprites)
    ->Arg(1)
    ->Arg(8)
    ->MinWarmUpTime(0.2)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond);

// The logic side of the same frame: the visit into the null sink that every step pays.
void BM_VisitWithoutGL(benchmark::State& state) {
    buildScene(1);
    eng::Renderer sink(nullptr);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        sink.beginFrame(eng::Size(960, 640), 1, eng::Point(), eng::Color4F());
        scene->visit(&sink, eng::AffineTransform::identity());
        sink.endFrame();
        benchmark::DoNotOptimize(sink.stats().quads);
    }
    eng::Engine::reset();
}
BENCHMARK(BM_VisitWithoutGL)->MinWarmUpTime(0.1)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

}  // namespace
