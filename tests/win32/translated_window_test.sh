#!/usr/bin/env bash
# orvel.exe under each language as a user's Windows gives it: each case starts a fresh Wine server
# with LANG set (Wine takes the user's language from it), then runs the window test program,
# which checks the hint of "2+" and the buttons in that language. English and a language without
# a catalogue show the English texts.
# Usage: translated_window_test.sh orvel_translated_window_tests.exe WORK_DIR (in the caller's
# WINEPREFIX, whose server it leaves running as it found it)
set -euo pipefail
tests=${1:?usage: translated_window_test.sh orvel_translated_window_tests.exe WORK_DIR}
work=${2:?usage: translated_window_test.sh orvel_translated_window_tests.exe WORK_DIR}
: "${WINEPREFIX:?run in a Wine prefix}"

fail() {
  echo "translated window test: $*" >&2
  exit 1
}
# Wine reads the language through the C library, which needs the locale compiled; these are
# compiled once into the work folder rather than into the system.
export LOCPATH=$work/locales
mkdir -p "$LOCPATH"
source "$(dirname "$0")/../../scripts/wine_environment.sh"
caller_language=${LANG-}
trap 'LANG=$caller_language start_wine_server' EXIT

# Every language as Windows names it (zh_TW gives zh-TW), English, and one without a catalogue.
for case in de:de_DE fr:fr_FR es:es_ES ru:ru_RU it:it_IT pt_BR:pt_BR nl:nl_NL pl:pl_PL uk:uk_UA cs:cs_CZ \
  sv:sv_SE tr:tr_TR ja:ja_JP zh_CN:zh_CN zh_TW:zh_TW ko:ko_KR ar:ar_EG he:he_IL en:en_US en:fi_FI; do
  expected=${case%%:*}
  locale=${case#*:}.UTF-8
  if [[ ! -d $LOCPATH/$locale ]]; then
    localedef -i "${locale%.UTF-8}" -f UTF-8 "$LOCPATH/$locale" || fail "cannot compile the locale $locale"
  fi
  export LANG=$locale
  start_wine_server
  # The server's language is settled once its first process has started.
  wine reg query 'HKCU\Control Panel\International' /v LocaleName | grep -q "${locale:0:2}" ||
    fail "Wine does not take the language of LANG=$locale"
  ORVEL_EXPECTED_LANGUAGE=$expected wine "$tests" || fail "the window under LANG=$locale"
done
echo "translated window test passed"
