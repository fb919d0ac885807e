#!/usr/bin/env bash
# The results scene through the automation console, on the local accounts and room servers the
# game starts by itself: the coin total is posted, the board is listed after the fetching text, and
# the main-menu button leaves online play.
source "$(dirname "$0")/lib.sh"

run_racing --script - < <(signed_in_script ace@example.com secret-of-ace Ace; cat <<'SCRIPT'
net-connect
net
load LeaderBoard
print Canvas/Results/Name
print Canvas/Results/Score
wait-log "Sucessfull LeaderBoard Sent"
print Canvas/Results/Board/Fetching
seconds 5
print Canvas/Results/Board/List
load LeaderBoard
wait-log "0Ace0" 120
seconds 5
print Canvas/Results/Board/List/Rows/Row(Clone)/Position
print Canvas/Results/Board/List/Rows/Row(Clone)/Value
click Canvas/Results/MainMenuButton
wait-scene MainManu
# Leaving takes the room server's answer; frames run without pause, so allow many of them.
wait-log "disconnected (" 120
net
SCRIPT
)
expect_status 0
expect_out "Canvas/Results/Name: Ace"
expect_out "Canvas/Results/Score: 0"
expect_out "Canvas/Results/Board/Fetching: Loading the leaderboard..."
expect_out "Canvas/Results/Board/List: object active=1"
# The second visit lists the score the first one posted (the row is logged when the answer comes, which
# can take longer than the panel's five game seconds on a loaded machine).
expect_out "Canvas/Results/Board/List/Rows/Row(Clone)/Position: 0"
expect_out "Canvas/Results/Board/List/Rows/Row(Clone)/Value: 0"
grep -qE '^net state=disconnected ' <<<"$out" || fail "the main-menu button did not leave online play"
[ "$(grep -c '^net state=disconnected ' <<<"$out")" -eq 1 ] || fail "the game was not online before the results scene"

finish
