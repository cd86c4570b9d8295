# Sourced by the scripts that drive one headless game through driver commands on its standard
# input and read its memory meanwhile.
#   start_game TOVRIK OPTION...   starts it, reading its script from standard input
#   send COMMAND...               driver commands, one a line
#   await TEXT                    reads its lines up to one ending in TEXT (an `echo` sent), shows
#                                 the driver's failed expectations and counts them in $failures
#   memory_kib FIELD              a field of its /proc status in KiB: VmRSS, VmHWM
#   stop_game                     ends its script and waits for it to quit
#   mb KIB                        KiB as "N.NN MB"
failures=0

start_game() {
  coproc GAME { exec "$@" --script - 2>&1; }
  game_pid=$GAME_PID
}

send() { printf '%s\n' "$@" >&"${GAME[1]}"; }

await() {
  local line
  while IFS= read -r line <&"${GAME[0]}"; do
    [[ $line == "E [Driver]"* ]] && { failures=$((failures + 1)); echo "$line" >&2; }
    [[ $line == *"$1" ]] && return 0
  done
  echo "the game ended before $1" >&2
  exit 1
}

memory_kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game_pid/status"; }

stop_game() {
  exec {GAME[1]}>&-
  wait "$game_pid" || true
}

mb() { awk -v k="$1" 'BEGIN { printf "%.2f MB", k / 1024 }'; }
