# Shared set-up of the scripts: makes sure the Debian packages the builds and
# tests need are there, installing what is missing.
set -euo pipefail

WURZEL="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The desktop build, its tests and the fuzzer; MPFR checks the sine and arc
# tangent, mpmath and pdflatex the worked solution's values and its LaTeX,
# poppler-utils the worked solution's printout.
PAKETE=(g++ cmake ninja-build qt6-base-dev libxcb1-dev libgtest-dev libbenchmark-dev libmpfr-dev
        qt6-translations-l10n fonts-liberation libfreetype-dev xvfb xauth xdotool x11-utils imagemagick openbox clang
        poppler-utils
        libclang-rt-14-dev python3 python3-mpmath texlive-latex-base)
# The ARM64 cross build, run under qemu, with Debian's multiarch packages.
PAKETE_ARM64=(g++-aarch64-linux-gnu qemu-user)
PAKETE_ARM64_ZIEL=(libgtest-dev:arm64 qt6-base-dev:arm64)
# The browser edition and its tests in a real browser.
PAKETE_WEB=(emscripten chromium firefox-esr webkit2gtk-driver xvfb poppler-utils)
# What building and serving the browser edition alone needs.
PAKETE_WEB_BAU=(cmake ninja-build python3 emscripten)

fehlende_pakete() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

# pakete_sicherstellen [alles|web]: the desktop packages, with "alles" also
# those of the ARM64 and browser builds; with "web" only what building the
# browser edition needs.
pakete_sicherstellen() {
  local gewuenscht=("${PAKETE[@]}")
  local arm64=0
  if [ "${1:-}" = web ]; then
    gewuenscht=("${PAKETE_WEB_BAU[@]}")
    command -v node >/dev/null 2>&1 || gewuenscht+=(nodejs)
  elif [ "${1:-}" = alles ]; then
    gewuenscht+=("${PAKETE_ARM64[@]}" "${PAKETE_WEB[@]}")
    # Node.js runs emscripten's tools and the browser tests; a node that is
    # already installed (with its npm) is used as it is.
    command -v node >/dev/null 2>&1 || gewuenscht+=(nodejs)
    command -v npm >/dev/null 2>&1 || gewuenscht+=(npm)
    arm64=1
  fi
  local fehlend
  mapfile -t fehlend < <(fehlende_pakete "${gewuenscht[@]}")
  local ziel_fehlend=()
  if [ "$arm64" = 1 ]; then
    mapfile -t ziel_fehlend < <(fehlende_pakete "${PAKETE_ARM64_ZIEL[@]}")
  fi
  [ ${#fehlend[@]} -eq 0 ] && [ ${#ziel_fehlend[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Es fehlen Pakete. Bitte als root ausführen:" >&2
    [ ${#ziel_fehlend[@]} -gt 0 ] && echo "  dpkg --add-architecture arm64" >&2
    echo "  apt-get update && apt-get install -y ${fehlend[*]} ${ziel_fehlend[*]}" >&2
    exit 1
  fi
  echo "Installiere: ${fehlend[*]} ${ziel_fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [ ${#ziel_fehlend[@]} -gt 0 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}" "${ziel_fehlend[@]}"
}

# konfigurieren_und_bauen BUILDORDNER [cmake-Optionen ...]
konfigurieren_und_bauen() {
  local ordner="$1"
  shift
  cmake -S "$WURZEL" -B "$WURZEL/$ordner" -G Ninja "$@" >/dev/null
  cmake --build "$WURZEL/$ordner" -j "$(nproc)"
}

# web_bauen [cmake-Optionen ...]: the browser edition with emscripten into
# build-web/; the page's folder is build-web/oberwelle/.
web_bauen() {
  # Debian's emcc finds its JavaScript modules (acorn) only through NODE_PATH.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  emcmake cmake -S "$WURZEL" -B "$WURZEL/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOBERWELLE_QT=OFF -DOBERWELLE_TESTS=OFF -DOBERWELLE_BENCH=OFF "$@" >/dev/null
  cmake --build "$WURZEL/build-web" -j "$(nproc)"
}
