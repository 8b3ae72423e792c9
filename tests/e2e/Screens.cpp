#include "Screens.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace e2e {

std::vector<ShownNode> readNodes(const std::string& path) {
    std::vector<ShownNode> out;
    std::ifstream in(path);
    std::string line;
    std::vector<int> stack;  // the last node at each depth
    while (std::getline(in, line)) {
        ShownNode n;
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        n.depth = static_cast<int>(start / 2);
        n.line = line;
        std::istringstream words(line.substr(start));
        words >> n.type;
        const size_t box = line.find(" box=(");
        if (box != std::string::npos)
            std::sscanf(line.c_str() + box, " box=(%f,%f %fx%f)", &n.x, &n.y, &n.w, &n.h);
        n.hidden = line.find(" hidden") != std::string::npos;
        stack.resize(static_cast<size_t>(n.depth) + 1, -1);
        n.parent = n.depth > 0 ? stack[static_cast<size_t>(n.depth) - 1] : -1;
        stack[static_cast<size_t>(n.depth)] = static_cast<int>(out.size());
        out.push_back(n);
    }
    return out;
}

bool shown(const std::vector<ShownNode>& nodes, size_t i) {
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<size_t>(at)].parent)
        if (nodes[static_cast<size_t>(at)].hidden) return false;
    return true;
}

}  // namespace e2e
