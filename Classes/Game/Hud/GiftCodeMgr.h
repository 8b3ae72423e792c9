#pragma once
// Gift codes.

class GiftCodeMgr {
public:
};

extern GiftCodeMgr* giftCodeMgr;
