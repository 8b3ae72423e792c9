/*
 * Walks a node tree to find nodes or to print them, leaving the tree unchanged. Two recursive
 * helpers take each node before its children: one gathers the nodes a predicate accepts, the other
 * appends lines to one shared string. The public search and dump functions check for a null root,
 * so the helpers can dereference without checking.
 */
#include "engine/node/NodeQuery.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/node/ColorCapable.h"

namespace eng {
namespace {

// A match does not end the descent, so matching nodes nested in one another are all gathered.
void collect(const Node* node, const std::function<bool(const Node*)>& match, std::vector<Node*>& out) {
    if (match(node)) out.push_back(const_cast<Node*>(node));
    for (const Node* child : node->getChildren()) collect(child, match, out);
}

void dumpInto(const Node* node, int depth, std::string& out) {
    // The bounding box is in the parent's space, so the parent's world transform, not the node's
    // own, carries it to world space. A root has no parent and its box is used as it is.
    const Rect box = node->getParent()
                         ? node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox())
                         : node->getBoundingBox();
    char line[512];
    // The starred width pads an empty string to twice the depth: depth 3 gives six spaces.
    std::snprintf(line, sizeof line, "%*s%s tag=%d z=%d pos=(%g,%g) box=(%g,%g %gx%g)%s", depth * 2, "",
                  NodeQuery::typeName(node).c_str(), node->getTag(), node->getZOrder(), node->getPositionX(),
                  node->getPositionY(), box.origin.x, box.origin.y, box.size.width, box.size.height,
                  node->isVisible() ? "" : " hidden");
    out += line;
    // The box of a turned node is the upright box around it; the turn tells what it holds.
    if (node->getRotation() != 0) {
        std::snprintf(line, sizeof line, " rotation=%g", node->getRotation());
        out += line;
    }
    if (auto* c = dynamic_cast<const ColorCapable*>(node)) {
        const Color3B& col = c->getColor();
        std::snprintf(line, sizeof line, " color=(%d,%d,%d) opacity=%d", col.r, col.g, col.b,
                      c->getOpacity());
        out += line;
    }
    // The node's own text and name can be of any length, so they bypass the fixed buffer.
    std::string own = node->describe();
    if (!own.empty()) out += " " + own;
    if (!node->getName().empty()) out += " name=" + node->getName();
    out += "\n";
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}

}  // namespace

Node* NodeQuery::byTagPath(const Node* root, std::initializer_list<int> tags) {
    const Node* node = root;
    for (int tag : tags) {
        // Catches a null root as well as a failed earlier step. An empty list returns the root
        // itself.
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return const_cast<Node*>(node);
}

std::vector<Node*> NodeQuery::findAll(const Node* root, const std::function<bool(const Node*)>& match) {
    std::vector<Node*> out;
    if (root) collect(root, match, out);
    return out;
}

std::string NodeQuery::dump(const Node* root) {
    std::string out;
    if (root) dumpInto(root, 0, out);
    return out;
}

std::string NodeQuery::typeName(const Node* node) {
    // Dereferencing makes typeid report the runtime class rather than Node; the node must not be
    // null.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // Given no buffer, the demangler allocates one with malloc, so the text is copied before the
    // free. On failure the mangled name is used, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

std::string NodeQuery::quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

}  // namespace eng
