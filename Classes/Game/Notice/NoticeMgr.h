#pragma once
// The server's notices, made on first use.

class NoticeMgr {
  public:
    static NoticeMgr* shared();
    // Requests the list of notices (9013).
    void requestGetListNotice();
};
