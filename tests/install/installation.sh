#!/usr/bin/env bash
# Checks an installation of Ziffernkorb with the real tools a desktop and Debian use.
#   installation.sh CHECK BUILD-DIR PREFIX WORK-DIR
# CHECK is one of: install, tree, desktop, metainfo, manual, completion, package.
# "install" installs the build into PREFIX; the other checks read it and work in WORK-DIR.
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

# Every option --help names, e.g. "--pdf", "-h".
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

expected_tree() {
    echo bin/ziffernkorb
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
    echo share/man/man1/ziffernkorb.1.gz
    echo share/metainfo/org.example.ziffernkorb.metainfo.xml
    echo share/mime/packages/x-ziffernkorb.xml
}

rm -rf "$work"
mkdir -p "$work"

case "$check" in
install)
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;

tree)
    diff -u <(expected_tree | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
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
    info="$prefix/share/metainfo/org.example.ziffernkorb.metainfo.xml"
    appstreamcli validate --no-net --pedantic "$info" || fail "appstreamcli rejects the metainfo"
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
    page="$prefix/share/man/man1/ziffernkorb.1.gz"
    text="$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man-warnings")" ||
        fail "man cannot render the page"
    [ ! -s "$work/man-warnings" ] || fail "groff warns: $(cat "$work/man-warnings")"
    for section in NAME DESCRIPTION 'EXIT STATUS' FILES EXAMPLES; do
        grep -q "^$section" <<<"$text" || fail "the page has no $section section"
    done
    # Where a school's default settings go.
    grep -q '/etc/xdg/ziffernkorb/Standard.zkb' <<<"$text" ||
        fail "the page does not name the system's default settings"
    # Made from --help, so every option --help lists is on the page.
    for option in $(help_options); do
        grep -q -E -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|$)" <<<"$text" ||
            fail "the page does not mention $option"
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
    ;;

package)
    out="$work/package"
    rm -rf "$out"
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
    # The packaged program runs on its own, outside the build.
    dpkg-deb -x "$deb" "$work/root"
    [ -n "$("$work/root/usr/bin/ziffernkorb" --problems --seed 1 </dev/null)" ] ||
        fail "the packaged program lists no problems"
    lintian --fail-on error,warning \
        "$deb" || fail "lintian reports errors or warnings"
    ;;

*)
    fail "unknown check $check"
    ;;
esac
