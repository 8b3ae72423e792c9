#include "Game/Tutorial/TutorialReplies.h"

#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Tutorial/net/ReceiveGetTutFinish.h"
#include "Network/packet/CommandId.h"

namespace {

void onFinishedTutorials(int command, const char* payload, int length) {
    // Only the answer to the tutorial's own question says what the server has finished.
    if (!tutorialMgr || !tutorialMgr->finishedAsked.answered(command)) return;
    ReceiveGetTutFinish reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused) && tutorialMgr)
        tutorialMgr->processGetFinishedTut(&reply);
}

}  // namespace

const ReplyTable& tutorialReplies() {
    static const ReplyTable table{
        "tutorial",
        {
            {cmd::kGetTutFinish, onFinishedTutorials},
        },
    };
    return table;
}
