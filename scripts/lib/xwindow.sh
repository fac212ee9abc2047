# The real window on an Xvfb display of a script's own: sourced by scripts/idle-cpu and
# scripts/play-memory. Sets $work, a directory removed at the exit, when every process started here
# is ended too. The game runs with the dummy audio driver.

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {  # an X display of screen $1 (WxH), in place of one started before; exports DISPLAY
  local display=90
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "${1}x24" -nolisten tcp -noreset >"$work/xvfb-$display.log" 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
}

ticks() {  # utime + stime of a process, in clock ticks
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

start_game() {  # game $1 on data directory $2; sets $pid and $win once the window shows, 2 s on
  "$1" --data-dir "$2" --seed 1 >"$2.out" 2>&1 &
  pid=$!
  pids+=("$pid")
  win=$(timeout 20 xdotool search --sync --onlyvisible --name darkchess | head -n 1)
  sleep 2  # past the first frames
}

tap() {  # a click at logical point ($1, $2) of the 720 x 1280 screen, letterboxed in window $win
  local geo w h x y
  geo=$(xdotool getwindowgeometry --shell "$win")
  w=$(sed -n 's/^WIDTH=//p' <<<"$geo")
  h=$(sed -n 's/^HEIGHT=//p' <<<"$geo")
  read -r x y < <(awk -v w="$w" -v h="$h" -v lx="$1" -v ly="$2" 'BEGIN {
    s = w / 720 < h / 1280 ? w / 720 : h / 1280
    printf "%d %d\n", (w - 720 * s) / 2 + lx * s, (h - 1280 * s) / 2 + ly * s }')
  xdotool mousemove --window "$win" "$x" "$y" click 1
}
