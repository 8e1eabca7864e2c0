#!/usr/bin/env bash
# Builds the library and runs the example program on the scene in examples/data:
# it reads the file, expands its Inline, computes its bounding box, copies it,
# merges its equal points, and writes it to
# build/examples/house-saved.x3d (its log, vorlan.log, lands there too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target vorlan_example
cd build/examples
./vorlan_example ../../examples/data/house.x3d house-saved.x3d
echo "--- build/examples/house-saved.x3d"
cat house-saved.x3d
