#pragma once
// What the reply fuzz targets share: the logs silenced once per process (a reply that fails to read
// logs, and logging every input would drown the run), and the check that no reader went past its
// payload.
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace fuzzsupport {

inline void silenceLogs() {
    static const bool done =
        (eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {}), true);
    (void)done;
}

template <class Reply>
void checkBounds(const Reply& reply) {
    if (reply.getPosition() > reply.getLimit()) std::abort();
}

}  // namespace fuzzsupport
