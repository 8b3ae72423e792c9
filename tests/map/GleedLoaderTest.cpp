// The map decor file: its documented conversions and what it does with records it cannot place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/GleedLoader.h"
#include "support/LogCapture.h"

namespace {

// Called with an empty string it gives an item without values, which shows the defaults.
std::string item(const std::string& inner) {
    return "<Item>" + inner + "</Item>";
}

TEST(GleedLoader, ConvertsEachValueAsTheFileFormatSays) {
    const std::string xml =
        "<Level><Layers><Layer><Items>" +
        item(
            "<Position><X>-120.75</X><Y>-120.75</Y></Position><Rotation>1.5708</Rotation>"
            "<Scale><X>0.5</X><Y>2</Y></Scale>"
            "<TintColor><R>300</R><G>10</G><B>20</B><A>128</A><PackedValue>99</PackedValue></TintColor>"
            "<FlipHorizontally>True</FlipHorizontally><FlipVertically>true</FlipVertically>"
            "<texture_filename>game/map/tree_1.png</texture_filename><asset_name>tree_1</asset_name>"
            "<Origin><X>3</X><Y>4</Y></Origin>") +
        item("<Rotation>-0.01</Rotation>") + "</Items></Layer><Layer>" + item("") +
        "</Layer></Layers></Level>";
    // A ratio of 1 leaves the positions unscaled, so the numbers below are the conversions alone.
    GleedLoader loader(1.0f);
    loader.parse(xml.data(), xml.size());
    ASSERT_EQ(loader.getNumberOfLayer(), 2);
    const std::vector<MapItem*> first = loader.getListItemOfLayer(0);
    ASSERT_EQ(first.size(), 2u);
    const MapItem& a = *first[0];
    EXPECT_FLOAT_EQ(a.positionX, -120.75f);
    EXPECT_FLOAT_EQ(a.positionY, 120);  // integer part, negated
    // Radians become whole degrees: 1.5708 is just over 90.
    EXPECT_EQ(a.rotation, 90);
    EXPECT_FLOAT_EQ(a.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(a.scaleY, 2);
    EXPECT_EQ(a.r, 44);  // 300 keeps its low byte
    EXPECT_EQ(a.a, 128);
    EXPECT_FALSE(a.flipHorizontally);  // "True" is not "true"
    EXPECT_TRUE(a.flipVertically);
    EXPECT_EQ(a.textureFileName, "game/map/tree_1.png");
    EXPECT_FLOAT_EQ(a.originY, 4);
    // The index runs one behind the layer's place in the file: -1 for the first layer, 0 for the
    // second.
    EXPECT_EQ(a.layerIndex, -1);
    // -0.01 radians is about -0.57 degrees, cut towards zero; rounding or flooring would give -1.
    EXPECT_EQ(first[1]->rotation, 0);
    EXPECT_EQ(first[1]->r, 255);
    const std::vector<MapItem*> second = loader.getListItemOfLayer(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->layerIndex, 0);
    EXPECT_EQ(second[0]->textureFileName, "");
    EXPECT_EQ(loader.getItemFromAssetName("tree_1"), first[0]);
    // The picture is used in the first layer, so the second argument must narrow the search for
    // this to find nothing.
    EXPECT_EQ(loader.getItemFromFileName("game/map/tree_1.png", 1), nullptr);
    EXPECT_EQ(loader.getListItem().size(), 3u);
}

TEST(GleedLoader, PositionsScaleWithTheTextureRatio) {
    // A bare layer is enough; the Level and Layers wrappers are not needed.
    const std::string xml = "<Layer>" + item("<Position><X>10</X><Y>-20.9</Y></Position>") + "</Layer>";
    GleedLoader loader(0.5f);
    loader.parse(xml.data(), xml.size());
    ASSERT_EQ(loader.getListItem().size(), 1u);
    EXPECT_FLOAT_EQ(loader.getListItem()[0]->positionX, 5);
    // -20.9 at half size is -10.45, which loses its fraction and changes sign. X keeps its sign.
    EXPECT_FLOAT_EQ(loader.getListItem()[0]->positionY, 10);
}

TEST(GleedLoader, SkipsItemsOutsideLayersAndValuesOutsideItemsWithALogLine) {
    testsupport::LogCapture log;
    // A reference, so it also sees the lines logged during the parse below.
    const std::vector<std::string>& lines = log.lines;
    const std::string xml = "<Level><Rotation>3</Rotation>" + item("<Rotation>1</Rotation>") +
                            "<Layer><texture_filename>x.png</texture_filename>" +
                            item("<texture_filename>kept.png</texture_filename>") +
                            "<Rotation>2</Rotation></Layer></Level>";
    GleedLoader loader(1.0f);
    loader.parse(xml.data(), xml.size());
    log.stop();
    ASSERT_EQ(loader.getListItem().size(), 1u);
    EXPECT_EQ(loader.getListItem()[0]->textureFileName, "kept.png");
    // Neither the 1 of the item outside the layer nor the 2 after this item leaks into it.
    EXPECT_EQ(loader.getListItem()[0]->rotation, 0);
    int skipped = 0;
    for (const std::string& line : lines) skipped += line.find("skipped") != std::string::npos;
    // One line each for the rotation under Level, the item outside a layer, the rotation inside
    // that item, and the file name and rotation placed directly in the layer.
    EXPECT_EQ(skipped, 5);
}

TEST(GleedLoader, BrokenOrMissingFilesKeepWhatWasComplete) {
    // The text ends inside the second layer's item, so only the first layer was closed and counts.
    const std::string xml =
        "<Layer>" + item("<texture_filename>a.png</texture_filename>") + "</Layer><Layer><Item><X>";
    GleedLoader loader(1.0f);
    loader.parse(xml.data(), xml.size());
    EXPECT_EQ(loader.getNumberOfLayer(), 1);
    GleedLoader none(1.0f);
    // A file that cannot be opened leaves the loader empty but usable: the getters still answer.
    none.loadMap("no/such/map.xml");
    EXPECT_EQ(none.getNumberOfLayer(), 0);
    EXPECT_TRUE(none.getListItem().empty());
}

}  // namespace
