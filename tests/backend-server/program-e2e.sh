#!/usr/bin/env bash
# The racing-backend program: --help, a refused flag, the listening line with a free port,
# /health, and a clean exit 0 on SIGTERM.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" --help | grep -q -- "--listen" || { echo "FAIL: --help does not list --listen"; exit 1; }
if "$program" --listen nonsense >/dev/null 2>&1; then echo "FAIL: a bad --listen was accepted"; exit 1; fi

"$program" --listen 127.0.0.1:0 --database "sqlite:$work/accounts.sqlite" --outbox "$work/outbox" \
  >"$work/out" 2>"$work/log" &
pid=$!
for _ in $(seq 1 100); do
  grep -q '^listening ' "$work/out" && break
  sleep 0.1
done
line=$(head -n 1 "$work/out")
[[ $line =~ ^listening\ 127\.0\.0\.1:([0-9]+)$ ]] || { echo "FAIL: first line was '$line'"; cat "$work/log"; exit 1; }
port=${BASH_REMATCH[1]}
[ "$port" -gt 0 ] || { echo "FAIL: port 0 was printed"; exit 1; }

# Plain bash, so the check needs no HTTP client program.
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
health=$(cat <&3)
exec 3<&-
[[ $health == 'HTTP/1.1 200 OK'* && $health == *'"status":"ok"'* ]] || { echo "FAIL: /health said '$health'"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status after SIGTERM"; exit 1; }
grep -q 'INFO request GET /health 200' "$work/log" || { echo "FAIL: no request log line"; cat "$work/log"; exit 1; }
echo "backend program: ok"
