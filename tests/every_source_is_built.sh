#!/bin/sh
# Every C++ source of the project is named in the CMakeLists.txt of its folder or of a folder above
# it: the source lists are written out by hand, so a new file that nobody listed would otherwise be
# left out of the build (or a new test out of the suite) without a word.
# Usage: every_source_is_built.sh SOURCE_DIR
root=$1
cd "$root" || exit 2
missing=0
for f in $(find . -path './build*' -prune -o -path './obj-*' -prune -o -path ./debian -prune -o -path ./run -prune -o -path ./.git -prune -o -name '*.cpp' -print); do
  f=${f#./}
  dir=$(dirname "$f")
  name=$(basename "$f")
  rel=$name
  found=no
  while :; do
    lists=$dir/CMakeLists.txt
    [ "$dir" = . ] && lists=CMakeLists.txt
    if [ -f "$lists" ]; then
      if grep -qE "(^|[ /(])$rel([ )]|\$)" "$lists"; then found=yes; break; fi
      # The fuzz programs are made in a loop over their names: fuzz_${t}.cpp for each t.
      stem=${name#fuzz_}; stem=${stem%.cpp}
      if [ "$name" != "$stem" ] && grep -q 'fuzz_${t}.cpp' "$lists" &&
         grep -qE "^ *foreach\(t .*\b$stem\b" "$lists"; then found=yes; break; fi
    fi
    [ "$dir" = . ] && break
    rel=$(basename "$dir")/$rel
    dir=$(dirname "$dir")
  done
  if [ $found = no ]; then
    echo "$f is in no source list" >&2
    missing=1
  fi
done
exit $missing
