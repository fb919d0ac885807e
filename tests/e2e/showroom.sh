#!/usr/bin/env bash
# The showroom by taps alone: opened from the main menu, its driver cards slid to the last card and
# back and its wheel strip to both stops (the arrows blocked at each end), each power button shown
# on the display car (the shield bubble, the oil spill under it, the see-through ghost look on car,
# gun, wheels and driver but the driver's skeleton root, the mechanic gone) and undone by "AGAIN",
# the car rolled by holding DRIVE, brought back to its mark once it left the view, stopped by STOP,
# and the back button to the main menu.
source "$(dirname "$0")/lib.sh"

arrows() {
  for name in "$@"; do echo "print Canvas/$name"; done
}
# Presses an arrow N times, letting the row settle after each press.
slide() {
  for _ in $(seq "$2"); do echo "click Canvas/$1"; echo "seconds 1"; done
}

run_racing --script - <<SCRIPT
wait-scene LoginScreen
load MainManu
seconds 1
click Canvas/MainMenu/Showroom
wait-scene Showroom
seconds 1
scene
# At the first card only the right arrow works; one card on, both; at the tenth, only the left.
$(arrows CardsLeft CardsRight)
$(slide CardsRight 1)
$(arrows CardsLeft CardsRight)
$(slide CardsRight 8)
$(arrows CardsLeft CardsRight)
$(slide CardsLeft 9)
$(arrows CardsLeft CardsRight)
# The wheel strip: right to its second stop, left back to the first.
$(arrows WheelsLeft WheelsRight)
$(slide WheelsRight 1)
$(arrows WheelsLeft WheelsRight)
$(slide WheelsLeft 1)
$(arrows WheelsLeft WheelsRight)
# The powers, one after another, and "AGAIN" for a fresh showroom.
print DisplayCar/Shield
print OilSpill
print Canvas/Powers/Again
materials DisplayCar/Look/Paint
click Canvas/Powers/Shield
frames 1
print DisplayCar/Shield
print Canvas/Powers/Again
click Canvas/Powers/OilSpill
frames 1
print OilSpill
click Canvas/Powers/Ghost
frames 1
materials DisplayCar/Look/Paint
materials DisplayCar/Look/Glass
materials DisplayCar/#3/Barrel
materials "DisplayCar/Wheel FL/Model/Tyre"
materials "DisplayCar/Wheel RR/Model/Hub"
materials DisplayCar/Driver/Torso
materials DisplayCar/Driver/mixamorig:Hips
print Mechanic
print DisplayCar/Ghost
click Canvas/Powers/Again
seconds 1
materials DisplayCar/Look/Paint
print DisplayCar/Shield
# DRIVE held rolls the car ever faster; past the view's edge it is back on its mark.
car-state DisplayCar
press Canvas/Drive
wait-car DisplayCar speed>3 2
car-state DisplayCar
seconds 1.5
car-state DisplayCar
unpress Canvas/Drive
frames 2
car-state DisplayCar
click Canvas/Stop
frames 2
car-state DisplayCar
seconds 1
car-state DisplayCar
click Canvas/Back
wait-scene MainManu
scene
SCRIPT
expect_status 0
grep -qE '^scene Showroom [0-9]+$' <<<"$out" || fail "the showroom did not open from the main menu"
buttons=$(grep -E '^Canvas/(Cards|Wheels)' <<<"$out" | sed -E 's/.*interactable=([01]).*/\1/' | tr -d '\n')
# CardsLeft CardsRight at the first card, one card on, the last card, back at the first; then
# WheelsLeft WheelsRight at 0, at -482 and at 0 again.
[ "$buttons" = "01111001""011001" ] || fail "arrows interactable $buttons, expected 01111001011001"
for line in "DisplayCar/Shield: object active=0" "OilSpill: object active=0" \
            "Canvas/Powers/Again: button interactable=1 active=0" \
            "materials DisplayCar/Look/Paint: CarPaint translucent=0" \
            "DisplayCar/Shield: object active=1" "Canvas/Powers/Again: button interactable=1 active=1" \
            "OilSpill: object active=1" \
            "materials DisplayCar/Look/Paint: Semi-Transparent translucent=1" \
            "materials DisplayCar/Look/Glass: Semi-Transparent translucent=1" \
            "materials DisplayCar/#3/Barrel: Semi-Transparent translucent=1" \
            "materials DisplayCar/Wheel FL/Model/Tyre: Semi-Transparent translucent=1" \
            "materials DisplayCar/Wheel RR/Model/Hub: Semi-Transparent translucent=1" \
            "materials DisplayCar/Driver/Torso: Semi-Transparent translucent=1" \
            "materials DisplayCar/Driver/mixamorig:Hips: DriverHips translucent=0" \
            "Mechanic: object active=0" "DisplayCar/Ghost: object active=0" \
            "scene MainManu 6"; do
  expect_out "$line"
done
# After "AGAIN" the paint is its own again and the shield is down: the second Paint line and the
# last Shield line.
[ "$(grep -c '^materials DisplayCar/Look/Paint: CarPaint translucent=0$' <<<"$out")" -eq 2 ] ||
  fail "AGAIN did not give the car its own paint back"
[ "$(grep '^DisplayCar/Shield:' <<<"$out" | tail -n 1)" = "DisplayCar/Shield: object active=0" ] ||
  fail "AGAIN left the shield up"

field() { sed -nE "s/.* $1=([-0-9.]+).*/\1/p"; }
states=$(grep '^car-state DisplayCar' <<<"$out")
x() { sed -n "$1p" <<<"$states" | field at | cut -d, -f1; }
speed() { sed -n "$1p" <<<"$states" | field speed; }
# 1 on the mark, 2 rolling, 3 after 1.5 s more (it would be 12 m or more out without the mark),
# 4 released, 5 stopped, 6 a second later.
awk -v a="$(x 1)" -v b="$(x 2)" 'BEGIN { exit !(a > -0.2 && a < 0.2 && b > a + 0.2) }' ||
  fail "DRIVE did not roll the car forward from its mark: $(x 1) then $(x 2)"
awk -v c="$(x 3)" 'BEGIN { exit !(c > -1 && c < 9) }' || fail "the car was not brought back to its mark: at $(x 3)"
awk -v s="$(speed 4)" 'BEGIN { exit !(s > 3) }' || fail "the released car stopped by itself: speed $(speed 4)"
awk -v s="$(speed 5)" -v a="$(x 5)" -v b="$(x 6)" 'BEGIN { d = b - a; if (d < 0) d = -d; exit !(s < 0.5 && d < 0.5) }' ||
  fail "STOP did not stop the car: speed $(speed 5), from $(x 5) to $(x 6)"
finish
