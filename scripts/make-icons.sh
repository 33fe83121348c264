#!/usr/bin/env bash
# Makes the Windows icon packaging/windows/morvaline.ico from the program's logo,
# src/resources/images/logo.png. Re-run it whenever the logo changes and commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
morvaline_install_deps imagemagick
# Debian's own ImageMagick, by its full name: a convert earlier on PATH may be another program.
convert=/usr/bin/convert
command -v "$convert" >/dev/null 2>&1 || convert=convert
# The sizes Windows asks for (list, small, large icons, Explorer's biggest); no timestamps, so
# the same logo always gives the same file.
"$convert" src/resources/images/logo.png -background none \
    -define icon:auto-resize=256,48,32,16 +set date:create +set date:modify \
    packaging/windows/morvaline.ico
identify packaging/windows/morvaline.ico
