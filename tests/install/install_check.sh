#!/usr/bin/env bash
# Omni ZAX installed and packaged as a user or a distribution would:
#   cmake --install into a staging folder (DESTDIR) with the prefix /usr:
#     every file in its place; the installed omnizax --console answers from
#     the installed MOREKNOW.zx (found from its own binary, not from the
#     build); the desktop entry and the AppStream metadata validate;
#   cpack: the Debian package holds the same files and depends on what the
#     programs need at run time.
#
#   install_check.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/zax-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "install_check: $*" >&2; exit 1; }

# What an install puts where, below the prefix.
files=(
  bin/omnizax
  bin/cliptalk
  libexec/omnizax/pkunzip
  share/omnizax/MOREKNOW.zx
  share/omnizax/OMNIZAX.HLP
  share/omnizax/ZAX1.MID
  share/omnizax/ZAX2.MID
  share/omnizax/zax3.mid
  share/omnizax/clntk200.zip
  share/applications/omnizax.desktop
  share/metainfo/org.example.omnizax.metainfo.xml
  share/icons/hicolor/scalable/apps/omnizax.svg
  share/icons/hicolor/48x48/apps/omnizax.png
  share/icons/hicolor/64x64/apps/omnizax.png
  share/icons/hicolor/128x128/apps/omnizax.png
  share/man/man1/omnizax.1.gz
)

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
usr="$work/root/usr"
for file in "${files[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done
for program in bin/omnizax bin/cliptalk libexec/omnizax/pkunzip; do
  [ -x "$usr/$program" ] || fail "not executable: $program"
done
for size in 48 64 128; do
  identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/omnizax.png" |
    grep -qx "${size}x${size}" || fail "the ${size} px icon has another size"
done
zcat "$usr/share/man/man1/omnizax.1.gz" | grep -qF '\-\-console' || fail "the manual page lacks --console"
# The installed unpacker on the installed package: the installer and the
# speech program, ready to run.
mkdir "$work/unpacked"
(cd "$work/unpacked" && "$usr/libexec/omnizax/pkunzip" "$usr/share/omnizax/clntk200.zip" >/dev/null) ||
  fail "the installed pkunzip could not unpack the installed clntk200.zip"
[ "$(LC_ALL=C ls "$work/unpacked" | tr '\n' ' ')" = "README.TXT Setup cliptalk " ] ||
  fail "clntk200.zip holds: $(ls "$work/unpacked" | tr '\n' ' ')"
[ -x "$work/unpacked/Setup" ] && [ -x "$work/unpacked/cliptalk" ] || fail "the unpacked programs cannot run"

# The installed program reads the installed knowledge: a record added there
# answers, and without the file the question gets no such answer.
printf 'False\r\nWHERE WERE YOU INSTALLED\r\nIN THE FOLDER MY INSTALLER CHOSE.\r\n' \
  >>"$usr/share/omnizax/MOREKNOW.zx"
ask() {
  rm -rf "$work/data"
  printf '%s\n' "$1" | "$usr/bin/omnizax" --console --data "$work/data" --name BOB --gender M --seed 1
}
answer=$(ask "Where were you installed?")
grep -qx "IN THE FOLDER MY INSTALLER CHOSE." <<<"$answer" || fail "the installed MOREKNOW.zx did not answer: $answer"
grep -qx "ABOUT 239,000 MILES." <<<"$(ask "How far away is the moon?")" || fail "the shipped knowledge did not answer"
mv "$usr/share/omnizax/MOREKNOW.zx" "$work/MOREKNOW.zx"
grep -q "IN THE FOLDER MY INSTALLER CHOSE." <<<"$(ask "Where were you installed?")" &&
  fail "the answer came from somewhere else than the installed MOREKNOW.zx"
mv "$work/MOREKNOW.zx" "$usr/share/omnizax/MOREKNOW.zx"

desktop-file-validate "$usr/share/applications/omnizax.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/org.example.omnizax.metainfo.xml" >"$work/appstream.log" ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"

# The Debian package.
(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/deb/omnizax_*_*.deb)
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
for file in "${files[@]}"; do
  grep -qx "./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins libespeak-ng1 libfluidsynth3 timgm6mb-soundfont \
               libarchive13 libxdo3 libpulse0 fonts-liberation; do
  grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
echo "install_check: $(wc -l <"$work/contents") entries in $(basename "$deb")"
