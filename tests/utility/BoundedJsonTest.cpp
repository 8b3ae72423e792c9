// The one JSON parse of outside text: what it takes, what it refuses, and that a text nested far past
// any stack is refused with its line instead of recursing.
#include <gtest/gtest.h>

#include <string>

#include "Utility/BoundedJson.h"
#include "support/LogCapture.h"

namespace {

std::string nested(size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

// {"a":{"a":...{}...}} of `depth` objects.
std::string nestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 1; i < depth; ++i) text += "{\"a\":";
    return text + "{}" + std::string(depth - 1, '}');
}

TEST(BoundedJson, TakesWhatNestsUpToTheBoundAndRefusesDeeperWithItsLine) {
    const size_t bound = boundedjson::kMaxDepth;
    struct Case {
        std::string text;
        bool parsed;
        bool tooDeep;
    };
    const Case cases[] = {
        {"{\"store\":{\"ip\":\"a\",\"port\":5},\"n\":[1,2.5,null,true]}", true, false},
        {nested(bound, '[', ']'), true, false},
        {nestedObjects(bound), true, false},
        {nested(bound + 1, '[', ']'), false, true},
        {nestedObjects(bound + 1), false, true},
        {std::string(300000, '['), false, true},
        {nested(300000, '[', ']'), false, true},
        {std::string(65535, '{'), false, false},  // a key is missing long before the bound
        // Brackets inside a text are no nesting.
        {"[\"" + std::string(100000, '[') + "\\\"{\"]", true, false},
        {"", false, false},
        {"{", false, false},
        {"{} trailing", false, false},
        {std::string("{}\0after", 8), true, false},  // the text ends at its first zero byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        testsupport::LogCapture log;
        rapidjson::Document doc;
        doc.SetObject();
        EXPECT_EQ(boundedjson::parse(doc, c.text), c.parsed);
        EXPECT_EQ(log.count("JSON text nested deeper than 32 levels refused"), c.tooDeep ? 1u : 0u);
        if (!c.parsed) {
            EXPECT_TRUE(doc.IsNull());
        }
    }
}

TEST(BoundedJson, AParsedDocumentHoldsTheValuesOfTheText) {
    rapidjson::Document doc;
    ASSERT_TRUE(boundedjson::parse(doc, std::string("{\"gold\":2147483647,\"big\":9223372036854775807,"
                                                    "\"t\":\"x\\u00e9\",\"l\":[[1],{}]}")));
    EXPECT_EQ(doc["gold"].GetInt(), 2147483647);
    EXPECT_EQ(doc["big"].GetInt64(), 9223372036854775807LL);
    EXPECT_EQ(std::string(doc["t"].GetString()), "x\xC3\xA9");
    EXPECT_EQ(doc["l"][0][0].GetInt(), 1);
    EXPECT_TRUE(doc["l"][1].IsObject());
    // A null text parses to a null document, and is told apart from a refusal.
    EXPECT_TRUE(boundedjson::parse(doc, std::string("null")));
    EXPECT_TRUE(doc.IsNull());
}

}  // namespace
