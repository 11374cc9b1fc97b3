#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installation of Ziffernkorb with the real tools a desktop and Debian use.
#   installation.sh CHECK BUILD-DIR PREFIX WORK-DIR
# CHECK is one of: install, tree, desktop, metainfo, manual, completion, package, caches_home,
# caches_system, staged. "install" installs the build into PREFIX; the other checks read it
# and work in WORK-DIR.
set -euo pipefail

check="$1"
build="$2"
prefix="$3"
work="$4"
program="$prefix/bin/ziffernkorb"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The languages of translations/ besides English ("de", ...).
languages() {
    for ts in "$(dirname "$0")"/../../translations/ziffernkorb_*.ts; do
        ts=$(basename "$ts" .ts)
        echo "${ts#ziffernkorb_}"
    done
}

# Every option --help names, e.g. "--pdf", "-h"; in the language LANGUAGE names.
help_options() {
    "$program" --help | grep -o -E -- '(^|[[:space:][|])--?[[:alpha:]][[:alnum:]-]*' |
        sed -E 's/^[^-]+//' | sort -u
}

# What the completion offers for the words after "ziffernkorb", the last being completed.
complete_words() {
    bash -c '
        source "$1/share/bash-completion/completions/ziffernkorb"
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _ziffernkorb
        printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$prefix" "$program" "$@"
}

# The caches `cmake --install` brings up to date under the prefix.
installed_caches() {
    echo share/applications/mimeinfo.cache
    echo share/icons/hicolor/icon-theme.cache
    echo share/mime/mime.cache
}

# What the desktop finds for worksheets with its data folders set as a user of PREFIX has them:
# "home" (PREFIX is the user's ~/.local) or "system" (PREFIX is /usr/local). A fresh
# configuration, no desktop of its own: the generic ways of xdg-utils, and GLib's.
desktop_sees() {
    local style="$1" files="$work/files"
    mkdir -p "$files" "$work/data-home" "$work/config"
    # The installed entry starts the program by name: its folder is on PATH, as ~/.local/bin and
    # /usr/local/bin are.
    # A worksheet, the same renamed without its extension, and a text that is no worksheet.
    "$program" --save "$files/Blatt.zkb" --new --seed 1 </dev/null
    cp "$files/Blatt.zkb" "$files/Blatt ohne Endung"
    printf 'Ziffernkorb [3.2]\n' >"$files/notiz"
    local data_home data_dirs
    if [ "$style" = home ]; then
        data_home="$prefix/share" data_dirs=/usr/share
    else
        data_home="$work/data-home" data_dirs="$prefix/share:/usr/share"
    fi
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u GNOME_DESKTOP_SESSION_ID -u KDE_FULL_SESSION \
        XDG_DATA_HOME="$data_home" XDG_DATA_DIRS="$data_dirs" XDG_CONFIG_HOME="$work/config" \
        XDG_CONFIG_DIRS="$work/config" GIO_USE_VFS=local LANGUAGE=en LC_ALL=C.UTF-8 \
        PATH="$prefix/bin:$PATH" \
        bash -c '
            cd "$1"
            for f in Blatt.zkb "Blatt ohne Endung" notiz; do
                echo "xdg-mime $f: $(xdg-mime query filetype "$f")"
                echo "gio $f: $(gio info -a standard::content-type "$f" |
                    sed -n "s/^ *standard::content-type: //p")"
            done
            echo "xdg-mime default: $(xdg-mime query default application/x-ziffernkorb)"
            echo "gio default: $(gio mime application/x-ziffernkorb 2>&1 | sed -n "s/^Default application.*: //p")"
        ' _ "$files"
}

expected_sight() {
    for f in Blatt.zkb "Blatt ohne Endung"; do
        echo "xdg-mime $f: application/x-ziffernkorb"
        echo "gio $f: application/x-ziffernkorb"
    done
    echo "xdg-mime notiz: text/plain"
    echo "gio notiz: text/plain"
    echo "xdg-mime default: ziffernkorb.desktop"
    echo "gio default: ziffernkorb.desktop"
}

