# Sourced by ./play, ./check and .ci/run. Sets $root and offers install_packages and build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done < <(grep -vE '^(#|$)' "$root/packages.txt")
  ((${#missing[@]})) || return 0

  echo "Installing Debian packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
  [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$root/$2" --target "${3:-all}"
}

# run_tests FOLDER
run_tests() {
  ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900
}
