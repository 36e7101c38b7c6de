#!/usr/bin/env bash
# Omni ZAX installed and packaged as a user or a distribution would:
#   cmake --install into a staging folder (DESTDIR) with the prefix /usr:
#     every file in its place; the installed omnizax --console answers from
#     the installed MOREKNOW.zx (found from its own binary, not from the
#     build); the desktop entry and the AppStream metadata validate;
#   cpack: the Debian package holds the same files and depends on what the
#     programs need at run time; its programs are hardened, stripped and
#     hold no path of the build; lintian (when installed) finds no error or
#     warning, and hardening-check (when installed) passes them.
#
#   install_check.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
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
  share/man/man1/cliptalk.1.gz
  share/doc/omnizax/copyright
  share/doc/omnizax/changelog.gz
)
programs=(bin/omnizax bin/cliptalk libexec/omnizax/pkunzip)

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
usr="$work/root/usr"
for file in "${files[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done
for program in "${programs[@]}"; do
  [ -x "$usr/$program" ] || fail "not executable: $program"
done
for program in omnizax cliptalk; do
  version=$("$usr/bin/$program" --version) || fail "$program --version failed"
  grep -Eqx "$program \(.*\) [0-9]+\.[0-9]+" <<<"$version" || fail "$program --version says: $version"
done
# The licence: a machine-readable copyright file, and the AppStream fields.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$usr/share/doc/omnizax/copyright" || fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3+' "$usr/share/doc/omnizax/copyright" || fail "the copyright file names no GPL-3+"
metainfo="$usr/share/metainfo/org.example.omnizax.metainfo.xml"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the AppStream metadata names another project licence"
grep -qF '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
  fail "the AppStream metadata names another metadata licence"
# The release it states is the changelog's newest, on the day written there.
changelog="$source/dist/debian/changelog"
read -r _ day month year _ <<<"$(dpkg-parsechangelog -l "$changelog" -S Date)"
release="<release version=\"$(dpkg-parsechangelog -l "$changelog" -S Version)\" date=\"$(date -d "$day $month $year" +%F)\"/>"
grep -qF "$release" "$metainfo" ||
  fail "the AppStream metadata states another release than the changelog ($release): $(grep '<release ' "$metainfo")"
zcat "$usr/share/man/man1/cliptalk.1.gz" | grep -qF '\-\-dictionary' || fail "the manual page of cliptalk lacks --dictionary"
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
# Packed again, it is the same bytes: every time in it is the source date.
sleep 1
(cd "$build" && cpack -G DEB -B "$work/deb-again" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
cmp -s "$deb" "$work"/deb-again/omnizax_*_*.deb || fail "two packages of one build differ"
rm -rf "$work/deb-again"
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
for file in "${files[@]}"; do
  grep -qx "./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
# A library's package may carry Debian 13's "t64" (64-bit time) in its name.
for package in libqt6widgets6 qt6-qpa-plugins libespeak-ng1 libfluidsynth3 timgm6mb-soundfont \
               libarchive13 libxdo3 libpulse0 fonts-liberation libreadline8; do
  grep -Eq "(^|[ ,|])$package(t64)?([ ,|(]|$)" <<<"$depends" ||
    fail "the package does not depend on $package: $depends"
done
# A terminal program stays optional.
grep -Eq "x-terminal-emulator|xterm" <<<"$depends" && fail "the package depends on a terminal: $depends"
[ "$(dpkg-deb -f "$deb" Section)" != games ] || fail "the package is in games, without a game"
# The description arrives whole: the summary, then the paragraphs of
# dist/debian/description (an empty line as " .").
expected_description=$(printf 'Description: %s\n' "$(dpkg-deb -f "$deb" Description | head -1)"
  sed 's/^$/./; s/^/ /' "$source/dist/debian/description")
[ "$(dpkg-deb -f "$deb" Description | sed '1s/^/Description: /')" = "$expected_description" ] ||
  fail "the package's description differs from dist/debian/description: $(dpkg-deb -f "$deb" Description)"

# The packaged programs, and those in the speech program's package: stripped,
# hardened, and free of the build's paths (so the package is the same
# wherever it is built).
dpkg-deb -x "$deb" "$work/deb/root"
(cd "$work/unpacked" && rm -f ./* && "$usr/libexec/omnizax/pkunzip" "$work/deb/root/usr/share/omnizax/clntk200.zip" >/dev/null)
packaged=()
for program in "${programs[@]}"; do packaged+=("$work/deb/root/usr/$program"); done
packaged+=("$work/unpacked/cliptalk" "$work/unpacked/Setup")
for program in "${packaged[@]}"; do
  name=${program#"$work/"}
  # Each tool's whole output is taken first: grep -q leaving a pipe early
  # would fail the pipeline.
  file=$(file -L "$program")
  sections=$(readelf -W -S "$program")
  dynamic=$(readelf -W -d "$program")
  segments=$(readelf -W -h -l "$program")
  symbols=$(readelf -W --dyn-syms "$program")
  paths=$(strings "$program" | grep -F -e "$build" -e "$source" || true)
  grep -q ', stripped' <<<"$file" || fail "not stripped: $name"
  grep -q '\.comment' <<<"$sections" && fail "$name keeps its .comment section"
  grep -q 'BIND_NOW' <<<"$dynamic" || fail "$name is not linked with -z now"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$name has no RELRO"
  grep -q 'Type: *DYN' <<<"$segments" || fail "$name is not position-independent"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  [ -z "$paths" ] || fail "$name holds a path of the build: $(head -3 <<<"$paths")"
done
if command -v hardening-check >/dev/null; then
  # It also sees the checked (fortified) functions. Control-flow protection
  # (-fcf-protection) is not among the flags that Debian 12's dpkg-buildflags
  # gives, so it is not asked for. The installer Setup, built with the same
  # flags, makes no call whose buffer the compiler can measure (its memcpy,
  # memmove and fread go through the libraries' templates), so no checked
  # function is there to find.
  for program in "${packaged[@]}"; do
    exceptions=(--nocfprotection)
    [ "$(basename "$program")" = Setup ] && exceptions+=(--nofortify)
    hardening-check "${exceptions[@]}" "$program" >>"$work/hardening.log" 2>&1 ||
      fail "hardening-check: $(cat "$work/hardening.log")"
  done
fi
if command -v lintian >/dev/null; then
  # Root is warned about once; the package's own tags are what counts.
  lintian --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'running with root privileges' "$work/lintian.log")"
fi
echo "install_check: $(wc -l <"$work/contents") entries in $(basename "$deb")"
