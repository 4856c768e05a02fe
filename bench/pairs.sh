# Sourced by the pair benchmarks, with $build and $seconds set: a work folder
# $work (gone at exit) holding a route of $seconds, and
# make_pair NAME FRONT_SIZE REAR_SIZE [FRONT_OPTIONS], which writes $work/NAME,
# a front and rear pair of $seconds with their frame numbers burnt in, and
# make_three NAME FRONT_SIZE REAR_SIZE CABIN_SIZE, a three-channel camera's
# moment (..._F, _R and _I.MP4 in $work/NAME) the same way. Call each as a
# command of its own, not in an && or || list: there bash's -e would not stop
# at a step that failed.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/mkrec" route "$work/route.csv" --seconds "$seconds"

make_pair() {
  "$build/tools/mkrec" video "$work/$1-front.mov" --seconds "$seconds" --size "$2" --frame-numbers ${4:-}
  "$build/tools/mkrec" video "$work/$1-rear.mov" --seconds "$seconds" --size "$3" --frame-numbers --rear
  mkdir "$work/$1"
  "$build/tools/mkrec" mov "$work/$1/A60514081500_0001.MOV" --layout generic --video "$work/$1-front.mov" --route "$work/route.csv"
  "$build/tools/mkrec" mov "$work/$1/B60514081500_0002.MOV" --layout generic --video "$work/$1-rear.mov" --route "$work/route.csv"
  echo "== $1: front $2${4:+ $4}, rear $3"
}

make_three() {
  mkdir "$work/$1"
  local camera size
  for camera in F R I; do
    case "$camera" in F) size="$2" ;; R) size="$3" ;; I) size="$4" ;; esac
    "$build/tools/mkrec" video "$work/$1-$camera.mov" --seconds "$seconds" --size "$size" --frame-numbers
    "$build/tools/mkrec" mov "$work/$1/20260514_081500_$camera.MP4" --layout generic --video "$work/$1-$camera.mov" \
      --route "$work/route.csv"
  done
  echo "== $1: front $2, rear $3, cabin $4"
}
