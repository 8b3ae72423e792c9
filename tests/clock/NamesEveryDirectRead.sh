#!/usr/bin/env bash
# Usage: NamesEveryDirectRead.sh SOURCE_DIR WORK_DIR. A small tree laid out as the game's, whose
# session writes its seconds and hands them to the clock, with features reading the time each way the
# check must name and each way it must pass.
set -euo pipefail
source_dir=$1
work=$2

rm -rf "$work"
mkdir -p "$work/scripts" "$work/Classes/Network" "$work/Classes/Game/Orders" "$work/Classes/Libs"
cp "$source_dir/scripts/check-clock" "$work/scripts/"
cd "$work"

cat >Classes/Game.h <<'CODE'
class Game {
  public:
    // Read only through the clock: currentTime.
    long long getCurrentTime() const { return currentTime; }
    long long currentTime = 0;
};
extern Game* game;
CODE
cat >Classes/GameConnection.cpp <<'CODE'
void Game::login(long long serverTime) {
    currentTime = serverTime;
}
CODE
cat >Classes/Game.cpp <<'CODE'
void Game::tick() {
    ++currentTime;
    log("the clock at currentTime");  /* currentTime */
}
CODE
cat >Classes/GameWiring.cpp <<'CODE'
void wire() {
    GameClock::source = []() -> long long { return game ? game->getCurrentTime() : 0; };
}
CODE
cat >Classes/Network/GameClock.cpp <<'CODE'
long long GameClock::now() { return source ? source() : 0; }
long long bounded() { return GameClock::source ? GameClock::source() : 0; }
CODE
cat >Classes/Libs/Animation.cpp <<'CODE'
float Animation::step() { return currentTime_ + movement->getCurrentTime(); }
long long Notice::at() { return getCurrentTime() + GameClock::now(); }
CODE
# The reads the check must name, one a line, each marked by the word "read" in a comment.
cat >Classes/Game/Orders/OrderSlot.cpp <<'CODE'
void OrderSlot::update() {
    const long long now = game->getCurrentTime();  // read
    const long long then = game->currentTime;  // read
    if (session.getCurrentTime() > then) return;  // read
    long long (*clock)() = &Game::getCurrentTime;  // read
    const long long raw = GameClock::source();  // read
    if (GameClock::source == nullptr) return;  // read
}
CODE
cat >Classes/GameFarmLoad.cpp <<'CODE'
void Game::load() {
    const long long day = currentTime / 86400;  // read
    currentTime = currentTime + 1;  // read
    if (currentTime == 0) return;  // read
}
CODE

fail() {
  echo "clock check: $*" >&2
  exit 1
}

expected=$(grep -rn '// read$' Classes | sed -E 's/^([^:]+:[0-9]+):.*/\1/' | sort)
if report=$(scripts/check-clock 2>&1); then fail "passed a tree with $(grep -c . <<<"$expected") direct reads"; fi
named=$(sed -nE 's/^(Classes\/[^:]+:[0-9]+): .*/\1/p' <<<"$report" | sort)
[[ $named == "$expected" ]] || fail "named"$'\n'"$named"$'\n'"instead of"$'\n'"$expected"$'\n'"$report"
grep -qF "check-clock: $(grep -c . <<<"$expected") direct reads" <<<"$report" || fail "miscounted:"$'\n'"$report"

# Without the features' reads.
rm Classes/Game/Orders/OrderSlot.cpp Classes/GameFarmLoad.cpp
report=$(scripts/check-clock 2>&1) || fail "failed a tree that reads its time only through the clock:"$'\n'"$report"
grep -qF "0 direct reads" <<<"$report" || fail "did not give the count:"$'\n'"$report"
echo "every direct read was named, and the clock's own reads passed"
