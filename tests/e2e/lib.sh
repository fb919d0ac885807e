# Helpers for the end-to-end tests of the racing program. Source it; then
#   run_racing [ARGS...] < script     runs build/bin/racing headless in a fresh data folder;
#                                     sets $status, $out (stdout) and $err (stderr)
#   expect_status N                   the exit status was N
#   expect_out LINE / expect_err TEXT stdout has the whole line / stderr contains the text
#   signed_in_script MAIL PASSWORD NICK / sign_in_script MAIL PASSWORD
#                                     print the console lines that sign a new player up and in, or
#                                     an existing one in, by clicks, ending on the dashboard (online
#                                     play needs it: room tickets come from the accounts server)
# Every failed expectation is printed; finish with `finish`, which exits 1 if any failed.
set -uo pipefail

racing=${RACING:?set RACING to the racing program}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

run_racing() {
  local out_file=$data/stdout err_file=$data/stderr
  "$racing" --headless --data-dir "$data/game" "$@" >"$out_file" 2>"$err_file"
  status=$?
  out=$(cat "$out_file")
  err=$(cat "$err_file")
}

signed_in_script() {
  cat <<SCRIPT
wait-scene LoginScreen
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "$1"
type Canvas/PanelSignUp/PasswordField "$2"
type Canvas/PanelSignUp/NicknameField "$3"
click Canvas/PanelSignUp/CreateButton
frames 1
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 1
SCRIPT
  sign_in_script "$1" "$2"
}

sign_in_script() {
  cat <<SCRIPT
wait-scene LoginScreen
type Canvas/PanelSignIn/EmailField "$1"
type Canvas/PanelSignIn/PasswordField "$2"
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
SCRIPT
}

fail() {
  echo "FAILED: $*"
  echo "--- stdout:"; echo "$out"
  echo "--- stderr:"; echo "$err"
  failures=$((failures + 1))
}

expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_out() { grep -qxF -- "$1" <<<"$out" || fail "no line '$1' on stdout"; }
expect_err() { grep -qF -- "$1" <<<"$err" || fail "'$1' not on stderr"; }

finish() {
  [ "$failures" -eq 0 ] || { echo "$failures expectation(s) failed"; exit 1; }
  echo "ok"
}
