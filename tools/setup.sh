# Shared set-up of ./run and ./test: install the Debian packages the build needs
# (only those missing), then configure and build into build/.
# Sourced, not run: it leaves the caller in the repository root.

zax_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$zax_root"

zax_packages=()
while read -r pkg; do
  [ -n "$pkg" ] && [ "${pkg#\#}" = "$pkg" ] && zax_packages+=("$pkg")
done < tools/packages.txt

zax_missing=()
for pkg in "${zax_packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || zax_missing+=("$pkg")
done
if [ ${#zax_missing[@]} -gt 0 ]; then
  zax_sudo=()
  [ "$(id -u)" -eq 0 ] || zax_sudo=(sudo)
  echo "Installing missing packages: ${zax_missing[*]}" >&2
  "${zax_sudo[@]}" apt-get update -q >&2
  DEBIAN_FRONTEND=noninteractive "${zax_sudo[@]}" apt-get install -y -q "${zax_missing[@]}" >&2
fi

zax_build() {
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  fi
  cmake --build build --parallel "$(nproc)" "$@" >&2
}
