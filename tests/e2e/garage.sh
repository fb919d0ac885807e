#!/usr/bin/env bash
# The garage as a player uses it: the strip rises, a car button picks that car's model (and its
# figures), extras are fitted and recorded, cancel takes them off, the arrows page the strip and play
# loads track selection; a drag spins the shown car on its turntable.
source "$(dirname "$0")/lib.sh"

run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load vehicleSelection
seconds 1
print Canvas/ScrollButton/Previous
click Canvas/VehicleObj/Ford
print Ford
print Jeep
print Canvas/ScrollButton
click Canvas/UpgradesDock/Upgrades/AddUpgrades/Ramp1
click Canvas/UpgradesDock/Upgrades/AddUpgrades/Bumper2
click Canvas/UpgradesDock/Upgrades/AddUpgrades/Gun
pref IndexRamp
pref RampNumber
pref IndexBumper
print Ford/#0/#1
print Ford/#1/#2
print Ford/#3
seconds 0.1
print Canvas/Stats/SpeedValue
click Canvas/NumberField/Plus
print Canvas/NumberField/OutputTxt/Shadow/Mirror
click Canvas/UpgradesDock/Left
seconds 1
print Canvas/UpgradesDock/Left
click Canvas/UpgradesDock/Upgrades/Unequlp/Cancel
pref IndexRamp
pref IndexBumper
print Ford/#0/#1
click Canvas/SelectionUp
seconds 1
click Canvas/ScrollButton/Next
seconds 1
print Canvas/ScrollButton/Next
print Canvas/ScrollButton/Previous
click Canvas/Play
wait-scene track
log
SCRIPT
expect_status 0
expect_out 'Canvas/ScrollButton/Previous: button interactable=0 active=1'
expect_out 'Ford: object active=1'
expect_out 'Jeep: object active=0'
expect_out 'Canvas/ScrollButton: object active=0'
expect_out 'pref IndexRamp int 1'
expect_out 'pref RampNumber int 0'
expect_out 'pref IndexBumper int 2'
expect_out 'Ford/#0/#1: object active=1'
expect_out 'Ford/#1/#2: object active=1'
expect_out 'Ford/#3: object active=1'
expect_out 'Canvas/Stats/SpeedValue: 0.57'
expect_out 'Canvas/NumberField/OutputTxt/Shadow/Mirror: 2'
expect_out 'Canvas/UpgradesDock/Left: button interactable=0 active=1'
expect_out 'pref IndexRamp int -1'
expect_out 'pref IndexBumper int -1'
expect_out 'Ford/#0/#1: object active=0'
expect_out 'Canvas/ScrollButton/Next: button interactable=0 active=1'
expect_out 'Canvas/ScrollButton/Previous: button interactable=1 active=1'
expect_out 'log info RampFord'
expect_out 'log info Ford::Bumper::1'

# A car without extras takes none: nothing is stored (the value left by the cancel above stays; the
# data folder is the same) and its model is unchanged.
run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load vehicleSelection
seconds 1
click Canvas/VehicleObj/Cor
click Canvas/UpgradesDock/Upgrades/AddUpgrades/Ramp0
pref IndexRamp
print Cor/#0
SCRIPT
expect_status 0
expect_out 'pref IndexRamp int -1'
expect_out 'Cor/#0: object active=1'

# A drag across the shown car spins it on its turntable; let go, it slows to a stop.
run_racing --script - <<'SCRIPT'
wait-scene LoginScreen
load vehicleSelection
seconds 1
car-state Jeep
drag Jeep 200 0
wait-car Jeep heading<-10 2
seconds 3
car-state Jeep
seconds 1
car-state Jeep
SCRIPT
expect_status 0
mapfile -t headings < <(grep -o 'heading=[-0-9]*' <<<"$out")
[ "${#headings[@]}" -eq 3 ] || fail "three car-state lines expected, got ${#headings[@]}"
[ "${headings[0]}" = "heading=0" ] || fail "the car stood at ${headings[0]} before the drag"
[ "${headings[1]}" != "heading=0" ] || fail "the drag did not turn the car"
[ "${headings[1]}" = "${headings[2]}" ] || fail "still turning a while after the release: ${headings[1]} then ${headings[2]}"

finish
