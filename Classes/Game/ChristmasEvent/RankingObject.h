#pragma once
// One row of the Christmas ranking: a player's farm name, score, avatar link and user id.
#include <string>

class RankingObject {
  public:
    RankingObject() = default;
    RankingObject(const RankingObject& other) = default;
    RankingObject& operator=(const RankingObject& other) = default;
    void copy(const RankingObject& other) { *this = other; }

    std::string name;
    int score = 0;
    std::string avatar;
    int userId = 0;
};
