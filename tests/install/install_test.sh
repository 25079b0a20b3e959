#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what a Linux desktop
# needs of it: every file in its place, nothing written outside the prefix,
# the menu entry and the software centre's entry valid, the file types
# registered, and the installed kvbtool running.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=com.quorvel.Kestrova
expected=(
    bin/kvb bin/kvbtool bin/kvbtool-print
    share/kvb/kvb.wav share/kvb/kvb.hlp
    share/applications/$id.desktop
    share/mime/packages/$id.xml
    share/metainfo/$id.metainfo.xml
    share/man/man1/kvb.1.gz share/man/man1/kvbtool.1.gz share/man/man1/kvbtool-print.1.gz
    share/doc/kvb/copyright share/doc/kvb/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in kvb kvbtool kvbtool-print; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
[ ! -e "$prefix/bin/setup" ] || fail "setup is installed; it belongs to the distribution folder"
# Nothing more than the list, and nothing outside the prefix.
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
listed=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$listed" ] || fail "installed files differ from the list: $(diff <(echo "$listed") <(echo "$installed") | grep '^[<>]' | tr '\n' ' ')"
while read -r written; do
    case "$written" in
        "$prefix"/*) ;;
        *) fail "written outside the prefix: $written" ;;
    esac
done <"$build/install_manifest.txt"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 24 32 48 64 128 256; do
    actual=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'Exec=kvb %f' "$prefix/share/applications/$id.desktop" || fail "the menu entry does not pass the file"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the software centre's entry does not name version $version"

# The file types, registered in the prefix's own database as a desktop's would be.
update-mime-database "$prefix/share/mime"
for type in game team; do
    [ -f "$prefix/share/mime/application/x-kestrova-$type.xml" ] || fail "no file type for a $type file"
done
grep -q '\*\.gam' "$prefix/share/mime/globs2" || fail "*.gam is not a known file name"
grep -q '\*\.tem' "$prefix/share/mime/globs2" || fail "*.tem is not a known file name"

# The manual pages are gzip'd troff that names its program.
for page in kvb kvbtool kvbtool-print; do
    zcat "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1 .*$version" ||
        fail "the manual page of $page has no title line with version $version"
done

for program in kvb kvbtool; do
    "$prefix/bin/$program" --version | grep -qx "$program $version" ||
        fail "the installed $program --version says: $("$prefix/bin/$program" --version 2>&1)"
done
echo "installed and checked in $prefix"
