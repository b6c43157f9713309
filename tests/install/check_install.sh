#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs from it: the program, the guide, the
# menu entry and the metadata (each passed by the desktop's own validator without a remark), an icon under the
# name the entry asks for, and the catalogues, which the installed program finds.
# Usage: check_install.sh CMAKE BUILD_DIR BINDIR DATADIR GUIDE_SOURCE APP_ID
set -uo pipefail

cmake_cmd=$1 build_dir=$2 bindir=$3 datadir=$4 guide_source=$5 app_id=$6

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing; scripts/setup.sh installs it"
        exit 1
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

if ! install_log=$("$cmake_cmd" --install "$build_dir" --prefix "$prefix" 2>&1); then
    echo "$install_log"
    echo "FAIL: cmake --install failed"
    exit 1
fi

program=$prefix/$bindir/kestrelvane
desktop=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
icon=$prefix/$datadir/icons/hicolor/scalable/apps/$app_id.svg
guide=$prefix/$datadir/kestrelvane/Kestrelvane-guide.html

[[ -f $program && -x $program ]] || fail "no executable program at $program"
cmp -s "$guide_source" "$guide" || fail "the guide at $guide is missing or differs from $guide_source"
grep -q '<svg' "$icon" 2>/dev/null || fail "no SVG icon at $icon"
# The installed program answers in the desktop's language from the catalogues under the prefix.
[[ -f $prefix/$datadir/kestrelvane/translations/kestrelvane_de.qm ]] || fail "no catalogues under $datadir/kestrelvane/translations"
# Its standard output: Qt 6.8 adds a notice of its own on standard error when no locale is set.
said=$(env -u LANG -u LC_ALL -u LC_MESSAGES LANGUAGE=de:en "$program" --help 2>/dev/null | head -n 1)
[[ $said == "Aufruf: kestrelvane [--help | --version]" ]] || fail "the installed program's --help in German began: $said"

if [[ -f $desktop ]]; then
    # desktop-file-validate says nothing at all about an entry it has no remark on, not even a hint.
    said=$(desktop-file-validate "$desktop" 2>&1)
    status=$?
    # Debian 12's validator (0.26) predates the SingleMainWindow key, new in version 1.5 of the desktop entry
    # format, and calls it an error; that one remark is passed over, any other fails.
    older_validator="$desktop: error: file contains key \"SingleMainWindow\" in group \"Desktop Entry\", but keys extending the format should start with \"X-\""
    if [[ $said == "$older_validator" ]]; then
        said= status=0
    fi
    [[ $status -eq 0 && -z $said ]] || fail "desktop-file-validate (exit $status) said: $said"
    # Desktops start no second copy from the menu while one runs; the program brings the first forward.
    grep -qx "SingleMainWindow=true" "$desktop" || fail "the desktop entry does not say SingleMainWindow=true"
    grep -qx "Exec=kestrelvane" "$desktop" || fail "the desktop entry does not start the installed kestrelvane"
    # The icon theme looks the icon up by this name, so it must be the installed icon's file name.
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not ask for the icon $app_id"
else
    fail "no desktop entry at $desktop"
fi

if [[ -f $metainfo ]]; then
    # Anything above a pedantic hint is a remark and fails, but for the explained ones.
    said=$(bash "$(dirname "${BASH_SOURCE[0]}")/metainfo_remarks.sh" "$metainfo") || fail "$said"
    # Software centres show the developer's name; AppStream 1.0 asks for one.
    tr -d '\n' <"$metainfo" | grep -qE '<developer id="[^"]+">[[:space:]]*<name>[^<]+</name>' ||
        fail "the metadata names no developer"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's ID is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not name the desktop entry $app_id.desktop"
else
    fail "no metadata at $metainfo"
fi

if ((failures)); then
    echo "Installed files:"
    (cd "$prefix" && find . -type f | sort)
    exit 1
fi
echo "PASS: installed and validated under $prefix"
