#!/usr/bin/env bash
# Race recording and replay through the headless self-play's city race, and the best-lap file.
# - Three seeds whose menu choices reach three city tracks: a race recorded with --record replays
#   with --replay to the same lap times, to the millisecond, in the same data folder (a remembered
#   player, the best-lap replay car on the track) and in a fresh one given another seed (the
#   recording's seed picks the car and track and drives the race).
# - Damaged or foreign recordings are refused with one line and the race goes on.
# - A damaged best-lap file is refused with one line and the race goes on.
source "$(dirname "$0")/lib.sh"

laps_of() { grep '^laps ' <<<"$out"; }
# The first of the best-lap lines on stderr: a replay car that races from the start, or a lap kept.
first_best_lap_line() { grep -m1 -E "^info: (a replay car drives the best lap|best lap) of '$1'" <<<"$err"; }
track_of() { sed -n 's/^self-play: track: .* (\(.*\))$/\1/p' <<<"$out"; }

tracks=""
# seed:the track its menu choices reach
for entry in 1:GamePlay 7:Desert0 3:GamePlay7; do
  seed=${entry%%:*} track=${entry#*:}
  rm -rf "$data/game"
  run_racing --seed "$seed" --record "$data/race-$seed.rec"
  expect_status 0
  [ "$(track_of)" = "$track" ] || fail "seed $seed raced on '$(track_of)', expected $track"
  tracks="$tracks $(track_of)"
  recorded=$(laps_of)
  steps=$(sed -n 's/^record: \([0-9]*\) steps written to .*/\1/p' <<<"$out")
  [ -n "$steps" ] && [ "$steps" -gt 1000 ] || fail "seed $seed: no recording of a whole race ($steps steps)"
  grep -qxE 'laps [^:]+:( [0-9]+\.[0-9]{3}){3}' <<<"$recorded" || fail "seed $seed: not three lap times: $recorded"
  [ -s "$data/game/best-laps/$track.lap" ] || fail "seed $seed: no best lap kept for $track"

  run_racing --replay "$data/race-$seed.rec"
  expect_status 0
  expect_out "replay: played $steps of $steps steps"
  first_best_lap_line "$track" | grep -qF "a replay car drives the best lap of '$track'" ||
    fail "seed $seed: no replay car from the start of a race on a track with a best lap"
  [ "$(laps_of)" = "$recorded" ] || fail "seed $seed: the replay's lap times differ: $(laps_of) / $recorded"

  rm -rf "$data/game"
  run_racing --seed $((seed + 1)) --replay "$data/race-$seed.rec"
  expect_status 0
  [ "$(track_of)" = "$track" ] || fail "seed $seed: the replay in a fresh folder raced on '$(track_of)'"
  [ "$(laps_of)" = "$recorded" ] || fail "seed $seed: the replay in a fresh folder differs: $(laps_of) / $recorded"
  first_best_lap_line "$track" | grep -qF "info: best lap of '$track': " ||
    fail "seed $seed: a fresh data folder had a replay car before its first lap was kept"
done
[ "$(tr ' ' '\n' <<<"$tracks" | sed '/^$/d' | sort -u | wc -l)" -eq 3 ] || fail "the seeds did not race three tracks:$tracks"

good=$data/race-3.rec
damaged=$data/damaged.rec
# form # how to make it from the good file # the reason given
forms=(
  "empty # : >\"\$damaged\" # the file is too short"
  "cut in the header # head -c 8 \"\$good\" >\"\$damaged\" # the file is too short"
  "foreign # printf 'PNG\\r\\n\\032\\n and some more bytes' >\"\$damaged\" # it is another kind of file"
  "newer version # cp \"\$good\" \"\$damaged\"; printf '\\011\\000' | dd of=\"\$damaged\" bs=1 seek=4 conv=notrunc status=none # version 9 (this game reads version 1)"
  "cut short # head -c -100 \"\$good\" >\"\$damaged\" # its length does not match its header (cut short or extended)"
  "one byte more # cp \"\$good\" \"\$damaged\"; printf 'x' >>\"\$damaged\" # its length does not match its header (cut short or extended)"
  "a byte changed # cp \"\$good\" \"\$damaged\"; printf '\\377' | dd of=\"\$damaged\" bs=1 seek=200 conv=notrunc status=none # its checksum does not match"
  "missing # rm -f \"\$damaged\" # cannot read '$damaged'"
)
for form in "${forms[@]}"; do
  name=${form%% # *}
  rest=${form#* # }
  make=${rest%% # *}
  reason=${rest#* # }
  eval "$make"
  rm -rf "$data/game"
  run_racing --seed 3 --replay "$damaged"
  expect_status 0
  expect_err "racing: the replay '$damaged' is refused: not a usable race recording: $reason; the race goes on without it"
  expect_out "self-play: done"
  grep -q '^replay: played' <<<"$out" && fail "$name: a refused replay was played"
done

rm -rf "$data/game"
run_racing --seed 3
printf '\377\377' | dd of="$data/game/best-laps/GamePlay7.lap" bs=1 seek=40 conv=notrunc status=none
run_racing --seed 3
expect_status 0
expect_err "best lap of 'GamePlay7' refused: not a usable best lap: its checksum does not match; the race goes on without a replay car"
expect_out "self-play: done"
grep -qxE 'laps [^:]+:( [0-9]+\.[0-9]{3}){3}' <<<"$out" || fail "the race with a damaged best lap did not finish"
first_best_lap_line GamePlay7 | grep -qF "info: best lap of 'GamePlay7': " ||
  fail "a replay car drove the refused best lap"

run_racing --replay "$good" --record "$data/again.rec"
expect_status 2

finish
