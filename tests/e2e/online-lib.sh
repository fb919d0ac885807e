# Helpers for the tests that play online between separate game processes, on top of lib.sh:
#   start_servers                 one racing-rooms and one racing-backend for the whole test, each on
#                                 a free loopback port (stopped when the test ends)
#   sign_up_and_in N              script lines: player N signs up and in, and is on the dashboard
#                                 (signed in, the accounts server hands out its room tickets)
#   run_players N SCRIPT_FN [GATE] runs N game processes at once, player i with the script that
#                                 `SCRIPT_FN i` prints; with GATE, player i > 1 starts only once
#                                 player i-1 has logged that text. Sets players_failed, and
#                                 $data/p<i>/{out,err,status}
#   expect_same_results N         every player printed the same end table, of N players
# The players reach each other only through the servers; every wait of their scripts is on an
# event or on real time (wait-log, wait-text, wait-scene, net-results), never on a frame count.
rooms_program=${RACING_ROOMS:?set RACING_ROOMS to the racing-rooms program}
backend_program=${RACING_BACKEND:?set RACING_BACKEND to the racing-backend program}
server_pids=()
trap 'for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; rm -rf "$data"' EXIT

# Starts a server that prints "listening HOST:PORT" and echoes the address.
listening_address() {
  local file=$1
  for _ in $(seq 200); do
    grep -q '^listening ' "$file" 2>/dev/null && break
    sleep 0.05
  done
  sed -n 's/^listening //p' "$file"
}

# The accounts server signs room tickets with a key pair it makes in its key folder on its first
# start; the room server checks them with the public half, so it starts once that is written.
start_servers() {
  "$backend_program" --listen 127.0.0.1:0 --database "sqlite:$data/accounts.sqlite" --outbox "$data/outbox" \
    --room-ticket-key-folder "$data/keys" >"$data/backend.out" 2>"$data/backend.err" &
  server_pids+=($!)
  backend_address=$(listening_address "$data/backend.out")
  "$rooms_program" --listen 127.0.0.1:0 --ticket-key-file "$data/keys/room-ticket.pub" >"$data/rooms.out" 2>"$data/rooms.err" &
  server_pids+=($!)
  rooms_address=$(listening_address "$data/rooms.out")
  [ -n "$rooms_address" ] && [ -n "$backend_address" ] || { echo "the servers did not start"; cat "$data"/*.err; exit 1; }
}

# Player N signs up and in (lib.sh's signed_in_script), and is on the dashboard.
sign_up_and_in() { signed_in_script "racer$1@example.com" "secret-of-racer-$1" "Racer$1"; }

run_players() {
  local count=$1 script_fn=$2 gate=${3:-} pids=() i
  for i in $(seq "$count"); do
    local dir=$data/p$i
    mkdir -p "$dir"
    if [ -n "$gate" ] && [ "$i" -gt 1 ]; then
      for _ in $(seq 1200); do
        grep -qF -- "$gate" "$data/p$((i - 1))/err" 2>/dev/null && break
        sleep 0.05
      done
    fi
    "$script_fn" "$i" >"$dir/script"
    ( "$racing" --headless --seed "$i" --data-dir "$dir/game" --rooms "$rooms_address" --backend "http://$backend_address" \
        --script "$dir/script" >"$dir/out" 2>"$dir/err"
      echo $? >"$dir/status" ) &
    pids+=($!)
  done
  wait "${pids[@]}"
  players_failed=0
  for i in $(seq "$count"); do
    if [ "$(cat "$data/p$i/status")" != 0 ]; then
      echo "FAILED: player $i ended with status $(cat "$data/p$i/status")"
      echo "--- stdout:"; cat "$data/p$i/out"
      echo "--- stderr:"; grep -v '^info: ' "$data/p$i/err" | tail -n 20
      players_failed=$((players_failed + 1))
    fi
  done
  failures=$((failures + players_failed))
}

# The end table as player i printed it.
results_of() { sed -n '/^results /,/^[^r]/p' "$data/p$1/out" | grep -E '^results |^result '; }

expect_same_results() {
  local count=$1 first i
  first=$(results_of 1)
  grep -qx "results players=$count" <<<"$first" || { echo "FAILED: player 1's table is not of $count players:"; echo "$first"; failures=$((failures + 1)); }
  grep -qE '^result 1 "[^"]+" time=[0-9]+\.[0-9]{2}$' <<<"$first" || { echo "FAILED: no one finished first:"; echo "$first"; failures=$((failures + 1)); }
  for i in $(seq 2 "$count"); do
    if [ "$(results_of "$i")" != "$first" ]; then
      echo "FAILED: player $i's table differs from player 1's:"
      diff <(echo "$first") <(results_of "$i")
      failures=$((failures + 1))
    fi
  done
}

# Player i's stdout has the whole line.
expect_player_out() {
  grep -qxF -- "$2" "$data/p$1/out" || { echo "FAILED: player $1 printed no line '$2'"; failures=$((failures + 1)); }
}
