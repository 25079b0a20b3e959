#!/usr/bin/env bash
# The league pages in a real browser: a small season scored with kvbtool
# score scripts, written with kvbtool site, then the index and a page of
# each kind (game, club, player) opened in headless Chromium. Each must load
# without a console message, every link of the site must lead to a file of
# the site, and the standings the browser shows must hold both clubs.
# Usage: browser_test.sh KVBTOOL SCRIPTS_FOLDER
set -euo pipefail

kvbtool="$1"
scripts="$2"
browser="${CHROMIUM:-chromium}"
if ! command -v "$browser" >/dev/null; then
    echo "FAIL: $browser is not installed (scripts/setup.sh installs it)"
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The season: the Hawks at the Cats over nine innings, then the Cats at the Hawks.
"$kvbtool" import "$scripts/hawks.txt" "$work/hawks.tem" >/dev/null
"$kvbtool" import "$scripts/cats.txt" "$work/cats.tem" >/dev/null
"$kvbtool" newgame --date 5/1/2026 --visitor "$work/hawks.tem" --home "$work/cats.tem" \
    "$work/hawks_at_cats.gam" >/dev/null
"$kvbtool" score --no-hit-to "$work/hawks_at_cats.gam" "$scripts/nine_innings_first_half.txt" >/dev/null
"$kvbtool" score --no-hit-to "$work/hawks_at_cats.gam" "$scripts/nine_innings_second_half.txt" >/dev/null
"$kvbtool" newgame --date 5/2/2026 --visitor "$work/cats.tem" --home "$work/hawks.tem" \
    "$work/cats_at_hawks.gam" >/dev/null
"$kvbtool" score --no-hit-to "$work/cats_at_hawks.gam" "$scripts/cats_at_hawks.txt" >/dev/null
site="$work/site"
"$kvbtool" site "$site" "$work/hawks_at_cats.gam" "$work/cats_at_hawks.gam" >/dev/null

# Every href and src of every page names a file of the site (a #part of a
# page aside); nothing is fetched from outside.
for page in "$site"/*.html; do
    while read -r target; do
        file="${target%%#*}"
        case "$target" in
        "#"*) continue ;;
        *://* | //* | mailto:*) fail "$(basename "$page") links outside the site: $target" ;;
        *) [ -f "$site/$file" ] || fail "$(basename "$page") links to a missing $target" ;;
        esac
    done < <(grep -o -E '(href|src)="[^"]*"' "$page" | sed -E 's/^(href|src)="(.*)"$/\2/')
done

# One page of each kind, as the index links to them.
first_link() { grep -o -E "href=\"$1-[0-9a-f]{16}\.html\"" "$2" | head -1 | sed -E 's/^href="(.*)"$/\1/'; }
game_page="$(first_link game-[0-9]{8} "$site/index.html")"
club_page="$(first_link club "$site/index.html")"
player_page="$(first_link player "$site/$club_page")"
[ -n "$game_page" ] || fail "the index links to no game page"
[ -n "$club_page" ] || fail "the index links to no club page"
[ -n "$player_page" ] || fail "the club page links to no player page"

# Opens a page headless, its DOM as the browser built it into $work/NAME.dom
# and what the browser logged into $work/NAME.log.
sandbox=()
if [ "$(id -u)" -eq 0 ]; then
    sandbox=(--no-sandbox) # Chromium refuses to run as root with its sandbox
fi
open_page() {
    local page="$1"
    local profile
    profile="$(mktemp -d "$work/profile.XXXXXX")"
    # A container's /dev/shm is often too small for the browser: it keeps
    # its shared memory in /tmp instead.
    if ! HOME="$profile" timeout -k 10 90 "$browser" --headless "${sandbox[@]}" --disable-gpu \
        --disable-dev-shm-usage --disable-background-networking --disable-component-update \
        --disable-sync --no-first-run --user-data-dir="$profile" --enable-logging=stderr --v=0 \
        --dump-dom "file://$site/$page" >"$work/$page.dom" 2>"$work/$page.log"; then
        fail "$page: the browser did not finish (see below)"
        tail -20 "$work/$page.log"
    fi
}

for page in index.html $game_page $club_page $player_page; do
    open_page "$page"
    if grep -q -E ':CONSOLE|Uncaught' "$work/$page.log"; then
        fail "$page logged on the console:"
        grep -E ':CONSOLE|Uncaught' "$work/$page.log"
    fi
    grep -q '</html>' "$work/$page.dom" || fail "$page: no document came back"
done

# The standings as the browser shows them, a line a club: its cells one
# after the other. Each club won one game; 8 runs each way.
standings="$(tr -d '\n' <"$work/index.html.dom" |
    sed -E 's/.*<table[^>]*class="standings"[^>]*>(.*)/\1/; s/<\/table>.*//' |
    sed -E 's/<\/tr>/\n/g' | sed -E 's/<\/t[hd]>/ /g; s/<[^>]*>//g; s/ +$//; /^$/d')"
expected="Club W L PCT GB RF RA L10 STRK
River Hawks 1 1 .500 - 8 8 1-1 W1
Harbor Cats 1 1 .500 - 8 8 1-1 L1"
if [ "$standings" != "$expected" ]; then
    fail "the standings read"
    echo "$standings"
    echo "instead of"
    echo "$expected"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "index, $game_page, $club_page and $player_page load cleanly; every link resolves"
