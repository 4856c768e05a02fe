# Sourced by the benchmarks that run command-line players as a baseline:
# children_cpu FILE prints, as seconds, the user and system time of the
# children on the last line of what bash's `times` wrote to FILE.
children_cpu() {
  tail -n 1 "$1" | sed 's/m/ /g; s/s//g' | awk '{printf "%.2f", $1*60+$2 + $3*60+$4}'
}
