#!/usr/bin/env bash
# The manual pages render without a warning and say what the programs' own --help says.
# Usage: man_pages.sh MAN_ROOT BIN_DIR
#   MAN_ROOT holds man1/ and ru/man1/ (packaging/man or an installed usr/share/man), the pages
#   plain or gzipped; BIN_DIR holds tirel12, tirel12-cli and tirel12-sim.
set -euo pipefail
man_root=$1 bin=$2
export LC_ALL=C.UTF-8 MANWIDTH=1000 MAN_KEEP_FORMATTING=
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

page() { # lang name -> the page's file
  local dir=$man_root/man1
  [ "$1" = ru ] && dir=$man_root/ru/man1
  ls "$dir/$2.1" "$dir/$2.1.gz" 2>/dev/null | head -n 1 || true
}
# The page as text, one space between words, so line breaks and justification don't matter.
render() { man -l "$1" 2>/dev/null | col -b | tr -s ' \n' '  '; }
squeeze() { tr -s ' \n' '  '; }

for lang in en ru; do
  for name in tirel12 tirel12-cli tirel12-sim; do
    f=$(page $lang $name)
    [ -n "$f" ] || { fail "no $lang page for $name"; continue; }
    warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$f: $warnings"
    render "$f" | grep -q "${name^^}(1)" || fail "$f does not render as $name(1)"
  done
done

# tirel12-cli: every command's usage line of --help is in both pages, the Russian page gives each
# command the words of --help, and the pages list no command that --help does not.
help=$("$bin/tirel12-cli" --help)
en=$(render "$(page en tirel12-cli)")
ru=$(render "$(page ru tirel12-cli)")
commands=0
while IFS= read -r line; do
  usage=${line#  }
  commands=$((commands + 1))
  [[ "$en" == *" $usage "* ]] || fail "English tirel12-cli page lacks \"$usage\""
  [[ "$ru" == *" $usage "* ]] || fail "Russian tirel12-cli page lacks \"$usage\""
done < <(grep -E '^  [a-z]' <<<"$help")
[ "$commands" -eq 13 ] || fail "tirel12-cli --help lists $commands commands, not 13"
while IFS= read -r line; do
  summary=$(squeeze <<<"${line#      }")
  [[ "$ru" == *"${summary% }"* ]] || fail "Russian tirel12-cli page lacks \"$summary\""
done < <(grep -E '^      ' <<<"$help")
for word in $(grep -oE '^ {7}[a-z][a-z-]* ' <(man -l "$(page en tirel12-cli)" 2>/dev/null | col -b) | tr -d ' '); do
  grep -qE "^  $word " <<<"$help" || fail "English tirel12-cli page lists \"$word\", which --help does not"
done
for code in "0 — выполнено" "1 — ошибка файла или обмена с радиостанцией" "2 — ошибка в командной строке"; do
  grep -q "$code" <<<"$help" || fail "tirel12-cli --help lacks the exit code \"$code\""
  [[ "$ru" == *" ${code/ — / } "* ]] || fail "Russian tirel12-cli page lacks the exit code \"$code\""
done

# tirel12-sim and tirel12: every option of --help is told in both pages.
for prog in tirel12-sim tirel12; do
  options=$("$bin/$prog" --help | grep -oE -- '--[a-z][a-z-]*|(silent|one-byte|stop-after=|wrong-model|wrong-band|lowercase-ok|byte-per-record|vanish=)' | sort -u)
  [ -n "$options" ] || fail "$prog --help names no option"
  for lang in en ru; do
    text=$(render "$(page $lang $prog)")
    for o in $options; do
      [[ "$text" == *"$o"* ]] || fail "$lang $prog page lacks $o, which --help names"
    done
  done
done
[[ "$(render "$(page ru tirel12)")" == *" $("$bin/tirel12" --help | head -n 1 | sed 's/^Использование: //') "* ]] ||
  fail "Russian tirel12 page's synopsis differs from tirel12 --help"

[ $failed -eq 0 ] && echo "man pages: agree with --help"
exit $failed
