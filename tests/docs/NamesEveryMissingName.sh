#!/usr/bin/env bash
# Usage: NamesEveryMissingName.sh SOURCE_DIR WORK_DIR. A small tree and a README of names it has and
# names it lacks, each spelled as the documents spell names.
# shellcheck disable=SC2016 # the backticks and ${...} are the documents' text, not expansions
set -euo pipefail
source_dir=$1
work=$2

rm -rf "$work"
mkdir -p "$work/scripts" "$work/Classes/Network/packet" "$work/Gui" "$work/tests/network" "$work/cmake" \
  "$work/bench" "$work/app" "$work/assets/config"
cp "$source_dir/scripts/check-docs" "$work/scripts/"
cd "$work"
cat >Classes/Network/packet/CPacket.h <<'CODE'
class CPacket {
    void pack();
};
namespace eng { void createApplication(); }
CODE
printf 'void CPacket::pack() {}\n' >Classes/Network/packet/CPacket.cpp
# A member renamed in its declaration, its definition and its caller: the old name is left only in
# comments, a text and a call of another object's, which name no member.
cat >Classes/ActionBatches.h <<'CODE'
// Sends the batches (ActionBatches::flush): flush them all.
class ActionBatches : public CPacket {
  public:
    ActionBatches();
    ~ActionBatches();
    struct Hooks {
        std::function<void()> sent;
    };
    static Hooks hooks;
    void flushAll();
    const CPacket* pending() const { return nullptr; }
  private:
    int count = 0, limit;
};
enum class ReplyBody { whole, wholeOrRefused };
namespace eng { namespace ui { class Director final : public Node { public: void step(float dt); }; } }
CODE
cat >Classes/ActionBatches.cpp <<'CODE'
void ActionBatches::flushAll() {
    log("ActionBatches::flush");
    socket.flush();  // flush
}
void send(ActionBatches& batches) { batches.flushAll(); }
CODE
printf 'class OrderReplies;\n' >Classes/Network/packet/OrderReplies.h
printf 'class GUIMgr;\n' >Gui/GUIMgr.h
printf '#!/bin/sh\n# --touch FILE, --state DIR (DIR/state.json; a broken one is set aside with ".unreadable")\n' \
  >scripts/run
printf 'add_custom_target(${target}_link_check)\nfarm_layer(engine)\nadd_executable(farm)\n' \
  >cmake/Layers.cmake
printf 'add_executable(farm main.cpp)\nstd::string("state.json");\n' >app/CMakeLists.txt
printf 'int main() {}\n' >bench/csv_reader.cpp
printf 'a,b\n' >assets/config/editMapConfig.csv

have=(
  '`CPacket::pack`' '`CPacket`' '`pack()`' '`eng::createApplication`' '`Classes/Network/packet/CPacket.h`'
  '`Network/packet/CPacket.cpp`' '`Gui/GUIMgr`' '`config/editMapConfig.csv`' '`scripts/run --touch FILE`'
  '`--state DIR`' '`DIR/state.json`' '`state.json.unreadable`' '`test_network`' '`bench_csv_reader`'
  '`engine_link_check`' '`<lib>_link_check`' '`<Feature>Replies.{h,cpp}`' '`pack(a,
   b)`' '`2.5 tap 480 320`' '`cmake --build x --no-such-flag`' '`0.025`' '`[gui] show GUIMgr`'
  '`build/ci/e2e/`' '`const Foo& nothing();`' '`ActionBatches::flushAll`' '`ActionBatches::pending`'
  '`ActionBatches::pack`' '`ActionBatches::~ActionBatches`' '`ActionBatches::Hooks`' '`ActionBatches::hooks`'
  '`ActionBatches::limit`' '`Hooks::sent`' '`ReplyBody::wholeOrRefused`' '`eng::ui::Director::step`'
  '`std::function`'
)
lack=(
  '`CPacket::putData`' '`NoSuchClass`' '`--no-such-flag`' '`Classes/Game/Missing.h`' '`<lib>_nope_check`'
  '`bogus_link_checker`' '`test_nothere`' '`DIR/unwritten.json`' '`scripts/run --no-such-switch`'
  '`Nowhere*`' '`nowhereToBeFound(a, b)`' '`FARM_NO_VARIABLE=1 scripts/run`' '`NoClass::pack`'
  '`bench_no_such_bench`' '`ActionBatches::flush`' '`ActionBatches::log`' '`ActionBatches::socket`'
  '`ReplyBody::refused`' '`Director::flushAll`'
)
{
  echo '# Fixture'
  echo "${have[*]}"
  echo
  echo "${lack[*]}"
  echo
  echo '```'
  echo '`InAFencedBlock`'
  echo '```'
} >README.md

fail() {
  echo "docs check: $*" >&2
  exit 1
}

if report=$(scripts/check-docs 2>&1); then fail "passed a README naming ${#lack[@]} missing names"; fi
for name in "${lack[@]}"; do
  grep -qF "$name" <<<"$report" || fail "did not name $name:"$'\n'"$report"
done
flagged=$(grep -c '^README.md:' <<<"$report" || true)
((flagged == ${#lack[@]})) || fail "named $flagged spans, not the ${#lack[@]} missing:"$'\n'"$report"
grep -q '^README.md:5:' <<<"$report" || fail "gave the wrong line:"$'\n'"$report"

# Without the line of missing names.
sed -i 5d README.md
report=$(scripts/check-docs 2>&1) || fail "failed a README of names the tree has:"$'\n'"$report"
echo "every missing name was named, and the names the tree has passed"
