/*
 * Queues remote calls per view in arrival order until they are taken, expire or are dropped. Calls
 * that go unheard are passed to dropped_ with a reason, while take moves the survivors out to its
 * caller. No timer runs here: calls age out only when expire runs, directly or through take.
 */
#include "platform/rooms/client/HeldCalls.h"

namespace rooms {

void HeldCalls::hold(int viewId, Call call) {
  std::deque<Call>& calls = held_[viewId];
  if (calls.size() >= MaxPerView) {
    dropped_(viewId, call, "the view holds " + std::to_string(MaxPerView) + " calls already");
    return;
  }
  calls.push_back(std::move(call));
}

std::vector<HeldCalls::Call> HeldCalls::take(int viewId, std::int64_t nowMs) {
  expire(nowMs);
  auto it = held_.find(viewId);
  if (it == held_.end()) return {};
  std::vector<Call> calls(std::make_move_iterator(it->second.begin()), std::make_move_iterator(it->second.end()));
  held_.erase(it);
  return calls;
}

void HeldCalls::expire(std::int64_t nowMs) {
  for (auto it = held_.begin(); it != held_.end();) {
    std::deque<Call>& calls = it->second;
    // Calls are appended, so the scan stops at the first one young enough, provided heldAtMs never
    // decreases within a view. A call held exactly 5000 ms stays; at 5001 ms it goes.
    while (!calls.empty() && nowMs - calls.front().heldAtMs > KeepMs) {
      dropped_(it->first, calls.front(), "no receiver within " + std::to_string(KeepMs / 1000) + " s");
      calls.pop_front();
    }
    it = calls.empty() ? held_.erase(it) : std::next(it);
  }
}

void HeldCalls::drop(int viewId, const std::string& why) {
  auto it = held_.find(viewId);
  if (it == held_.end()) return;
  for (const Call& call : it->second) dropped_(viewId, call, why);
  held_.erase(it);
}

void HeldCalls::dropAll(const std::string& why) {
  while (!held_.empty()) drop(held_.begin()->first, why);
}

std::size_t HeldCalls::count(int viewId) const {
  auto it = held_.find(viewId);
  return it == held_.end() ? 0 : it->second.size();
}

}  // namespace rooms
