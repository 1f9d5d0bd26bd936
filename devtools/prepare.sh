# Sourced by ./play, ./check and .ci/run. Sets $root and offers takes_no_arguments, install_packages, build and
# run_tests.

# Run rather than sourced, it would define them and end without a word, so it says how it is used instead. Sourced, it
# leaves the arguments alone: they are the caller's.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  if [[ $# == 1 && $1 == --help ]]; then
    echo 'Usage: source devtools/prepare.sh, then call takes_no_arguments USAGE "$@", install_packages,
build PRESET FOLDER [TARGET] or run_tests FOLDER'
    exit 0
  fi
  echo "prepare.sh is sourced, not run${1:+, and takes no $*} (see --help)" >&2
  exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# takes_no_arguments USAGE [ARGUMENT...]: for a script that takes none, answers --help with its usage and refuses any
# other argument, before anything is installed or built.
takes_no_arguments() {
  if [[ $# == 2 && $2 == --help ]]; then
    echo "$1"
    exit 0
  elif (($# > 1)); then
    echo "${0#./}: takes no arguments, not ${*:2} (see --help)" >&2
    exit 2
  fi
}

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
