#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what apt would install: its name, its file list, its
# dependencies (the computed library ones and those no linker sees), the Debian records, and lintian's verdict when
# lintian is there. Exits 77 (skipped) where the tools to build a package are missing.
# Usage: check_package.sh CPACK BUILD_DIR VERSION [SKIP_REASON]
set -uo pipefail

cpack_cmd=$1 build_dir=$2 version=$3 skip_reason=${4:-}

skip() {
    echo "SKIP: $*"
    exit 77
}
[[ -z $skip_reason ]] || skip "$skip_reason"
[[ -x $cpack_cmd ]] || skip "cpack is missing ($cpack_cmd)"
command -v dpkg-deb >/dev/null || skip "dpkg-deb is missing: not a Debian system"
command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps is missing (package dpkg-dev): the package's library dependencies cannot be computed"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack_log=$(cd "$out" && "$cpack_cmd" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" 2>&1); then
    echo "$cpack_log"
    echo "FAIL: cpack -G DEB failed"
    exit 1
fi

arch=$(dpkg --print-architecture)
deb=$out/kestrelvane_${version}-1_${arch}.deb
if [[ ! -f $deb ]]; then
    echo "$cpack_log"
    echo "FAIL: no $(basename "$deb") in $out, which holds:"
    ls "$out"
    exit 1
fi

# Every file and link the package installs, nothing more: the program, the guide and the catalogues beside its data,
# the menu entry, icon and metadata under the application ID, the manual page, and Debian's copyright and changelog.
expected_files="\
./usr/bin/kestrelvane
./usr/share/applications/org.kestrelvane.Kestrelvane.desktop
./usr/share/doc/kestrelvane/changelog.Debian.gz
./usr/share/doc/kestrelvane/copyright
./usr/share/icons/hicolor/scalable/apps/org.kestrelvane.Kestrelvane.svg
./usr/share/kestrelvane/Kestrelvane-guide.html
./usr/share/kestrelvane/translations/kestrelvane_ar.qm
./usr/share/kestrelvane/translations/kestrelvane_de.qm
./usr/share/kestrelvane/translations/kestrelvane_es.qm
./usr/share/kestrelvane/translations/kestrelvane_fr.qm
./usr/share/kestrelvane/translations/kestrelvane_it.qm
./usr/share/kestrelvane/translations/kestrelvane_ja.qm
./usr/share/kestrelvane/translations/kestrelvane_pl.qm
./usr/share/kestrelvane/translations/kestrelvane_pt_BR.qm
./usr/share/kestrelvane/translations/kestrelvane_ru.qm
./usr/share/kestrelvane/translations/kestrelvane_zh_CN.qm
./usr/share/man/man1/kestrelvane.1.gz
./usr/share/metainfo/org.kestrelvane.Kestrelvane.metainfo.xml"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[[ $files == "$expected_files" ]] || fail "the package's files differ from the expected ones:
$(diff <(echo "$expected_files") <(echo "$files"))"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == kestrelvane ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version-1" ]] || fail "Version is '$(field Version)', not $version-1"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)', not $arch"

# Depends as a list of its comma-separated items, spaces squeezed.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//')
has_dependency() { grep -qxF -- "$1" <<<"$depends"; }
# Loaded or talked to at run time, where no linker sees them.
for needed in libqt6sql6-sqlite qt6-qpa-plugins speech-dispatcher \
    'speech-dispatcher-espeak-ng | speech-dispatcher-espeak | speech-dispatcher-flite | speech-dispatcher-festival'; do
    has_dependency "$needed" || fail "Depends lacks '$needed': $(field Depends)"
