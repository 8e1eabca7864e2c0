#!/usr/bin/env bash
# Writes the reader fuzzer's generated seeds into a folder: hostile files too
# large to keep in the repository. Given a second folder and the JPEG seed
# maker (built with the JPEG fuzzer), writes the JPEG fuzzer's seeds there too.
#   entities.x3d  one internal entity of 50,000 characters used 20,000 times in
#                 one attribute value (110 KB that would expand to 1 GB)
#   defaults.x3d  a 50,000-character default for Group's DEF taken by 20,000
#                 Groups (210 KB that would keep 1 GB of names)
set -euo pipefail
out=${1:?usage: make-seeds.sh FOLDER [JPEG-FOLDER JPEG-SEED-MAKER]}
mkdir -p "$out"
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ENTITY e "'
  repeat x 50000
  printf '">\n]>\n<X3D><Scene><Group DEF="'
  for _ in $(seq 20000); do printf '&e;'; done
  printf '"/></Scene></X3D>\n'
} > "$out/entities.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ATTLIST Group DEF CDATA "'
  repeat d 50000
  printf '">\n]>\n<X3D><Scene>'
  for _ in $(seq 20000); do printf '<Group/>'; done
  printf '</Scene></X3D>\n'
} > "$out/defaults.x3d"

# --- JPEG seeds ----------------------------------------------------------------
# Small files made with libjpeg (baseline, progressive, grey, CMYK, arithmetic-
# coded, with restart markers, truncated) and the hostile shapes: a few hundred
# bytes claiming 16384 x 16384 pixels (baseline, progressive, CMYK whose scan
# stops early), a scan stopping early before the end marker, 10,000 scans.
if [ $# -ge 3 ]; then
  mkdir -p "$2"
  "$3" "$2"
fi
