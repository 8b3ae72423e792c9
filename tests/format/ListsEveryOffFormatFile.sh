#!/usr/bin/env bash
# Usage: ListsEveryOffFormatFile.sh SOURCE_DIR WORK_DIR. Many files off the format, each with several
# report lines, so that the formatters running side by side report at the same moments.
set -euo pipefail
source_dir=$1
work=$2
files=300

rm -rf "$work"
mkdir -p "$work/scripts" "$work/src"
cp "$source_dir/scripts/check-format" "$work/scripts/"
cp "$source_dir/.clang-format" "$work/"
cd "$work"
git init -q .
for i in $(seq 1 "$files"); do
  printf 'int  f%d( int a ,int b ){return a+b ;}\nint  g%d( int a ,int b ){return a-b ;}\nstruct  S%d{int x;int  y ;};\n' \
    "$i" "$i" "$i" >"src/a_file_with_a_name_long_enough_to_be_cut_$i.cpp"
done
printf 'int f() { return 0; }\n' | "${CLANG_FORMAT:-clang-format-14}" --assume-filename=src/x.cpp >src/in_format.cpp
git add -A

fail() {
  echo "format check: $*" >&2
  exit 1
}

if report=$(scripts/check-format 2>&1); then fail "passed a tree with $files files off the format"; fi
listed=$(grep -c '^  src/a_file_with_a_name_long_enough_to_be_cut_[0-9]*\.cpp$' <<<"$report" || true)
((listed == files)) || fail "named $listed of the $files files off the format:"$'\n'"$report"
grep -q 'in_format.cpp' <<<"$report" && fail "named a file in the format"

scripts/check-format --fix >/dev/null 2>&1 || fail "--fix failed"
report=$(scripts/check-format 2>&1) || fail "files still off the format after --fix:"$'\n'"$report"
echo "every file off the format was named, and --fix formatted them all"
