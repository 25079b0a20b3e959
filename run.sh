#!/usr/bin/env bash
# Builds everything and starts the desktop program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/setup.sh"
# Started from its own folder, as an installed copy is: kvbopt.ini, the
# scorer's options, is kept in the folder the program starts in.
cd "$top/build/bin"
exec ./kvb
