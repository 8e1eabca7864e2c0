#!/bin/sh
# Runs the rendering example on the sample scene in the current directory and
# checks what it wrote: its report (the box is picked at the centre) and its
# picture (vorlan_render_check). Exits 77, the test's skip code, when no OpenGL
# context can be made, unless VORLAN_REQUIRE_GL is set: then that fails.
#
#   render-example-test.sh <vorlan_render> <vorlan_render_check> <scene.x3d>
render=$1
check=$2
scene=$3
"$render" "$scene" picture.jpg 320 240 >report.txt
status=$?
cat report.txt
if [ "$status" -eq 77 ]; then
  if [ -n "$VORLAN_REQUIRE_GL" ] && [ "$VORLAN_REQUIRE_GL" != 0 ]; then
    echo "no OpenGL context, and VORLAN_REQUIRE_GL is set"
    exit 1
  fi
  exit 77
fi
[ "$status" -eq 0 ] || exit "$status"
grep -q "^Drew 320 x 240 pixels into picture.jpg.$" report.txt || { echo "no picture reported"; exit 1; }
grep -q "^Picked the shape CheckerBox.$" report.txt || { echo "the centre does not pick the box"; exit 1; }
"$check" picture.jpg 320 240
