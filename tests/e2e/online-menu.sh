#!/usr/bin/env bash
# Online play from the main menu against the room server the game starts itself: the online window
# (after the nickname prompt of a first online play) connects and shows the room list, creating a
# room lands on the room screen with the room's track and the player's own row; a player back in the
# main menu while still in the room lands on the room screen; back asks before leaving the room, and
# leaving shows the list again.
# Every wait on the network waits for a log line or a text, as headless frames do not pause.
source "$(dirname "$0")/lib.sh"

# Room tickets come from the accounts server: the player signs in first.
run_racing --script - < <(signed_in_script ace@example.com secret-of-ace Ace; cat <<'SCRIPT'
load MainManu
seconds 1
click Canvas/MainMenu/StartMultiplayer
# A fresh player is asked for a nickname first (tests/e2e/menu-walk.sh).
click NicknamePrompt/Panel/ApplyButton
wait-log "On joined lobby" 20
print Canvas/Multiplayer/RoomList
print Canvas/Multiplayer/Room
wait-text Canvas/Multiplayer/RoomList/CreateRoom "button interactable=1 active=1" 20
click Canvas/Multiplayer/RoomList/CreateRoom
wait-log "On joined room" 20
print Canvas/Multiplayer/RoomList
print Canvas/Multiplayer/Room
wait-text Canvas/Multiplayer/Room/TrackText "Harbour Loop: Race" 20
wait-text "Canvas/Multiplayer/Room/Players/Player(Clone)/Car" Sparrow 20
load MainManu
frames 2
print Canvas/Multiplayer
print Canvas/Multiplayer/Room
click Canvas/Back
frames 2
print "MessageBox(Clone)/Panel/Message"
click "MessageBox(Clone)/Panel/ApplyButton"
wait-log "On left room" 20
wait-log "On joined lobby" 20
print Canvas/Multiplayer/RoomList
print Canvas/Multiplayer/Room
SCRIPT
)
expect_status 0
expect_err 'the local room server serves region "local"'
expect_err 'Room is created'
expect_out 'MessageBox(Clone)/Panel/Message: leave the room?'
[ "$(grep -c '^Canvas/Multiplayer/RoomList: object active=1$' <<<"$out")" -eq 2 ] || fail "the room list is not shown outside a room"
[ "$(grep -c '^Canvas/Multiplayer/Room: object active=1$' <<<"$out")" -eq 2 ] || fail "creating a room or coming back in it did not land on the room screen"
expect_out 'Canvas/Multiplayer: object active=1'  # only the room check opens the window after the reload
[ "$(grep -c '^Canvas/Multiplayer/RoomList: object active=0$' <<<"$out")" -eq 1 ] || fail "the room list stayed on in the room"

finish