expected_tree() {
    echo bin/ziffernkorb
    echo libexec/ziffernkorb/ziffernkorb-fenster.so
    echo share/applications/ziffernkorb.desktop
    echo share/bash-completion/completions/ziffernkorb
    echo share/doc/ziffernkorb/changelog.gz
    echo share/doc/ziffernkorb/copyright
    for size in 16 22 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/ziffernkorb.png"
        echo "share/icons/hicolor/${size}x${size}/mimetypes/application-x-ziffernkorb.png"
    done
    echo share/icons/hicolor/scalable/apps/ziffernkorb.svg
    echo share/icons/hicolor/scalable/mimetypes/application-x-ziffernkorb.svg
    echo share/lintian/overrides/ziffernkorb
    for lang in $(languages); do
        echo "share/man/$lang/man1/ziffernkorb.1.gz"
    done
    echo share/man/man1/ziffernkorb.1.gz
    echo share/metainfo/io.github.ziffernkorb.ziffernkorb.metainfo.xml
    echo share/mime/packages/x-ziffernkorb.xml
    "$build/src/app/ziffernkorb" --template list | cut -f1 | sed 's|^\(.*\)$|share/ziffernkorb/templates/\1.zkb|'
}

rm -rf "$work"
mkdir -p "$work"

case "$check" in
install)
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;

tree)
    # Besides what the package holds: the caches of the prefix, and the database that
    # update-mime-database writes beside the packages with its cache.
    diff -u <( (expected_tree && installed_caches) | sort) \
        <(cd "$prefix" && {
            find . -type f -printf '%P\n' | grep -v -E '^share/mime/'
            find share/mime -type f \( -path 'share/mime/packages/*' -o -name mime.cache \)
        } | sort) ||
        fail "the installed files differ from the expected ones"
    [ -x "$program" ] || fail "the program is not executable"
    "$program" --version | grep -q -E '3\.2' || fail "the installed program does not run"
    for size in 16 48 256; do
        file "$prefix/share/icons/hicolor/${size}x${size}/apps/ziffernkorb.png" |
            grep -q "PNG image data, $size x $size" || fail "the ${size}px icon is no ${size}px PNG"
    done
    ;;

desktop)
    entry="$prefix/share/applications/ziffernkorb.desktop"
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
    for key in Name GenericName Comment Keywords Icon Exec MimeType Categories; do
        grep -q "^$key=." "$entry" || fail "the entry has no $key"
    done
    grep -q '^Exec=ziffernkorb %f$' "$entry" || fail "the entry does not start the program by name"
    grep -q '^Categories=Education;Math;$' "$entry" || fail "wrong categories"
    ! grep -q '^NoDisplay=true' "$entry" || fail "the entry is hidden from the menu"
    # The file-type package is valid: the database tool builds a database from it that
    # names our type for *.zkb, with its icons.
    mkdir -p "$work/mime/packages"
    cp "$prefix/share/mime/packages/x-ziffernkorb.xml" "$work/mime/packages/"
    update-mime-database "$work/mime"
    grep -q '^application/x-ziffernkorb:\*\.zkb$' "$work/mime/globs" || fail "no glob for *.zkb"
    grep -q '^application/x-ziffernkorb:application-x-ziffernkorb$' "$work/mime/icons" ||
        fail "the file type has no icon"
    grep -q '^application/x-ziffernkorb:x-office-document$' "$work/mime/generic-icons" ||
        fail "the file type has no generic icon"
    ;;

