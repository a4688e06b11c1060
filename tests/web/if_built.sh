#!/usr/bin/env bash
# Runs a test of the web edition only when FILE, an output of scripts/build-web.sh, exists;
# otherwise reports the test skipped (status 77), unless BUOYANCY_WEB_REQUIRED is set.
# Usage: if_built.sh FILE COMMAND...
set -uo pipefail
file=$1
shift
if [ ! -e "$file" ]; then
  echo "skipped: $file is not built (scripts/build-web.sh)"
  [ -n "${BUOYANCY_WEB_REQUIRED:-}" ] && exit 1
  exit 77
fi
exec "$@"
