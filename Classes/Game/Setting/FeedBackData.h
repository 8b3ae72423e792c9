#pragma once
// One feedback category: the localisation keys of its button text, mail body opening and mail
// subject, and the category text the mail names.
#include <string>

struct FeedBackData {
    std::string title;
    std::string mailContent;
    std::string mailHeader;
    std::string category;
};
