#!/usr/bin/env bash
# Twenty-one consecutive front and rear recordings (1920x1080 + 1280x720) whose
# frame numbers go on counting from file to file, played through with Cycle on.
# CAMERAS="F R I" adds a cabin camera (1280x720) to every moment.
set -euo pipefail
build="${1:-build}"
files="${2:-21}"
seconds="${3:-2}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/mkrec" route "$work/route.csv" --seconds $((files * seconds))
mkdir "$work/drive"
start=1463213700
for i in $(seq 0 $((files - 1))); do
  first=$((i * seconds * 30))
  "$build/tools/mkrec" video "$work/f.mov" --seconds "$seconds" --size 1920x1080 --first-frame "$first"
  "$build/tools/mkrec" video "$work/r.mov" --seconds "$seconds" --size 1280x720 --first-frame "$first" --rear
  for camera in ${CAMERAS:-F R}; do
    video="$work/f.mov"; [ "$camera" != F ] && video="$work/r.mov"
    "$build/tools/mkrec" mov "$work/drive/cut$(printf %02d "$i")_$camera.MP4" --layout generic --video "$video" \
      --route "$work/route.csv" --from $((i * seconds)) --seconds "$seconds" --start $((start + i * seconds)) > /dev/null
  done
done
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
# The players' and Qt's chatter left out. grep finding nothing to keep is no
# failure; the benchmark's own status is the pipe's (pipefail).
DUALDASH_AUDIO_OUTPUT=null xvfb-run -a -s "-screen 0 1280x800x24" "$build/bench/cut_bench" "$work/drive" 2>&1 |
  { grep -v -e "^\[" -e "^QStandardPaths" -e "^Sandboxing" -e "^libva" -e "VDPAU" || true; } ||
  { echo "cut_bench.sh: the recordings were not played through and measured" >&2; exit 1; }
