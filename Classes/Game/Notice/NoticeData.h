#pragma once
// One entry of the player's notice list; index is its place in the server's list (-1: none).
#include <string>

class NoticeData {
  public:
    NoticeData() = default;
    NoticeData(const NoticeData& other) = default;
    NoticeData& operator=(const NoticeData& other) = default;
    void copy(const NoticeData& other) { *this = other; }

    int type = -1;
    bool isNew = false;
    std::string title;
    std::string date;
    int index = -1;
};
