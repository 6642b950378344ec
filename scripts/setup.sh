#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need,
# when any is missing; with --test also those the tests need. Safe to run
# again.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev            # Qt 6 Widgets, Test and PrintSupport
  qt6-svg-dev                       # plots saved as SVG
  qt6-multimedia-dev                # the counter tube's clicks (QAudioSink)
  qt6-tools-dev qt6-l10n-tools      # lupdate and lrelease, and their CMake functions (LinguistTools)
  qt6-translations-l10n             # Qt's own translations of its dialogs, built into the program
  fonts-liberation2                 # metric-close stand-in for the window's sans serif (Latin, Greek, Cyrillic)
  fonts-noto-ui-core                # Arabic letters in the captions' height and weight (Noto Sans Arabic UI)
  libqrcodegencpp-dev               # the lesson link's QR code (Nayuki's QR code generator)
)
if [ "${1:-}" = --test ]; then
  packages+=(
    libbenchmark-dev                  # bench/
    xvfb xauth x11-utils imagemagick  # tests that need a display, screenshots
    xdotool strace                    # driving and tracing the real program
    openbox                           # a small window manager: the program maximised, as on a desktop
    dpkg-dev                          # dpkg-shlibdeps: the Debian package's dependencies
    desktop-file-utils appstream      # validating the desktop entry and the metainfo
    shared-mime-info libxml2-utils    # the session file's MIME type
    clang-14 libclang-rt-14-dev       # the session loader's fuzz target (libFuzzer)
    python3 poppler-utils             # reading back CSV files and the printed record
    zbar-tools                        # reading back the lesson link's QR code (zbarimg)
    libfontconfig-dev                 # the leak checker's suppressions shown on fontconfig itself
  )
fi

. "$(dirname "$0")/packages.sh"
beta_install_packages "${packages[@]}"
