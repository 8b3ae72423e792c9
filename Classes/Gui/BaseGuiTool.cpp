/*
 * Fills a screen with buttons from a table, each row giving a picture, a place and a touch
 * feedback by name. A missing or unreadable file adds nothing and moves nothing, because the
 * checks come before setPos.
 */
#include "Gui/BaseGuiTool.h"

#include <cstdio>

#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/itemOnGui.h"
#include "Utility/ACSVParser.h"
#include "Utility/Config.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"

bool BaseGuiTool::readConfigGui(const std::string& path) {
    acsvparser::ACSVParser table;
    // The cells are looked up by column name, so the header row has to be set before ParseFile
    // runs.
    table.SetHeaderRow(0);
    table.SetTypeRow(1);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    if (!files.isFileExist(files.fullPathForFilename(path)) ||
        !table.ParseFile(path, acsvparser::ACSVParser::ENCODING_ANSI, true)) {
        std::printf("Failed to parse file!\n");
        return false;
    }
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    for (int row = 0; row < static_cast<int>(table.GetRowCount()); ++row) {
        itemOnGui item;
        item.x = table.GetContentForHeaderAt("x", row).GetFloat();
        item.y = table.GetContentForHeaderAt("y", row).GetFloat();
        item.id = table.GetContentForHeaderAt("id", row).GetString();
        item.behaviors.push_back(table.GetContentForHeaderAt("behavior", row).GetString());
        std::string frame = "icon_none.png";
        if (const ConfigMapSprite* sprite = config ? config->getConfigSprite(item.id) : nullptr)
            frame = sprite->path;
        // Ids start at 1: row 0, the panel, is button 1 and row 4 is button 5.
        BaseButton* button = addButton(row + 1, frame);
        // The table's y has the opposite sign to the node's: 120 becomes -120.
        button->setPosition(item.x, -item.y);
        setBehavior(item.behaviors, button);
        // The first row is the panel behind the others.
        button->touchable = row != 0;
    }
    return true;
}

void BaseGuiTool::setBehavior(const std::vector<std::string>& names, BaseButton* button) {
    for (const std::string& name : names) {
        // Another name attaches nothing, which leaves the button without feedback.
        if (name == "BIH_BUBBLE") button->addBehavior(new BubbleBehavior());
    }
}
