#!/usr/bin/env bash
# Builds everything and starts the desktop program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/setup.sh"
if [ -x "$top/build/bin/kvb" ]; then
    exec "$top/build/bin/kvb"
fi
echo "The desktop program is not built yet; build/bin/kvbtool is ready to use."
