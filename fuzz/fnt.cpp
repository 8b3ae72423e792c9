// Bitmap-font reader and layout: any bytes give a font or a logged null, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/TextLayout.h"
#include "engine/label/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    auto font = eng::BitmapFont::parse(reinterpret_cast<const char*>(data), size, "fuzz/font.fnt");
    if (font) {
        std::string text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
        eng::TextLayout::layout(*font, eng::utf8ToUtf32(text), 40, eng::TextHAlignment::Center);
    }
    return 0;
}
