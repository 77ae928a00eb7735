# Installs the Debian packages that building, testing and running Kestrix
# need, when any is missing. Sourced by run.sh and test.sh.
KESTRIX_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev
  qt6-webengine-dev              # the suggestion window's browser, in its own module
  qt6-l10n-tools qt6-tools-dev   # lupdate and lrelease: the translations are built to .qm
  qt6-translations-l10n          # Qt's own texts (qtbase_de) in the desktop's language
  libbenchmark-dev
  fonts-dejavu-core
  desktop-file-utils appstream   # the tests validate the installed menu entry and metadata
  dpkg-dev file                  # cpack finds the Debian package's dependencies with them
)

kestrix_install_deps() {
  local missing=()
  local pkg
  for pkg in "${KESTRIX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}
