/*
 * Turns a shape string into a tree of fields and writes that tree as big-endian bytes, once
 * undamaged and then many times with one thing altered. Parsing numbers the fields in preorder,
 * and this slot number ties the steps together: a Plan names a field by it, encodeFields compares
 * it while writing, and the table of start offsets is indexed by it. variantsOf encodes the whole
 * body first, because the offsets recorded then tell it where to cut the later ones.
 */
#include "hostile/ReplyShapes.h"

#include <stdexcept>

namespace hostile {

namespace {

// The position and the slot counter are shared by the whole recursion, so a nested call goes on
// where its caller stopped and leaves the position just after its closing bracket. For "hB[i=4s]"
// the slots are h 0, B 1, i 2 and s 3, and i keeps the usual value 4.
std::vector<Field> parseFields(const std::string& shape, size_t& at, int& slot) {
    std::vector<Field> out;
    while (at < shape.size()) {
        const char c = shape[at++];
        if (c == ']') return out;
        Field f;
        f.kind = c;
        f.slot = slot++;
        if (at < shape.size() && shape[at] == '=') {
            size_t used = 0;
            // stoll stops at the first character that cannot belong to the number and reports how
            // many it took: in "i=-12s" it takes three, so the next kind read is s. It throws when
            // no number follows the equals sign.
            f.fixed = std::stoll(shape.substr(at + 1), &used);
            f.hasFixed = true;
            at += 1 + used;
        }
        if (c == 'B' || c == 'H' || c == 'I' || c == 'P') {
            if (at >= shape.size() || shape[at] != '[')
                throw std::invalid_argument("list without [: " + shape);
            ++at;
            f.items = parseFields(shape, at, slot);
        } else if (std::string("bhilsj").find(c) == std::string::npos) {
            throw std::invalid_argument(std::string("unknown field kind ") + c + " in " + shape);
        }
        out.push_back(std::move(f));
    }
    return out;
}

// Writes the low bytes of v, highest first, and drops the rest without complaint. In two bytes
// both -1 and 65535 become FF FF. The cast to unsigned makes the shift work on the two's
// complement bits of a negative value.
void putNumber(standin::Bytes& out, int bytes, long long v) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xff));
}

// Text, JSON and P fall into the default too. Only variantsOf asks for their width, and just to
// learn whether it is above one.
int widthOf(char kind) {
    switch (kind) {
        case 'b':
        case 'B':
            return 1;
        case 'h':
        case 'H':
            return 2;
        case 'i':
        case 'I':
            return 4;
        default:
            return 8;
    }
}

// The count a reader sees in a count field of that width.
long long asRead(char kind, long long v) {
    switch (widthOf(kind)) {
        case 1:
            return static_cast<int8_t>(v & 0xff);
        case 2:
            return static_cast<int16_t>(v & 0xffff);
        default:
            return static_cast<int32_t>(v & 0xffffffff);
    }
}

void encodeFields(const std::vector<Field>& fields, const Plan& plan, standin::Bytes& out,
                  std::vector<int>* starts) {
    // Local to each call, so a P pairs only with a list of its own level. It is zero until such a
    // list has been written, and a P before that writes nothing.
    int lastListRecords = 0;  // what a parallel list repeats
    for (const Field& f : fields) {
        if (starts && static_cast<int>(starts->size()) <= f.slot) starts->resize(f.slot + 1, -1);
        // Only the first place a slot is written counts; -1 marks a slot not written yet.
        if (starts && (*starts)[f.slot] < 0) (*starts)[f.slot] = static_cast<int>(out.size());
        const bool named = f.slot == plan.slot;
        switch (f.kind) {
            case 's':
            case 'j': {
                const std::string text =
                    named ? plan.text : (f.kind == 'j' ? plan.everyJson : plan.everyText);
                // The prefix may lie while the bytes stay the text's own: a declared 30000 with
                // "abc" writes 30000 and then three bytes.
                const int length =
                    named && plan.declaredLength >= 0 ? plan.declaredLength : static_cast<int>(text.size());
                putNumber(out, 2, length);
                out.insert(out.end(), text.begin(), text.end());
                break;
            }
            case 'B':
            case 'H':
            case 'I':
                // One record whatever the count says: a count above one is a list cut short.
                putNumber(out, widthOf(f.kind), named ? plan.number : 1);
                encodeFields(f.items, plan, out, starts);
                lastListRecords = 1;
                break;
            case 'P':
                for (int i = 0; i < lastListRecords; ++i)
                    encodeFields(f.items, plan, out, i == 0 ? starts : nullptr);
                break;
            default:
                // The order of the choices matters: the variant's own value beats the usual value,
                // which beats the base values. A base value is cut to the field's width, so
                // INT_MAX in an int8 field is written as FF.
                putNumber(out, widthOf(f.kind),
                          named                                   ? plan.number
                          : f.hasFixed                            ? f.fixed
                          : plan.everyWide && widthOf(f.kind) > 2 ? *plan.everyWide
                                                                  : plan.everyNumber);
                break;
        }
    }
}

