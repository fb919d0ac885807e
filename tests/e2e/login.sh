#!/usr/bin/env bash
# Signing up and signing in through the automation console, on the local accounts server the game
# starts by itself; the remembered account on the next start; the accounts settings.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
backend
click Canvas/PanelSignIn/RegisterButton
frames 2
type Canvas/PanelSignUp/MailField "ace@example.com"
type Canvas/PanelSignUp/PasswordField "five5"
type Canvas/PanelSignUp/NicknameField "Ace"
click Canvas/PanelSignUp/CreateButton
frames 1
print Canvas/PanelSignUp/PasswordErrorText
type Canvas/PanelSignUp/PasswordField "secret-of-ace"
click Canvas/PanelSignUp/CreateButton
frames 1
print Canvas/PanelSignUp/succsPoppup
click Canvas/PanelSignUp/succsPoppup/OkButton
frames 1
type Canvas/PanelSignIn/EmailField "ace@example.com"
type Canvas/PanelSignIn/PasswordField "not-the-password"
click Canvas/PanelSignIn/LoginButton
frames 1
print Canvas/PanelSignIn/PasswordErrorText
type Canvas/PanelSignIn/PasswordField "secret-of-ace"
toggle Canvas/PanelSignIn/RememberToggle on
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
backend
SCRIPT
expect_status 0
expect_out "Canvas/PanelSignUp/PasswordErrorText: Password must be 6 Charactor"
expect_out "Canvas/PanelSignUp/succsPoppup: image fill=1 active=1"
expect_out "Canvas/PanelSignIn/PasswordErrorText: Your Password is incorrect"
grep -qxE 'backend http://127\.0\.0\.1:[0-9]+ signed-in=0' <<<"$out" || fail "no 'backend <url> signed-in=0' line"
grep -qxE 'backend http://127\.0\.0\.1:[0-9]+ signed-in=1' <<<"$out" || fail "no 'backend <url> signed-in=1' line"
pgrep -f -- "$data/game/accounts.sqlite" >/dev/null && fail "the local accounts server still runs after the game ended"

# The next start shows the remembered account; its password is kept sealed, nowhere in the clear.
run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
frames 2
print Canvas/PanelSignIn/EmailField
click Canvas/PanelSignIn/LoginButton
wait-scene Dashboard
scene
SCRIPT
expect_status 0
expect_out "Canvas/PanelSignIn/EmailField: ace@example.com"
expect_out "scene Dashboard 2"
grep -rqF "secret-of-ace" "$data/game" && fail "the password is stored in the clear in the data folder"
[ "$(stat -c %a "$data/game/credentials.key")" = 600 ] || fail "the credential key is readable by others"

# Another accounts server, named on the command line.
backend_program=$(dirname "$racing")/racing-backend
coproc server { exec "$backend_program" --listen 127.0.0.1:0 --database "sqlite:$data/other.sqlite" --outbox "$data/outbox" 2>/dev/null; }
read -r -t 10 listening <&"${server[0]}"
url="http://${listening#listening }"
run_racing --backend "$url" --script - <<'SCRIPT'
backend
SCRIPT
kill "$server_PID"; wait "$server_PID"
expect_status 0
expect_out "backend $url signed-in=0"

# Settings that cannot be right stop the game before it starts.
run_racing --backend "ftp://example.org" --script - </dev/null
expect_status 2
expect_err "is not an http or https address"
run_racing --backend "http://accounts.example.org" --script - </dev/null
expect_status 2
expect_err "is plain http on another host"
run_racing --backend "http://accounts.example.org" --insecure-backend --script - <<'SCRIPT'
backend
SCRIPT
expect_status 0
expect_out "backend http://accounts.example.org signed-in=0"
mkdir -p "$data/game" && printf '{"backendURL": "https://accounts.example.org"}' >"$data/game/settings.json"
run_racing --script - </dev/null
expect_status 2
expect_err "unknown setting 'backendURL'"

finish
