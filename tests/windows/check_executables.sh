#!/usr/bin/env bash
# Checks Windows executables as a teacher copies them: each a 64-bit PE at most MAX_BYTES long,
# importing only DLLs that every Windows has (no mingw runtime, no libstdc++, no winpthread).
# Usage: check_executables.sh OBJDUMP MAX_BYTES EXE...
set -uo pipefail
objdump=$1
max_bytes=$2
shift 2

# Windows' own libraries: the kernel, windowing, drawing, OpenGL, the C runtime (msvcrt, or the
# universal one through its api-ms-win-* sets), and the shell's and the system's services.
system_dll='^(kernel32|user32|gdi32|opengl32|glu32|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+|advapi32|shell32|shcore|comctl32|comdlg32|ole32|oleaut32|uxtheme|dwmapi|imm32|winmm|version|shlwapi)\.dll$'

failures=0
for exe in "$@"; do
  name=$(basename "$exe")
  if [ ! -f "$exe" ]; then
    echo "MISSING  $exe"
    failures=$((failures + 1))
    continue
  fi
  bytes=$(stat -c %s "$exe")
  if [ "$bytes" -gt "$max_bytes" ]; then
    echo "TOO BIG  $name: $bytes bytes, more than $max_bytes"
    failures=$((failures + 1))
  fi
  headers=$("$objdump" -p "$exe") || { echo "UNREADABLE  $name"; failures=$((failures + 1)); continue; }
  if ! grep -q 'file format pei-x86-64' <<<"$headers"; then
    echo "NOT A 64-BIT WINDOWS PROGRAM  $name"
    failures=$((failures + 1))
  fi
  dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
  if [ -z "$dlls" ]; then
    echo "NO IMPORTS READ  $name"
    failures=$((failures + 1))
  fi
  for dll in $dlls; do
    if ! grep -qiE "$system_dll" <<<"$dll"; then
      echo "NOT WINDOWS' OWN  $name imports $dll"
      failures=$((failures + 1))
    fi
  done
  echo "$name: $bytes bytes, imports $(tr '\n' ' ' <<<"$dlls")"
done
[ "$failures" -eq 0 ]
