#pragma once
// The player's notices: the list is fetched once per run (9013) and filtered for this client, a
// notice's content is fetched when it is first opened (9014) and kept for the process, and a notice's
// gifts are claimed (9015) and credited on the server's word. Notices are addressed by their index:
// their place in the server's list.
#include <map>
#include <memory>
#include <vector>

#include "Game/Notice/NoticeContentData.h"
#include "Game/Notice/NoticeData.h"
#include "SingletonBase.h"
#include "Utility/RawPointers.h"
#include "Utility/RequestsInFlight.h"

class NoticeMgr : public SingletonBase {
  public:
    // The store type that has no app promotions, and the two filtered kinds of notice.
    static constexpr int kStoreWithoutPromotion = 3;
    static constexpr int kPaymentEventNotice = 5;
    static constexpr int kAppPromotionNotice = 8;

    static NoticeMgr* shared();
    void destroy() override;
    ~NoticeMgr() override;

    void requestGetListNotice();
    void processListNotice(const std::vector<NoticeData>& list);
    // Opens a notice: from the cache at once, else its content is asked for.
    void showViewContent(int index);
    void requestGetContentNotice(int index);
    // Keeps a content (the first one of an index stays) and shows it when it is the awaited one.
    void processGetContentNotice(std::unique_ptr<NoticeContentData> content);
    void requestReceiveGift(int index);
    void processGetItemBonus(int index, bool success);

    bool hasNewMail() const;
    int getCountOfItems() const { return static_cast<int>(items.size()); }
    // The kept notice at a position of the list, or none.
    NoticeData* getItemDataAt(int position) const;
    std::vector<NoticeData*> getItems() const { return rawPointers(items); }
    NoticeContentData* getContent(int index) const;
    // The list, content and gift requests not answered yet.
    RequestsInFlight requests;

  private:
    NoticeMgr() = default;
    // The position in the list of the last kept notice with that index, -1 when none.
    int positionOf(int index) const;
    void clearItems();
    void refreshMailBox(bool notifyNew);

    std::vector<std::unique_ptr<NoticeData>> items;
    std::map<int, std::unique_ptr<NoticeContentData>> contents;
    int currentIndex = -1;

    static NoticeMgr* instance;
};
