#!/usr/bin/env bash
# Online play of the racing program: with no room server configured it runs its own on the
# loopback and stops it at the end; the settings file's region list or --rooms point it at others;
# the net commands report and shape the connection.
source "$(dirname "$0")/../../e2e/lib.sh"
rooms=${RACING_ROOMS:?set RACING_ROOMS to the racing-rooms program}

expect_out_matching() { grep -qxE -- "$1" <<<"$out" || fail "no line matching '$1' on stdout"; }

# The embedded default: a local region, a room, and a server that stops cleanly with the game.
# Room tickets come from the accounts server: signed out there is none, and the room server refuses.
run_racing --script - <<<'net-connect'
expect_status 1
expect_err 'no room ticket: sign in to play online'
expect_err 'room ticket refused: no room ticket'

# So each run below signs the player in first.
player=(ace@example.com secret-of-ace)
run_racing --script - < <(echo net; signed_in_script "${player[@]}" Ace; cat <<'SCRIPT'
net-connect
net-room first
net
net-condition 100 10 20
quit
SCRIPT
)
expect_status 0
expect_out 'net state=disconnected region= ping=0 room="" actor=0 master=0 players=0'
expect_out_matching 'net state=connected region=local ping=[0-9]+ room="first" actor=1 master=1 players=1'
expect_out 'net-condition delay=100 jitter=10 loss=20'
expect_err 'the local room server serves region "local"'
grep -qF 'stopping: the server is shutting down' "$data/game/racing-rooms.log" ||
  fail "the local room server did not stop cleanly"
# Its room-ticket pair was made on this first start, the secret half private to its owner.
[ "$(stat -c %a "$data/game/room-ticket.key" 2>/dev/null)" = 600 ] || fail "no private room-ticket key in the data folder"
[ -s "$data/game/room-ticket.pub" ] || fail "no room-ticket public key in the data folder"

# A server of another region, named on the command line: no local server is started. It trusts the
# data folder's room-ticket key, as the local accounts server signs the tickets with it.
"$rooms" --listen 127.0.0.1:0 --region eu --ticket-key-file "$data/game/room-ticket.pub" >"$data/rooms.out" 2>"$data/rooms.err" &
server=$!
for _ in $(seq 100); do grep -q '^listening ' "$data/rooms.out" && break; sleep 0.05; done
address=$(sed -n 's/^listening //p' "$data/rooms.out")
rm -f "$data/game/racing-rooms.log"
run_racing --rooms "$address" --rooms-region eu --script - < <(sign_in_script "${player[@]}"; cat <<'SCRIPT'
net-connect
net
SCRIPT
)
expect_status 0
expect_out_matching 'net state=connected region=eu ping=[0-9]+ room="" actor=0 master=0 players=0'
[ ! -e "$data/game/racing-rooms.log" ] || fail "a local room server was started beside --rooms"

# The settings file's region list, beside the accounts' settings.
printf '{"titleId": "7C3A1", "roomRegions": {"eu": "%s"}}\n' "$address" >"$data/game/settings.json"
run_racing --script - < <(sign_in_script "${player[@]}"; cat <<'SCRIPT'
net-connect
net
SCRIPT
)
expect_status 0
expect_out_matching 'net state=connected region=eu ping=[0-9]+ room="" actor=0 master=0 players=0'
[ ! -e "$data/game/racing-rooms.log" ] || fail "a local room server was started beside the settings file's regions"
printf '{"roomRegions": {"eu": "nowhere"}}\n' >"$data/game/settings.json"
run_racing --script - <<<'quit'
expect_status 2
expect_err 'roomRegions.eu: expected HOST:PORT'
printf '{"roomRegions": ["%s"]}\n' "$address" >"$data/game/settings.json"
run_racing --script - <<<'quit'
expect_status 2
expect_err 'roomRegions must map region tokens to HOST:PORT texts'
rm "$data/game/settings.json"

# The region the game expects is not the one that server serves: a clear failure.
run_racing --rooms "$address" --script - < <(sign_in_script "${player[@]}"; echo net-connect)
expect_status 1
expect_err 'net-connect: region mismatch'
kill "$server"
wait "$server"

while IFS='|' read -r arguments script wanted message; do
  # shellcheck disable=SC2086
  run_racing $arguments --script - < <(printf '%b' "$script")
  expect_status "$wanted"
  expect_err "$message"
done <<'CASES'
--rooms nowhere|quit\n|2|--rooms: expected HOST:PORT
--rooms 127.0.0.1:99999|quit\n|2|--rooms: expected a port in 1..65535
|net-condition 100 10 150\n|2|LOSS_PERCENT must lie in 0..100
|net-condition fast 10 5\n|2|DELAY_MS must be a whole number
CASES

finish