metainfo)
    info="$prefix/share/metainfo/io.github.ziffernkorb.ziffernkorb.metainfo.xml"
    appstreamcli validate --no-net --pedantic "$info" || fail "appstreamcli rejects the metainfo"
    grep -q '^  <project_license>GPL-3.0-or-later</project_license>$' "$info" ||
        fail "the metainfo does not name the licence"
    # No address that leads nowhere, in any file the installation carries beside the program.
    ! grep -r -l -i -E 'example\.(org|com|net)' "$prefix/share" || fail "a placeholder address is left"
    # Every language of translations/ has each text of the metainfo.
    for ts in "$(dirname "$0")"/../../translations/ziffernkorb_*.ts; do
        lang=$(basename "$ts" .ts)
        lang=${lang#ziffernkorb_}
        for tag in summary p keyword; do
            english=$(grep -c "<$tag>" "$info")
            translated=$(grep -c "<$tag xml:lang=\"$lang\">" "$info" || true)
            [ "$english" -gt 0 ] && [ "$translated" -gt 0 ] ||
                fail "the metainfo has no <$tag> in English and in \"$lang\""
            [ "$tag" = keyword ] || [ "$translated" -eq "$english" ] ||
                fail "the metainfo has $english <$tag> in English but $translated in \"$lang\""
        done
    done
    ;;

manual)
    # The English page and one for every language of translations/ (man/LANGUAGE/man1), each
    # from the --help and the manual's texts of its language.
    for lang in en $(languages); do
        if [ "$lang" = en ]; then
            page="$prefix/share/man/man1/ziffernkorb.1.gz"
        else
            page="$prefix/share/man/$lang/man1/ziffernkorb.1.gz"
        fi
        text="$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man-warnings")" ||
            fail "man cannot render the page ($lang)"
        [ ! -s "$work/man-warnings" ] || fail "groff warns ($lang): $(cat "$work/man-warnings")"
        # Where a school's default settings go.
        grep -q '/etc/xdg/ziffernkorb/Standard.zkb' <<<"$text" ||
            fail "the page ($lang) does not name the system's default settings"
        # Made from --help, so every option --help lists is on the page.
        for option in $(LANGUAGE=$lang help_options); do
            grep -q -E -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|$)" <<<"$text" ||
                fail "the page ($lang) does not mention $option"
        done
        sections="$(grep -E '^[[:upper:]]' <<<"$text" | sed 1d | sed '$d')"
        case "$lang" in
        en) expected=(NAME DESCRIPTION 'EXIT STATUS' FILES EXAMPLES) ;;
        de) expected=(BEZEICHNUNG BESCHREIBUNG EXIT-STATUS DATEIEN BEISPIELE) ;;
        *) expected=() ;;
        esac
        if ((${#expected[@]})); then
            [ "$sections" = "$(printf '%s\n' "${expected[@]}")" ] ||
                fail "the page ($lang) has the sections: $(echo $sections)"
        fi
    done
    # man picks the page of the reader's language under the prefix, and English otherwise.
    for lang in en $(languages); do
        expected="$prefix/share/man/$lang/man1/ziffernkorb.1.gz"
        [ "$lang" != en ] || expected="$prefix/share/man/man1/ziffernkorb.1.gz"
        found="$(MANPATH="$prefix/share/man" man -L "$lang" -w ziffernkorb)" ||
            fail "man -L $lang finds no page under $prefix"
        [ "$found" = "$expected" ] || fail "man -L $lang finds $found"
    done
    # The German page speaks German, also in its name line and its own texts.
    text="$(MANWIDTH=80 man -l "$prefix/share/man/de/man1/ziffernkorb.1.gz")"
    for phrase in 'ziffernkorb - Rechenarbeitsblätter zum Ausdrucken erstellen' 'Aufruf:' \
        'Falsche Argumente.' 'Öffnet das Arbeitsblatt im Fenster.'; do
        grep -q -F -- "$phrase" <<<"$text" || fail "the German page does not say: $phrase"
    done
    ;;

completion)
    offered="$(complete_words -)"
    for option in $(help_options); do
        grep -q -x -e "$option" <<<"$offered" || fail "the completion does not offer $option"
    done
    [ "$(complete_words --s)" = "$(help_options | grep -e '^--s' || true)" ] ||
        fail "the completion offers more than the options that begin with --s"
    # Files: worksheets (in any letter case) and folders, a PDF file after --pdf.
    cd "$work" && rm -rf files && mkdir -p files/sub && cd files
    touch a.zkb B.ZKB c.pdf d.txt
    [ "$(complete_words '')" = "$(printf '%s\n' B.ZKB a.zkb sub)" ] ||
        fail "the completion of a worksheet offers: $(complete_words '')"
    [ "$(complete_words --pdf '')" = "$(printf '%s\n' c.pdf sub)" ] ||
        fail "the completion after --pdf offers: $(complete_words --pdf '')"
    [ -z "$(complete_words --sheets '')" ] || fail "the completion offers files for a number"
    # The paper names, each one the program takes.
    papers="$(complete_words --paper '')"
    for paper in A4 A5 Letter Legal; do
        grep -q -x -e "$paper" <<<"$papers" || fail "the completion does not offer the paper $paper"
    done
    [ "$(complete_words --paper Le)" = "$(grep -e '^Le' <<<"$papers")" ] ||
        fail "the completion after --paper Le offers: $(complete_words --paper Le)"
    for paper in $papers; do
        "$program" --problems --seed 1 --paper "$paper" </dev/null >/dev/null ||
            fail "the completion offers the paper $paper, which the program does not take"
    done
    ;;

package)
    out="$work/package"
    rm -rf "$out"
    # The maintainer is whoever builds the package, as Debian's tools name them.
    DEBFULLNAME="Anna Lehrerin" DEBEMAIL="anna.lehrerin@grundschule.de" \
        cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$work/cpack.log" ||
        { cat "$work/cpack.log"; fail "cpack could not build the package"; }
    deb="$(ls "$out"/ziffernkorb_*.deb)"
    contents="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' | grep -v '/$' | sort)"
    diff -u <(expected_tree | sed 's|^|usr/|' | sort) \
        <(printf '%s\n' "$contents") || fail "the package holds other files than expected"
    info="$(dpkg-deb -I "$deb")"
    depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
        libqt6printsupport6; do
        tr ',' '\n' <<<"$depends" | sed -E 's/^ *([^ ]+).*/\1/' | grep -q -x -F "$library" ||
            fail "the package does not depend on $library: $depends"
    done
    grep -q '^ Recommends: fonts-liberation' <<<"$info" || fail "fonts-liberation is not recommended"
    grep -q '^ Section: math' <<<"$info" || fail "wrong section"
    grep -q '^ Maintainer: Anna Lehrerin <anna.lehrerin@grundschule.de>$' <<<"$info" ||
        fail "the maintainer is not the one who built the package"
    ! grep -q -i -E '^ (Homepage:|.*example\.(org|com|net))' <<<"$info" ||
        fail "the package names an address that leads nowhere"
    # The packaged program runs on its own, outside the build.
    dpkg-deb -x "$deb" "$work/root"
    # Debian's copyright format, the licence by its short name and the system's copy of its text.
    copyright="$work/root/usr/share/doc/ziffernkorb/copyright"
    grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file names no GPL-3+"
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
        fail "the copyright file does not point to the licence's text"
    zcat "$work/root/usr/share/doc/ziffernkorb/changelog.gz" |
        grep -q '^ -- Anna Lehrerin <anna.lehrerin@grundschule.de>  ' ||
        fail "the change log is not signed by the maintainer"
    [ -n "$("$work/root/usr/bin/ziffernkorb" --problems --seed 1 </dev/null)" ] ||
        fail "the packaged program lists no problems"
    lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
    # Nor the information tags of a build that is not hardened (dpkg-buildflags) or not
    # stripped as Debian strips. (Its spelling check reads words also in the program's machine
    # code, where they come and go with the code: those are no fault of the package.)
    lintian -I "$deb" | { ! grep -E '^I: .*(hardening-|binary-has-unneeded-section)'; } ||
        fail "lintian finds the program not hardened or not stripped"
    ;;

caches_home | caches_system)
    # Installed under a prefix of the user's (its data folder is XDG_DATA_HOME) or of the
    # system's (one of XDG_DATA_DIRS): worksheets, also one renamed without .zkb, are known by
    # their name and their header, and they open with the program.
    for cache in $(installed_caches); do
        [ -s "$prefix/$cache" ] || fail "the install did not write $cache"
    done
    diff -u <(expected_sight) <(desktop_sees "${check#caches_}") ||
        fail "the desktop does not know worksheets under a ${check#caches_} prefix"
    ;;

staged)
    # Installed into a staging folder (DESTDIR, as a package build does): no caches there; the
    # package manager makes them on the target system.
    DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >/dev/null
    [ -f "$work/root/usr/local/share/mime/packages/x-ziffernkorb.xml" ] ||
        fail "the staged install is incomplete"
    for cache in $(installed_caches); do
        [ ! -e "$work/root/usr/local/$cache" ] || fail "the staged install wrote $cache"
    done
    [ -z "$(find "$work/root/usr/local/share/mime" -mindepth 1 -maxdepth 1 ! -name packages)" ] ||
        fail "the staged install wrote a MIME database"
    ;;

*)
    fail "unknown check $check"
    ;;
esac
