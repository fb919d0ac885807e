#!/usr/bin/env bash
# Race recording and replay through the headless self-play, and the best-lap file.
# - Three seeds: a race recorded with --record replays with --replay to the same lap times of every
#   car, to the millisecond, in the same data folder (a remembered player, the best-lap replay car
#   on the track) and in a fresh one given another seed (the recording's seed is the race's).
# - Damaged or foreign recordings are refused with one line and the race goes on.
# - A damaged best-lap file is refused with one line and the race goes on.
source "$(dirname "$0")/lib.sh"

laps_of() { grep '^laps ' <<<"$out"; }

for seed in 3 11 29; do
  rm -rf "$data/game"
  run_racing --seed "$seed" --record "$data/race-$seed.rec"
  expect_status 0
  recorded=$(laps_of)
  steps=$(sed -n 's/^record: \([0-9]*\) steps written to .*/\1/p' <<<"$out")
  [ -n "$steps" ] && [ "$steps" -gt 1000 ] || fail "seed $seed: no recording of a whole race ($steps steps)"
  [ "$(wc -l <<<"$recorded")" -eq 4 ] || fail "seed $seed: not four lap-time lines: $recorded"
  [ -s "$data/game/best-laps/HarbourLoop.lap" ] || fail "seed $seed: no best lap kept"

  run_racing --replay "$data/race-$seed.rec"
  expect_status 0
  expect_out "replay: played $steps of $steps steps"
  [ "$(laps_of)" = "$recorded" ] || fail "seed $seed: the replay's lap times differ: $(laps_of) / $recorded"

  rm -rf "$data/game"
  run_racing --seed $((seed + 1)) --replay "$data/race-$seed.rec"
  expect_status 0
  [ "$(laps_of)" = "$recorded" ] || fail "seed $seed: the replay in a fresh folder differs: $(laps_of) / $recorded"
done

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
printf '\377\377' | dd of="$data/game/best-laps/HarbourLoop.lap" bs=1 seek=40 conv=notrunc status=none
run_racing --seed 3
expect_status 0
expect_err "best lap of 'HarbourLoop' refused: not a usable best lap: its checksum does not match; the race goes on without a replay car"
expect_out "self-play: done"
[ "$(grep -c '^laps ' <<<"$out")" -eq 4 ] || fail "the race with a damaged best lap did not finish"

run_racing --replay "$good" --record "$data/again.rec"
expect_status 2

finish
