# Sourced, not run: start_virtual_display starts a virtual X server for the program and exports
# its DISPLAY. It needs $work, a scratch folder of the caller's; the server's process id is left
# in $xvfb for the caller to end. Returns non-zero when no server answered.
#
# The server picks a free display itself and writes its number: a display number chosen here
# could belong to another server, or to a stale lock. Servers started at the same moment can
# still race for one number, so a server that does not answer is replaced. -noreset: a server
# that resets when its last client (the xdpyinfo probe) leaves refuses the program meanwhile.
start_virtual_display() {
  local attempt
  for attempt in 1 2 3; do
    : >"$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 & xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    if [[ -s "$work/display" ]]; then
      export DISPLAY=":$(head -n1 "$work/display")"
      for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  xvfb=""
  return 1
}
