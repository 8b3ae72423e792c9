// PNG and JPEG decoding: any bytes give a picture or a logged failure, never a read past the buffer.
#include "engine/image/Image.h"

#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    eng::Image img;
    if (img.initWithImageData(data, size)) {
        (void)img.pixelAt(img.getWidth() - 1, img.getHeight() - 1);
    }
    return 0;
}
