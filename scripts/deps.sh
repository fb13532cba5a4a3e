#!/usr/bin/env bash
# Installs the Debian 12 packages this project needs.
#   scripts/deps.sh run   - what building and running the program needs
#   scripts/deps.sh test  - that plus compilers, sanitizers and the outside peers the tests start
set -euo pipefail
kind=${1:-run}

RUN_PKGS=(
  build-essential cmake pkg-config git
  qtbase5-dev qtmultimedia5-dev qttools5-dev-tools libqt5svg5-dev
  libasound2-dev libopus-dev libmad0-dev libosip2-dev zlib1g-dev libminizip-dev
  libcurl4-openssl-dev libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libssl-dev
  fonts-dejavu-core qttranslations5-l10n
)
TEST_PKGS=(
  clang-14 libclang-rt-14-dev lld-14
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsoxr-dev libtwolame-dev twolame
  ffmpeg sox libsox-fmt-all mpg123 valgrind
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  kamailio kamailio-presence-modules baresip-core sipsak stun-server icecast2 linphone-cli
  vsftpd openssh-server tshark dnsmasq-base iproute2 nftables util-linux procps curl
  xvfb xauth xdotool libxtst-dev imagemagick libglib2.0-bin gsettings-desktop-schemas python3 libxml2-utils openssl zip unzip
  pulseaudio pulseaudio-utils libasound2-plugins pipewire pipewire-pulse wireplumber dbus-daemon alsa-utils
  desktop-file-utils xdg-utils
  # the sans fonts desktops give for "Arial", under each of which the window-looks tests run
  fonts-liberation2 fonts-urw-base35
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "wireshark-common wireshark-common/install-setuid boolean false" | $SUDO debconf-set-selections
pkgs=("${RUN_PKGS[@]}")
if [ "$kind" = "test" ]; then pkgs+=("${TEST_PKGS[@]}"); fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