done
# Computed from the program's libraries by dpkg-shlibdeps: each library the packaged program links comes with a
# dependency on the package that holds it on this system, whatever the release calls that package (Debian 13
# renamed many for its 64-bit time_t, libqt6core6 to libqt6core6t64); the Qt ones with the least version.
records=$out/records
mkdir -p "$records"
dpkg-deb -x "$deb" "$records"
needed=$(objdump -p "$records/usr/bin/kestrelvane" | awk '$1 == "NEEDED" {print $2}')
for library in libc.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libQt6Sql.so.6 libQt6DBus.so.6 \
    libQt6Network.so.6 libspeechd.so.2; do
    grep -qxF "$library" <<<"$needed" || fail "the packaged program does not link $library: $(echo $needed)"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for library in $needed; do
    owner=
    for dir in /usr/lib /lib; do
        owner=$(dpkg-query -S "$dir/$multiarch/$library" 2>/dev/null | head -n 1 | cut -d: -f1) && [[ -n $owner ]] && break
    done
    if [[ -z $owner ]]; then
        fail "no installed package holds $library, which the program links"
        continue
    fi
    entry=$(awk -v p="$owner" '$1 == p' <<<"$depends")
    if [[ -z $entry ]]; then
        fail "Depends lacks the computed '$owner' for $library: $(field Depends)"
    elif [[ $library == libQt6* || $library == libspeechd* ]] && [[ $entry != "$owner (>= "*")" ]]; then
        # Qt and libspeechd give the least version the program needs (Debian 12's libxcb1, for one, gives none).
        fail "Depends gives no least version of $owner for $library: $entry"
    fi
done
# Qt's Wayland plugin, and Qt's own catalogues, which put its buttons and menus in the program's language.
[[ $(field Recommends) == "qt6-wayland, qt6-translations-l10n" ]] ||
    fail "Recommends is '$(field Recommends)', not 'qt6-wayland, qt6-translations-l10n'"

# The packaged program itself answers, without a display and without making a database anywhere.
# Its standard output: Qt 6.8 adds a notice of its own on standard error when no locale is set.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$out/home" "$records/usr/bin/kestrelvane" --version 2>/dev/null) ||
    fail "the packaged program's --version failed: $said"
[[ $said == "Kestrelvane $version" ]] || fail "the packaged program's --version said '$said', not 'Kestrelvane $version'"
[[ ! -e $out/home ]] || fail "--version made files in the home folder: $(find "$out/home")"
# The changelog's newest entry names this very version, so that a version change cannot ship a stale record.
newest=$(gzip -dc "$records/usr/share/doc/kestrelvane/changelog.Debian.gz" 2>/dev/null | head -n 1)
[[ $newest == "kestrelvane ($version-1) "* ]] || fail "the changelog's newest entry is '$newest', not for $version-1"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$records/usr/share/doc/kestrelvane/copyright" || fail "the copyright file is not in Debian's format"

# Lintian when present: no error, and no warning beyond the ones explained below. The package is made outside
# Debian's archive, so its first changelog entry closes no "intent to package" bug, which lintian expects of a new
# package's first upload.
if command -v lintian >/dev/null; then
    said=$(lintian --no-cfg --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1 |
        grep -v 'running with root privileges is not recommended')
    remarks=$(grep -E '^[EW]: ' <<<"$said")
    # Lintian's AppStream check fails on any warning of appstreamcli's, and AppStream 1.0 (Debian 13) warns that
    # the project has no home page; the metadata passes when nothing but the explained remarks is left.
    if grep -q '^W: kestrelvane: appstream-metadata-validation-failed' <<<"$remarks" &&
        bash "$(dirname "${BASH_SOURCE[0]}")/../install/metainfo_remarks.sh" \
            "$records/usr/share/metainfo/org.kestrelvane.Kestrelvane.metainfo.xml" >/dev/null; then
        remarks=$(grep -v '^W: kestrelvane: appstream-metadata-validation-failed' <<<"$remarks")
    fi
    [[ -z $remarks ]] || fail "lintian said: $said"
else
    echo "lintian is missing: the package was not linted (scripts/setup.sh installs it)"
fi

if ((failures)); then
    echo "Depends: $(field Depends)"
    exit 1
fi
echo "PASS: $(basename "$deb") built and checked"
