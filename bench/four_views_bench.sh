#!/usr/bin/env bash
# Four recordings of a car's four cameras (1280x960 at 36 frames a second,
# H.264, SECONDS long) played to their ends at once in the four views of one
# DualDash window and, in the same run, by four mpv command-line players with
# X11 software output at the same window sizes and places, all on one virtual
# screen. Both sides decode as the player does (hwdec auto-safe) and count
# their CPU time from the start of their processes, the files' opening
# included. Prints each side's CPU seconds, their ratio, and each view's
# frames against the frames in its file.
set -euo pipefail
build="${1:-build}"
seconds="${2:-20}"
fps=36
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/children_cpu.sh"
fail() { echo "four_views_bench.sh: $1" >&2; exit 1; }
views=(front back left right)
# All four of the busier test picture: its bit rate is nearer a camera's than the plain one's.
for view in "${views[@]}"; do
  "$build/tools/mkrec" video "$work/$view.mov" --seconds "$seconds" --size 1280x960 --fps "$fps"
done
frames="$(ffprobe -v error -select_streams v:0 -show_entries stream=nb_frames -of csv=p=0 "$work/front.mov")"
[ "${frames:-0}" -gt 0 ] || fail "no frame count in the front recording"
screen="-screen 0 1280x1024x24"

export DUALDASH_AUDIO_OUTPUT=null
xvfb-run -a -s "$screen" "$build/bench/four_views_bench" "$frames" \
  "$work/front.mov" "$work/back.mov" "$work/left.mov" "$work/right.mov" 2>&1 |
  { grep -v -e "^\[" -e "^QStandardPaths" -e "^libva" -e "VDPAU" || true; } | tee "$work/dualdash" ||
  fail "DualDash did not play the four views"
grep -q "^dualdash undrawn" "$work/dualdash" || fail "DualDash did not play the four views"

# Each mpv plays its file to the end and writes the frames it showed
# (bench/mpv_frames.lua) to a file of its own; `times` prints the children's
# user and system time on its last line.
xvfb-run -a -s "$screen" bash -c '
  work="$1" frames_script="$2"
  play() {
    mpv --no-config --really-quiet --ao=null --vo=x11 --hwdec=auto-safe --geometry="$1" --autofit=640x480 \
        --script="$frames_script" "$work/$2.mov" > "$work/$2.frames"
  }
  play 640x480+0+0 front & front=$!
  play 640x480+640+0 back & back=$!
  play 640x480+0+480 left & left=$!
  play 640x480+640+480 right & right=$!
  status=0
  for pid in "$front" "$back" "$left" "$right"; do wait "$pid" || status=1; done
  times > "$work/times"  # not in a pipe: a subshell has no children
  exit "$status"' _ "$work" "$(dirname "$0")/mpv_frames.lua" 2> >(grep -v "VDPAU" >&2) ||
  fail "mpv did not play the four files"

mpv_cpu="$(children_cpu "$work/times")"
[ "$mpv_cpu" != 0.00 ] || fail "no CPU time counted for mpv"
echo "mpv: $mpv_cpu CPU s"
mpv_undrawn=0
for i in "${!views[@]}"; do
  shown="$(cat "$work/${views[$i]}.frames")"
  [ "${shown:-0}" -gt 0 ] || fail "mpv showed no frames of ${views[$i]}"
  # Played to its end, mpv's frame number stands one past the last frame
  # (the clock at the end of its time): the count has one frame too many.
  shown=$((shown - 1))
  missing=$((frames > shown ? frames - shown : 0))
  mpv_undrawn=$((mpv_undrawn + missing))
  echo "  view $((i + 1)): shown $shown of $frames frames, undrawn $missing"
done
echo "mpv undrawn: $mpv_undrawn"
ours_cpu="$(sed -n 's/^dualdash: .*, \([0-9.]*\) CPU s$/\1/p' "$work/dualdash")"
awk -v o="$ours_cpu" -v m="$mpv_cpu" 'BEGIN{printf "CPU ratio dualdash/mpv: %.2fx\n", o/m}'
