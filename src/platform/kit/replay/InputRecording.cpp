/*
 * Packs a recording into bytes and unpacks it: seed, track, step count, coded steps, then resets.
 * The encoder and decoder walk the steps in the same way, each holding the last distinct step in
 * `previous` and both beginning with a default StepControls, so a change to one loop needs the
 * same change in the other. The decoder gives up on the whole recording at the first value it
 * cannot accept.
 */
#include "platform/kit/replay/InputRecording.h"

#include <algorithm>
#include <bit>

#include "platform/kit/replay/ByteStream.h"

namespace kit::replay {
namespace {

// One step's first byte. A run byte is followed by how many more steps repeat the previous one.
constexpr std::uint8_t kBrake = 0x01;
constexpr std::uint8_t kNewHorizontal = 0x02;
constexpr std::uint8_t kNewVertical = 0x04;
constexpr std::uint8_t kRun = 0x80;

// Compares bits, not values: 0.0 and -0.0 count as different, so the sign survives, and a NaN
// equals itself and can be part of a run.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool sameStep(const StepControls& a, const StepControls& b) {
  return same(a.horizontal, b.horizontal) && same(a.vertical, b.vertical) && a.brake == b.brake;
}

}  // namespace

std::string encodeRecording(const InputRecording& recording) {
  ByteWriter out;
  out.u32(recording.seed);
  out.text(recording.track);
  out.varint(recording.steps.size());
  StepControls previous;
  std::size_t i = 0;
  while (i < recording.steps.size()) {
    const StepControls& step = recording.steps[i];
    // Counts steps equal to the last one written. Four repeats after a step are stored as kRun and
    // 3, since a run has at least one step; `previous` needs no update afterwards because the
    // steps were equal to it.
    std::size_t run = 0;
    while (i + run < recording.steps.size() && sameStep(recording.steps[i + run], previous)) ++run;
    if (run > 0) {
      out.u8(kRun);
      out.varint(run - 1);
      i += run;
      continue;
    }
    const bool newHorizontal = !same(step.horizontal, previous.horizontal);
    const bool newVertical = !same(step.vertical, previous.vertical);
    // The brake bit is the brake's state, while the other two bits say that a float follows. A
    // byte of 0 therefore means the brake is off and both axes are unchanged.
    out.u8(static_cast<std::uint8_t>((step.brake ? kBrake : 0) | (newHorizontal ? kNewHorizontal : 0) |
                                     (newVertical ? kNewVertical : 0)));
    if (newHorizontal) out.f32(step.horizontal);
    if (newVertical) out.f32(step.vertical);
    previous = step;
    ++i;
  }
  out.varint(recording.resets.size());
  std::uint32_t last = 0;
  for (const std::uint32_t reset : recording.resets) {
    // Resets at 120 and 300 are stored as 120 and 180. The list must ascend, or this unsigned
    // subtraction wraps.
    out.varint(reset - last);
    last = reset;
  }
  return out.bytes();
}

std::optional<InputRecording> decodeRecording(std::string_view payload) {
  ByteReader in(payload);
  InputRecording recording;
  recording.seed = in.u32();
  recording.track = in.text();
  const std::uint64_t count = in.varint();
  // Every step costs at least a byte of some run; more steps than that is a lie.
  if (in.failed() || count > payload.size() * 0x10000ull) return std::nullopt;
  StepControls previous;
  while (recording.steps.size() < count) {
    const std::uint8_t flags = in.u8();
    // A read past the end gives 0, which would pass for a valid step, so the flag is checked
    // before the byte is used.
    if (in.failed()) return std::nullopt;
    if (flags == kRun) {
      const std::uint64_t run = in.varint() + 1;
      // Checked before the insert, so a damaged run length cannot grow the list beyond the
      // announced count.
      if (in.failed() || run > count - recording.steps.size()) return std::nullopt;
      recording.steps.insert(recording.steps.end(), run, previous);
      continue;
    }
    // A run byte must be exactly 0x80; 0x81, for instance, ends up here and is refused.
    if ((flags & ~(kBrake | kNewHorizontal | kNewVertical)) != 0) return std::nullopt;
    StepControls step = previous;
    step.brake = (flags & kBrake) != 0;
    if ((flags & kNewHorizontal) != 0) step.horizontal = in.f32();
    if ((flags & kNewVertical) != 0) step.vertical = in.f32();
    recording.steps.push_back(step);
    previous = step;
  }
  const std::uint64_t resets = in.varint();
  if (in.failed() || resets > count) return std::nullopt;
  std::uint64_t at = 0;
  for (std::uint64_t r = 0; r < resets; ++r) {
    at += in.varint();
    if (in.failed() || at > count) return std::nullopt;
    recording.resets.push_back(static_cast<std::uint32_t>(at));
  }
  if (!in.atEnd()) return std::nullopt;
  return recording;
}

}  // namespace kit::replay
