#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL cluster: makes it in a temporary folder, starts it on
# a free loopback port, exports RACING_TEST_POSTGRES_URL, runs the command, stops and removes the
# cluster. As root the cluster runs as the postgres user. Exit code: the command's.
#   scripts/with-postgres.sh build/tests/backend-client-tests
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "with-postgres: PostgreSQL server programs not found (install the postgresql package)" >&2
  exit 2
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  as_owner=(runuser -u postgres --)
fi

folder=$(mktemp -d /tmp/racing-postgres.XXXXXX)
chmod 755 "$folder"
if [ ${#as_owner[@]} -gt 0 ]; then chown postgres "$folder"; fi
data="$folder/data"

stop_cluster() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap stop_cluster EXIT

"${as_owner[@]}" "$bindir/initdb" -D "$data" -U postgres -A trust --no-sync -E UTF8 >"$folder/initdb.log" 2>&1 || {
  cat "$folder/initdb.log" >&2; exit 1; }

port=""
for attempt in $(seq 1 20); do
  candidate=$(( 20000 + (RANDOM * 32768 + RANDOM) % 40000 ))
  if "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -l "$folder/server.log" -w -t 30 \
       -o "-p $candidate -k $folder -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null 2>&1; then
    port=$candidate
    break
  fi
done
if [ -z "$port" ]; then
  echo "with-postgres: the cluster did not start" >&2
  cat "$folder/server.log" >&2 || true
  exit 1
fi

"${as_owner[@]}" "$bindir/psql" -h 127.0.0.1 -p "$port" -U postgres -q -c "CREATE DATABASE racing_test" postgres
export RACING_TEST_POSTGRES_URL="postgresql://postgres@127.0.0.1:$port/racing_test"
echo "with-postgres: PostgreSQL on 127.0.0.1:$port"
set +e
"$@"
status=$?
set -e
exit $status