// The pointers lead into the tree that was passed in, which must stay alive and unchanged while
// they are used.
void collect(const std::vector<Field>& fields, std::vector<const Field*>& all) {
    for (const Field& f : fields) {
        all.push_back(&f);
        collect(f.items, all);
    }
}

}  // namespace

std::vector<Field> parseShape(const std::string& shape) {
    size_t at = 0;
    int slot = 0;
    return parseFields(shape, at, slot);
}

standin::Bytes encode(const std::vector<Field>& fields, const Plan& plan) {
    standin::Bytes out;
    encodeFields(fields, plan, out, nullptr);
    // A cut at or past the end leaves the body whole, and a cut at 0 empties it.
    if (plan.cutAt >= 0 && plan.cutAt < static_cast<int>(out.size())) out.resize(plan.cutAt);
    return out;
}

std::vector<Variant> variantsOf(const std::string& shape, const std::vector<std::string>& texts) {
    const std::vector<Field> fields = parseShape(shape);
    std::vector<Variant> out;
    // A shape without fields is satisfied by no bytes at all, so its empty body is not malformed.
    out.push_back({"empty", {}, !fields.empty()});
    std::vector<int> starts;
    standin::Bytes whole;
    encodeFields(fields, Plan{}, whole, &starts);
    out.push_back({"whole", whole, false});

    std::vector<const Field*> all;
    collect(fields, all);
    for (const Field* f : all) {
        const std::string at = std::string(1, f->kind) + "#" + std::to_string(f->slot);
        // Cut inside the field: after its first byte, or before a one-byte field.
        Plan cut;
        // An int32 that starts at byte 5 is cut at 6 and keeps one of its four bytes, while an
        // int8 there is cut at 5 and vanishes. A text is split inside its length prefix.
        cut.cutAt = starts[f->slot] + (widthOf(f->kind) > 1 ? 1 : 0);
        out.push_back({"cut in " + at, encode(fields, cut), true});
        Plan p;
        p.slot = f->slot;
        switch (f->kind) {
            case 's':
                p.text = "abc";
                p.declaredLength = 30000;
                out.push_back({"text past the frame " + at, encode(fields, p), true});
                // The same plan serves the next texts, so the false length has to be withdrawn
                // first or they would carry it too.
                p.declaredLength = -1;
                p.text = std::string(20000, 'x');
                out.push_back({"20000-byte text " + at, encode(fields, p), false});
                p.text = "\xC3\x28\xE0\x80\xAF\xFF\xFE";
                out.push_back({"broken UTF-8 " + at, encode(fields, p), false});
                break;
            case 'j': {
                const std::vector<std::string> jsons = {"",
                                                        "{",
                                                        "[]",
                                                        "null",
                                                        "\"gold\"",
                                                        "{\"gold\":2147483647,\"1\":-2147483648,\"ruby\":-1}",
                                                        "{\"a\":1e999,\"b\":-9223372036854775809}",
                                                        "{\"\xC3\x28\":1}",
                                                        std::string(10000, '[') + std::string(10000, ']'),
                                                        std::string(20000, ' '),
                                                        std::string(65535, '[')};
                for (size_t k = 0; k < jsons.size(); ++k) {
                    p.text = jsons[k];
                    // Broken JSON still sits in a field of the right length, so the body as a
                    // frame is not malformed.
                    out.push_back({"JSON " + std::to_string(k) + " " + at, encode(fields, p), false});
                }
                p.text = "{}";
                p.declaredLength = 30000;
                out.push_back({"JSON past the frame " + at, encode(fields, p), true});
                break;
            }
            // A P has no count to change; the fields inside it are in the collected list and get
            // variants of their own.
            case 'P':
                break;
            case 'B':
            case 'H':
            case 'I':
                for (long long n : {-1LL, 65535LL, 32767LL, 2147483647LL}) {
                    p.number = n;
                    // The body holds one record, so only a count read as more than one runs out of
                    // bytes. For an H count, 32767 is malformed, but 65535 is read as -1 and is
                    // not.
                    out.push_back(
                        {"count " + std::to_string(n) + " " + at, encode(fields, p), asRead(f->kind, n) > 1});
                }
                break;
            default: {
                std::vector<long long> values = {-1, 0, 65535, INT_MAX, INT_MIN};
                // The last of these, 2147483648, is the first value above the int range.
                if (f->kind == 'l') values.insert(values.end(), {LLONG_MAX, LLONG_MIN, 1LL << 31});
                for (long long v : values) {
                    p.number = v;
                    out.push_back({"number " + std::to_string(v) + " " + at, encode(fields, p), false});
                }
            }
        }
    }
    for (long long v : {static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN), -1LL}) {
        for (const std::string& text : texts) {
            Plan p;
            // List counts stay at 1, fields with a usual value keep it and JSON texts stay "{}",
            // so these bodies still have a sound structure.
            p.everyNumber = v;
            p.everyText = text;
            out.push_back(
                {"every number " + std::to_string(v) + ", texts " + text, encode(fields, p), false});
        }
    }
    return out;
}

}  // namespace hostile
