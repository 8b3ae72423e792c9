#pragma once
// Finding and listing nodes of a tree, for tests and the desktop host.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace eng {

class NodeQuery {
  public:
    // Follows the tags from the root, each step taking the first child with that tag; null when a
    // step finds none.
    static Node* byTagPath(const Node* root, std::initializer_list<int> tags);
    // Depth first, children in draw order; the root included.
    static std::vector<Node*> findAll(const Node* root, const std::function<bool(const Node*)>& match);
    template <class T>
    static std::vector<T*> allOfType(const Node* root) {
        std::vector<T*> out;
        for (Node* n : findAll(root, [](const Node* x) { return dynamic_cast<const T*>(x) != nullptr; })) {
            out.push_back(dynamic_cast<T*>(n));
        }
        return out;
    }
    // One line per node, indented by depth: type, tag, z, position, world bounding box, visibility,
    // colour and opacity when colour-capable, and what the node describes of itself.
    static std::string dump(const Node* root);
    static std::string typeName(const Node* node);
    // Quoted for a one-line dump: backslash, quote and line breaks escaped.
    static std::string quoted(const std::string& text);
};

}  // namespace eng
