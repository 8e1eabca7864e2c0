#!/usr/bin/env bash
# Builds the library and the example programs and runs them on the scenes in
# examples/data:
# - vorlan_render draws examples/data/shapes.x3d in an offscreen OpenGL context
#   (EGL, no window system) into build/examples/shapes.jpg and picks the shape
#   at the centre of the picture;
# - vorlan_example reads examples/data/house.x3d, expands its Inline, computes
#   its bounding box, copies it, merges its equal points and writes it to
#   build/examples/house-saved.x3d.
# Their log, vorlan.log, lands in build/examples.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_WERROR=ON
cmake --build build -j "$(nproc)" --target vorlan_example vorlan_render
cd build/examples

echo "--- vorlan_example: examples/data/house.x3d to build/examples/house-saved.x3d"
./vorlan_example ../../examples/data/house.x3d house-saved.x3d

echo "--- vorlan_render: examples/data/shapes.x3d to build/examples/shapes.jpg"
status=0
./vorlan_render ../../examples/data/shapes.x3d shapes.jpg 640 480 || status=$?
if [ "$status" -eq 77 ]; then
  echo "No OpenGL context could be made here (EGL's surfaceless platform, Mesa), so no picture." >&2
  exit 1
fi
[ "$status" -eq 0 ] || exit "$status"
echo "The picture is build/examples/shapes.jpg ($(pwd)/shapes.jpg)."
