/*
 * Implements the console commands that connect the room client, enter rooms and report network
 * state, for scripted runs of several devices. A handler takes the client or the network objects
 * from the current OnlineSession, starts a request, then steps frames in waitForNetwork until the
 * answer arrives or time runs out. Trouble listens meanwhile so that a failure can be reported
 * with the client's own words. Results are printed as fixed-format lines and success or failure is
 * returned as an Outcome; a missing session is thrown as a CommandError by the two accessor
 * functions.
 */
#include "multiplayer/session/NetCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <thread>

#include "multiplayer/protocol/GameRoomRules.h"
#include "multiplayer/session/OnlineSession.h"
#include "multiplayer/session/RoomFinishTable.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/client/RoomListener.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace multiplayer {
namespace {

using console::Arguments;
using console::CommandError;
using console::Outcome;

// Throwing spares the handlers a null check: they get a usable client or end with the failed
// outcome.
rooms::RoomClient& client() {
  OnlineSession* session = OnlineSession::current();
  if (!session) throw CommandError{Outcome::failed("online play is not running")};
  return session->client();
}

// Steps frames until `done` holds, for at most `seconds` of real time: the other side of the
// network answers in its own time, not in the game's frames.
bool waitForNetwork(console::Session& session, const std::function<bool()>& done, double seconds) {
  // A steady clock keeps the limit right even if the system time is changed during the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the deadline, so one that already holds succeeds without
  // stepping a frame, even with a limit of 0 seconds.
  while (!done()) {
    // False covers two cases: the time ran out, or the session could not step another frame.
    if (std::chrono::steady_clock::now() >= deadline || !session.advance(1)) return false;
    // The pause gives the processor to other work; a headless run would otherwise spin through
    // frames while the network answers.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// What went wrong while a command waited, as the client said it.
struct Trouble final : rooms::RoomListener {
  // Registration lasts exactly as long as the object, so the early returns of the commands can't
  // leave a dangling listener. The client must outlive it.
  explicit Trouble(rooms::RoomClient& c) : client(c) { client.addListener(this); }
  ~Trouble() override { client.removeListener(this); }
  void onDisconnected(const rooms::DisconnectCause& cause) override {
    text = std::string(rooms::toString(cause.reason)) + ": " + cause.message;
  }
  void onJoinRoomFailed(int code, const std::string& message) override {
    // Kept apart from the text because net-room branches on it: a refused join may be answered by
    // creating the room, while a disconnect may not.
    joinFailed = code;
    text = message;
  }
  void onCreateRoomFailed(int, const std::string& message) override { text = "create failed: " + message; }
  rooms::RoomClient& client;
  std::optional<int> joinFailed;
  std::string text;
};

Outcome net(console::Session& session, Arguments) {
  rooms::RoomClient& c = client();
  const rooms::CurrentRoom* room = c.currentRoom();
  const rooms::Player* local = c.localPlayer();
  // Outside a room the name prints empty and the player count 0, so the line keeps the same fields
  // in every state.
  session.out() << "net state=" << rooms::toString(c.state()) << " region=" << c.currentRegion()
                << " ping=" << c.pingMs() << " room=\"" << (room ? room->name : "") << "\" actor="
                << (local ? local->actorNumber : 0) << " master=" << (c.isMasterClient() ? 1 : 0)
                << " players=" << (room ? room->playerCount() : 0) << '\n';
  return Outcome::ok();
}

Outcome netCondition(console::Session& session, Arguments arguments) {
  // Starting from the current condition keeps whatever settings this command does not change.
  rooms::NetworkCondition condition = client().networkCondition();
  condition.delayMs = static_cast<int>(console::Session::wholeNumber(arguments[0], "DELAY_MS"));
  condition.jitterMs = static_cast<int>(console::Session::wholeNumber(arguments[1], "JITTER_MS"));
  const float loss = console::Session::number(arguments[2], "LOSS_PERCENT");
  // Checked before setNetworkCondition, so a loss such as 120 is reported as misuse and the old
  // condition stays in force.
  if (loss < 0.0f || loss > 100.0f) return Outcome::misuse("LOSS_PERCENT must lie in 0..100");
  condition.lossPercent = loss;
  client().setNetworkCondition(condition);
  session.out() << "net-condition delay=" << condition.delayMs << " jitter=" << condition.jitterMs
                << " loss=" << arguments[2] << '\n';
  return Outcome::ok();
}

Outcome netConnect(console::Session& session, Arguments arguments) {
  rooms::RoomClient& c = client();
  if (c.isConnectedAndReady()) return Outcome::ok();
  if (!arguments.empty()) c.setFixedRegion(arguments[0]);
  // A nickname set earlier wins; the profile's name just fills a gap.
  if (c.nickname().empty()) c.setNickname(kit::PlayerProfile::nickname());
  // Listening starts before connect(), so a disconnect reported early is not missed.
  Trouble trouble(c);
  if (!c.connect()) return Outcome::failed("net-connect: the client cannot connect (see the log)");
  // The wait also ends on Disconnected, so a failed attempt is reported at once instead of at the
  // time limit. A true result thus means the attempt is settled, not that it succeeded.
  const bool connected = waitForNetwork(
      session, [&] { return c.isConnectedAndReady() || c.state() == rooms::ClientState::Disconnected; },
      console::Session::waitSeconds(arguments, 1));
  if (c.isConnectedAndReady()) return Outcome::ok();
  // At this point the client is not ready: a true result means it was disconnected and Trouble
  // holds the cause, a false one that nothing was settled in time.
  return Outcome::failed("net-connect: " + (connected ? trouble.text : std::string("timed out")));
}

Outcome netRoom(console::Session& session, Arguments arguments) {
  rooms::RoomClient& c = client();
  const std::string& name = arguments[0];
  const double seconds = console::Session::waitSeconds(arguments, 1);
  // Being in the named room already counts as success, so a script can repeat the command.
  if (c.currentRoom() && c.currentRoom()->name == name) return Outcome::ok();
  Trouble trouble(c);
  // Three things end the wait: being in a room, a refused join and a lost connection. The lambda
  // reads trouble by reference, so it sees events that arrive during the wait.
  auto settled = [&] { return c.inRoom() || trouble.joinFailed || !c.isConnectedAndReady(); };
  if (!c.joinRoom(name) || !waitForNetwork(session, settled, seconds)) {
    return Outcome::failed("net-room: cannot join \"" + name + "\" " + trouble.text);
  }
  // The refusal code is not examined: whichever refusal came, creation is tried as long as the
  // connection still stands.
  if (trouble.joinFailed && c.isConnectedAndReady()) {
    // Must be cleared before the second wait, or settled would hold at once on the old refusal.
    // That wait gets the full limit again, so with 10 seconds the command can take about 20.
    trouble.joinFailed.reset();
    if (!createGameRoom(c, name, {}) || !waitForNetwork(session, settled, seconds) || !c.inRoom()) {
      return Outcome::failed("net-room: cannot create \"" + name + "\" " + trouble.text);
    }
  }
  // Catches a wait that ended because the connection was lost, which is neither a refusal nor a
  // joined room.
  if (!c.inRoom()) return Outcome::failed("net-room: not in \"" + name + "\" " + trouble.text);
  return Outcome::ok();
}

rooms::views::NetworkObjects& networkObjects() {
  OnlineSession* online = OnlineSession::current();
  // A session can exist without network objects; both cases end in the same failure.
  rooms::views::NetworkObjects* objects = online ? online->objects() : nullptr;
  if (!objects) throw CommandError{Outcome::failed("online play is not running")};
  return *objects;
}

Outcome netObjects(console::Session& session, Arguments) {
  rooms::views::NetworkObjects* objects = &networkObjects();
  std::vector<rooms::views::NetworkViewComponent*> views = objects->views();
  // Sorting by view id gives an order that doesn't depend on how the views are stored, so outputs
  // can be compared.
  std::sort(views.begin(), views.end(), [](auto* a, auto* b) { return a->viewId() < b->viewId(); });
  for (const rooms::views::NetworkViewComponent* view : views) {
    session.out() << "object " << view->viewId() << " \"" << view->sceneObject().name()
                  << "\" owner=" << view->ownerActor() << " mine=" << (view->isMine() ? 1 : 0) << '\n';
  }
  return Outcome::ok();
}

// A remote call reaches only the devices that already hold the object: a test that sends one waits
// for this first.
Outcome waitNetObjects(console::Session& session, Arguments arguments) {
  rooms::views::NetworkObjects& objects = networkObjects();
  const std::string& name = arguments[0];  // "-": any
  const auto wanted = static_cast<std::size_t>(console::Session::wholeNumber(arguments[1], "COUNT"));
  // The views are fetched anew on each test, since objects come and go while frames are stepped.
  // The count is a minimum: for COUNT 2, one matching object keeps waiting while two or three
  // succeed, and COUNT 0 succeeds at once.
  const auto held = [&] {
    const std::vector<rooms::views::NetworkViewComponent*> views = objects.views();
    return static_cast<std::size_t>(std::count_if(views.begin(), views.end(), [&](auto* view) {
             return name == "-" || view->sceneObject().name() == name;
           })) >= wanted;
  };
  if (waitForNetwork(session, held, console::Session::waitSeconds(arguments, 2))) return Outcome::ok();
  return Outcome::failed("wait-net-objects: fewer than " + arguments[1] + " network objects \"" + name + "\"");
}

// The end table once every player of the room has sent a result; the same on every device.
Outcome netResults(console::Session& session, Arguments arguments) {
  OnlineSession* online = OnlineSession::current();
  if (!online) return Outcome::failed("online play is not running");
  const RoomFinishTable& table = online->results();
  // The table is held by reference, so each test sees the results that arrived in the frame just
  // stepped.
  if (!waitForNetwork(session, [&] { return table.complete(); }, console::Session::waitSeconds(arguments, 0))) {
    return Outcome::failed("net-results: not every player of the room has a result");
  }
  const std::vector<RoomFinishTable::Row> rows = table.rows();
  session.out() << "results players=" << rows.size() << '\n';
  // Places follow the order of the table's rows and advance just for finishers. Two finishers and
  // one player who did not finish print as 1, 2 and "-".
  int place = 0;
  for (const RoomFinishTable::Row& row : rows) {
    if (row.report.completed) {
      char time[32];
      // Two decimals: 83.456 seconds prints as 83.46. snprintf cuts the text to the buffer instead
      // of writing past it.
      std::snprintf(time, sizeof time, "%.2f", static_cast<double>(row.report.raceSeconds));
      session.out() << "result " << ++place << " \"" << row.nickname << "\" time=" << time << '\n';
    } else {
      session.out() << "result - \"" << row.nickname << "\" not finished\n";
    }
  }
  return Outcome::ok();
}

}  // namespace

// The two numbers before each handler are the fewest and most arguments it takes. Handlers index
// their required arguments without checking, so a new required argument must raise the minimum
// here too.
void addNetCommands(console::CommandRegistry& registry) {
  registry.add({"net", "", "print the room connection: net state=<state> region=<token> ping=<ms> room=\"<name>\" "
                           "actor=<n> master=<0|1> players=<n>",
                0, 0, net});
  registry.add({"net-condition", "DELAY_MS JITTER_MS LOSS_PERCENT",
                "add delay, jitter and loss to every datagram of the room client", 3, 3, netCondition});
  // S is the second argument, so giving a wait time here means naming a region as well.
  registry.add({"net-connect", "[TOKEN] [S]", "connect to the room service (region TOKEN, else the best) and wait",
                0, 2, netConnect});
  registry.add({"net-room", "NAME [S]", "join room NAME, creating it when there is none, and wait", 1, 2, netRoom});
  registry.add({"net-objects", "", "print the room's network objects on this device: object <view id> \"<name>\" "
                                   "owner=<actor> mine=<0|1>",
                0, 0, netObjects});
  registry.add({"wait-net-objects", "NAME COUNT [S]", "wait until this device holds COUNT network objects named NAME (- for any name)",
                2, 3, waitNetObjects});
  registry.add({"net-results", "[S]",
                "wait until every player of the room has a result of the last race, then print the end table", 0, 1,
                netResults});
}

}  // namespace multiplayer
