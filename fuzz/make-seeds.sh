#!/usr/bin/env bash
# Writes the reader fuzzer's generated seeds into a folder: files of entity and
# attribute-default expansion too large to keep in the repository. Given a second
# folder and the JPEG seed maker (built with the JPEG fuzzer), writes the JPEG
# fuzzer's seeds there too.
#   entities.x3d      one internal entity of 50,000 characters used 20,000 times
#                     in one attribute value (110 KB that would expand to 1 GB)
#   defaults.x3d      a 50,000-character default for Group's DEF taken by 20,000
#                     Groups (210 KB that would keep 1 GB of names)
#   default_refs.x3d  a default holding 10,000 references to a 10,000-character
#                     entity (40 KB that would expand to 100 M characters where
#                     it is declared)
#   unused.x3d        an unused entity of 400,000 characters beside a short one
#                     used three times (loads)
#   given.x3d         15,000 Transforms giving their own translation under a
#                     71-character default (loads)
#   pe_nested.x3d     five levels of 16 nested parameter entities over a short
#                     comment (under 1 KB that would read 10 M characters)
#   pe_repeated.x3d   a parameter entity holding a 10,000-character comment
#                     referenced 10,000 times (40 KB that would read 100 M)
#   pe_declared.x3d   a parameter entity declared by the expansion of another,
#                     holding a 10,000-character comment, referenced 200 times
#                     (refused), beside small ones declaring a general entity
set -euo pipefail
out=${1:?usage: make-seeds.sh FOLDER [JPEG-FOLDER JPEG-SEED-MAKER]}
mkdir -p "$out"
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
times() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ENTITY e "'
  repeat x 50000
  printf '">\n]>\n<X3D><Scene><Group DEF="'
  times '&e;' 20000
  printf '"/></Scene></X3D>\n'
} > "$out/entities.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ATTLIST Group DEF CDATA "'
  repeat d 50000
  printf '">\n]>\n<X3D><Scene>'
  times '<Group/>' 20000
  printf '</Scene></X3D>\n'
} > "$out/defaults.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ENTITY a "'
  repeat x 10000
  printf '">\n<!ATTLIST Group DEF CDATA "'
  times '&a;' 10000
  printf '">\n]>\n<X3D><Scene><Group DEF="g"/></Scene></X3D>\n'
} > "$out/default_refs.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ENTITY big "'
  repeat b 400000
  printf '">\n<!ENTITY s "small">\n]>\n<X3D><Scene><Group DEF="&s;"/>'
  printf '<Group DEF="x&s;"/><Transform DEF="&s;y"/></Scene></X3D>\n'
} > "$out/unused.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ATTLIST Transform translation CDATA "'
  repeat 1 60
  printf '">\n]>\n<X3D><Scene>'
  for ((i = 0; i < 15000; i++)); do printf '<Transform translation="%d 0 0"/>' "$i"; done
  printf '</Scene></X3D>\n'
} > "$out/given.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ENTITY %% a0 "<!-- x -->">\n'
  for ((level = 1; level <= 5; level++)); do
    printf '<!ENTITY %% a%d "%s">\n' "$level" "$(times "&#37;a$((level - 1));" 16)"
  done
  printf '%%a5;\n]>\n<X3D><Scene><Group DEF="g"/></Scene></X3D>\n'
} > "$out/pe_nested.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n<!ENTITY %% c "<!--'
  repeat c 9993
  printf -- '-->">\n'
  times '%c;' 10000
  printf '\n]>\n<X3D><Scene><Group DEF="g"/></Scene></X3D>\n'
} > "$out/pe_repeated.x3d"
{
  printf '<?xml version="1.0"?>\n<!DOCTYPE X3D [\n'
  printf '<!ENTITY %% names "<!ENTITY n &#39;named&#39;>">\n%%names;\n'
  printf '<!ENTITY %% d "<!ENTITY &#37; c &#39;<!--'
  repeat c 9993
  printf -- '-->&#39;>">\n%%d;\n'
  times '%c;' 200
  printf '\n]>\n<X3D><Scene><Group DEF="&n;"/></Scene></X3D>\n'
} > "$out/pe_declared.x3d"

# --- JPEG seeds ----------------------------------------------------------------
# Small files made with libjpeg (baseline, progressive, grey, CMYK, arithmetic-
# coded, with restart markers, truncated) and the hostile shapes: a few hundred
# bytes claiming 16384 x 16384 pixels (baseline, progressive, CMYK whose scan
# stops early), a scan stopping early before the end marker, 10,000 scans.
if [ $# -ge 3 ]; then
  mkdir -p "$2"
  "$3" "$2"
fi
