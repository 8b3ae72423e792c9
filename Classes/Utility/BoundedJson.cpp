/*
 * Parses JSON text into a rapidjson document, with a depth counter placed between the reader and
 * the document that is being built. parse() hands a Source to Document::Populate, which calls it
 * back; Source runs the reader through DepthBound and records how it ended. parse() then keeps the
 * document or sets it back to null.
 */
#include "Utility/BoundedJson.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/base/Log.h"

namespace boundedjson {
namespace {

using rapidjson::SizeType;

// The document's own handler, with the nesting counted on the way in: the reader stops at the first
// level too many, before anything of it is built.
struct DepthBound {
    rapidjson::Document& doc;
    unsigned depth = 0;
    bool tooDeep = false;

    bool enter() {
        // Level 32 still passes; level 33 returns false, and a handler that returns false ends the
        // reader with an error.
        if (++depth <= kMaxDepth) return true;
        tooDeep = true;
        return false;
    }
    bool Null() { return doc.Null(); }
    bool Bool(bool b) { return doc.Bool(b); }
    bool Int(int i) { return doc.Int(i); }
    bool Uint(unsigned u) { return doc.Uint(u); }
    bool Int64(int64_t i) { return doc.Int64(i); }
    bool Uint64(uint64_t u) { return doc.Uint64(u); }
    bool Double(double d) { return doc.Double(d); }
    bool RawNumber(const char* s, SizeType n, bool copy) { return doc.RawNumber(s, n, copy); }
    bool String(const char* s, SizeType n, bool copy) { return doc.String(s, n, copy); }
    bool Key(const char* s, SizeType n, bool copy) { return doc.Key(s, n, copy); }
    bool StartObject() { return enter() && doc.StartObject(); }
    bool EndObject(SizeType members) {
        --depth;
        return doc.EndObject(members);
    }
    bool StartArray() { return enter() && doc.StartArray(); }
    bool EndArray(SizeType elements) {
        --depth;
        return doc.EndArray(elements);
    }
};

// Feeds the document the reader's events (Document::Populate), so that it keeps its own value stack.
struct Source {
    const char* text;
    size_t length;
    bool parsed = false;
    bool tooDeep = false;
    size_t offset = 0;

    bool operator()(rapidjson::Document& doc) {
        rapidjson::MemoryStream bytes(text, length);
        // The encoded stream skips a leading UTF-8 byte order mark, which the reader would
        // otherwise refuse as the start of a value.
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
        DepthBound handler{doc};
        rapidjson::Reader reader;
        const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseIterativeFlag>(in, handler);
        tooDeep = handler.tooDeep;
        offset = result.Offset();
        parsed = !result.IsError();
        // Populate takes the finished value off the document's stack only when this returns true.
        return parsed;
    }
};

}  // namespace

bool parse(rapidjson::Document& doc, const char* text, size_t length) {
    doc.SetNull();
    if (!text) return false;
    Source source{text, length};
    doc.Populate(source);
    // Tested before `parsed`, because a depth stop also counts as a parse error and would
    // otherwise go unlogged.
    if (source.tooDeep) {
        eng::log("JSON text nested deeper than %u levels refused (at byte %zu)", kMaxDepth, source.offset);
        doc.SetNull();
        return false;
    }
    if (!source.parsed) doc.SetNull();
    return source.parsed;
}

}  // namespace boundedjson
