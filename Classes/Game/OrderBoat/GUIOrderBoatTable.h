#pragma once
// The boat board: the boat with up to twelve crates, the detail of the selected crate (item, count held
// and needed, gold and experience), the departure countdown and the boat bonus, with the buttons to fill
// the selected crate, to ask friends for help with it and to send the boat off. On a friend's farm it
// lets the visitor fill the crates the owner asked help for. Its state lives in the boat manager.
#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"

class CrateObject;
class ItemOrderBoat;
class OrderBoatMgr;

class GUIOrderBoatTable : public BaseGUI, public EventMissItemListener {
  public:
    enum ButtonId { BTN_CLOSE = 1, BTN_FILL = 2, BTN_HELP = 3, BTN_PLANE = 4, BTN_ITEM = 5, BTN_CRATE = 100 };
    enum LabelId {
        LABEL_BONUS_CAPTION = 1,
        LABEL_DEPARTURE_CAPTION = 2,
        LABEL_COUNTDOWN = 3,
        LABEL_BONUS_EXP = 4,
        LABEL_BONUS_TICKET = 5,
        LABEL_EXP = 6,
        LABEL_GOLD = 7,
        LABEL_HELD = 8,
        LABEL_NEEDED = 9,
        LABEL_TITLE = 10,
    };
    enum ImageId { IMG_BACKGROUND = 1, IMG_BONUS_EXP = 2, IMG_TICKET = 3, IMG_GOLD = 4, IMG_EXP = 5 };
    static constexpr int kCrateButtons = 12;

    GUIOrderBoatTable();
    ~GUIOrderBoatTable() override;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;
    void updateTime();

    void refresh();
    void visibleItemForcusByIndex(int id);
    void doFillBox(char bought);
    void doNeedHelpBox();
    void onTouchPlane();
    void onTouchCloseOrderBoat() { doFillBox(0); }
    void onTouchHelpOrderBoat() { doNeedHelpBox(); }
    void updateTextHelp(int asked, int max);
    void upateTextNumItem(int needed, const std::string& item);
    // A fill of that crate was settled; bought and byHelp change nothing here.
    void processDoFillOrderBoat(char index, char bought, bool success, bool byHelp);
    void processDoHelpOrderBoat(char index, char bought, bool success, bool byHelp) {
        processDoFillOrderBoat(index, bought, success, byHelp);
    }
    void clean();
    void cleanAll();
    void visibleBonusOrder(bool) {}

    int getSelected() const { return selected; }
    ItemOrderBoat* getCrateButton(int id);
    LabelBM* getHelpAskedLabel() const { return helpAskedLabel; }
    LabelBM* getHelpMaxLabel() const { return helpMaxLabel; }
    // The crate position of a crate of the boat (0 to 11), in fractions of the background.
    const eng::Point& getCratePosition(int k) const { return cratePositions[k]; }

  private:
    static OrderBoatMgr* boat();
    CrateObject* selectedCrate();
    void hideDetail();
    // The bonus shown as earned: the ticket's own picture in colour and the plane button on.
    void showBonusEarned();
    void enablePlaneOnlyForEmptyBoat();
    LabelBM* placeLabel(int id, const std::string& text, FontType font, float x, float y);
    Image* placeImage(int id, const std::string& frame, float x, float y);
    BaseButton* placeButton(int id, const std::string& frame, float x, float y);

    LabelBM* countdownLabel = nullptr;
    LabelBM* departureLabel = nullptr;
    BaseButton* itemButton = nullptr;
    Image* goldIcon = nullptr;
    Image* expIcon = nullptr;
    LabelBM* goldLabel = nullptr;
    LabelBM* expLabel = nullptr;
    BaseButton* closeButton = nullptr;
    BaseButton* helpButton = nullptr;
    BaseButton* planeButton = nullptr;
    BaseButton* fillButton = nullptr;
    LabelBM* bonusExpLabel = nullptr;
    LabelBM* bonusTicketLabel = nullptr;
    Image* bonusExpIcon = nullptr;
    Image* bonusTicketIcon = nullptr;
    LabelBM* helpAskedLabel = nullptr;
    LabelBM* helpMaxLabel = nullptr;
    LabelBM* heldLabel = nullptr;
    LabelBM* neededLabel = nullptr;
    float bgWidth = 0;
    float bgHeight = 0;
    std::vector<eng::Point> cratePositions;
    int selected = -1;
};
