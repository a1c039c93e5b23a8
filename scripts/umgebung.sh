# Shared set-up of scripts/run, scripts/test and scripts/fuzz: makes sure the
# Debian packages the build needs are there, installing what is missing.
set -euo pipefail

WURZEL="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PAKETE=(g++ cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation
        xvfb xauth xdotool imagemagick clang libclang-rt-14-dev libfreetype-dev)

pakete_sicherstellen() {
  local fehlend=()
  local p
  for p in "${PAKETE[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      fehlend+=("$p")
    fi
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Es fehlen Pakete. Bitte als root ausführen:" >&2
    echo "  apt-get update && apt-get install -y ${fehlend[*]}" >&2
    exit 1
  fi
  echo "Installiere: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# configure_und_bauen BUILDORDNER [cmake-Optionen ...]
konfigurieren_und_bauen() {
  local ordner="$1"
  shift
  cmake -S "$WURZEL" -B "$WURZEL/$ordner" -G Ninja "$@" >/dev/null
  cmake --build "$WURZEL/$ordner" -j "$(nproc)"
}
