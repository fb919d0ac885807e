/*
 * Feeds short command scripts to a console session over a real engine and checks the exit status,
 * the output and how many frames ran. The fixture starts in Splash, whose loader asks for
 * LoginScreen one game second later, so waits have a scene change to meet or miss. The session
 * gets the fixture's frame callback, which counts the frame, logs its number and may ask the game
 * to quit before it steps the engine. Counter, log and streams outlive a run, so tests with
 * several scripts reset what they compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Engine;

// Loads the sign-in scene one game second after it starts.
struct DelayedLoader : engine::Behaviour {
  void start() override {
    invoke("load", [this] { engine().scenes().loadScene(1); }, 1.0f);
  }
};

// Notes, every frame, the input that the console wrote.
struct InputNotes : engine::Behaviour {
  std::vector<std::string> frames;
  void update() override {
    const engine::Input& input = engine().input();
    std::string seen;
    if (input.getKeyDown("space")) seen += "space-down ";
    if (input.getKeyUp("space")) seen += "space-up ";
    if (input.getKey("w")) seen += "w ";
    if (input.getJoystickButtonDown(3)) seen += "pad3 ";
    if (input.getMouseButtonDown(1) && input.getMouseButtonUp(1)) seen += "mouse1 ";
    if (input.getAxis("Horizontal") != 0.0f) seen += "h=" + std::to_string(input.getAxis("Horizontal")) + " ";
    if (input.acceleration().y != 0.0f) seen += "tilt-y=" + std::to_string(input.acceleration().y) + " ";
    frames.push_back(seen);
  }
};

class SessionTest : public ::testing::Test {
 protected:
  // The step here goes straight to the engine, not through stepFrame, so Splash is active while
  // the frame counter is still 0.
  SessionTest() {
    engine.scenes().registerScene(0, "Splash", [](engine::Scene& scene) {
      scene.createObject("Title").addComponent<DelayedLoader>();
    });
    engine.scenes().registerScene(1, "LoginScreen", [](engine::Scene& scene) { scene.createObject("Form"); });
    engine.scenes().loadScene(0);
    engine.step(1.0f / 60);
    console::addCoreCommands(registry);
  }

  // Each call makes a new session, so script line numbers start again at 1, while the game goes on
  // from where the last run left it.
  int run(const std::string& script) {
    console::Session session(engine, registry, [this] { stepFrame(); }, out, err);
    std::istringstream in(script);
    return session.run(in);
  }

  // The log line comes before the step, so the first frame logs as "frame 1". A test that sets the
  // counter to 0 makes these numbers start again.
  void stepFrame() {
    ++frames;
    engine.log().info("frame " + std::to_string(frames));
    if (frames == quitAtFrame) engine.application().quit();
    engine.step(1.0f / 60);
  }

  Engine engine;
  console::CommandRegistry registry;
  std::ostringstream out;
  std::ostringstream err;
  int frames = 0;
  int quitAtFrame = -1;
};

// 3 frames, then 0.5 * 60 = 30, then none make 33. With the time scale at 0, seconds counted in
// scaled time would not pass at all.
TEST_F(SessionTest, SecondsAreSixtyFramesWhateverTheTimeScale) {
  engine.time().setTimeScale(0.0f);
  EXPECT_EQ(run("frames 3\nseconds 0.5\n# a comment\n\nseconds 0\n"), 0);
  EXPECT_EQ(frames, 33);
}

TEST_F(SessionTest, WaitsForASceneUpToItsTimeOut) {
  // Half a second is 30 frames, too short for the loader's one second, so the wait fails with
  // status 1. More than 30 may run, because a wait also lasts its real time.
  EXPECT_EQ(run("scene\nwait-scene LoginScreen 0.5\n"), 1);
  EXPECT_EQ(out.str(), "scene Splash 0\n");
  EXPECT_NE(err.str().find("line 2: wait-scene LoginScreen: not reached within 0.5 s (active: Splash 0)"),
            std::string::npos)
      << err.str();
  EXPECT_GE(frames, 30);

  out.str("");
  frames = 0;
  EXPECT_EQ(run("wait-scene 1 2\nscene\nprint Form\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "scene LoginScreen 1\nForm: object active=1\n");
  EXPECT_LT(frames, 60 + 2);
}

// A condition that depends on real time (a server's answer) is still seen when the frames of the
// wait run out long before the real time does.
TEST_F(SessionTest, AWaitGivesUpOnlyWhenItsRealTimeHasPassedToo) {
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
  console::Session session(engine, registry, [this] { stepFrame(); }, out, err);
  EXPECT_TRUE(session.waitUntil([&] { return elapsed() >= std::chrono::milliseconds(150); }, 0.3));

  const auto second = std::chrono::steady_clock::now();
  frames = 0;
  EXPECT_FALSE(session.waitUntil([] { return false; }, 0.2));
  EXPECT_GE(std::chrono::steady_clock::now() - second, std::chrono::milliseconds(200));
  EXPECT_GE(frames, 12);
}

TEST_F(SessionTest, LoadTakesEffectBeforeTheNextCommand) {
  EXPECT_EQ(run("load 1\nscene\nload Splash\nscene\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "scene LoginScreen 1\nscene Splash 0\n");
  EXPECT_EQ(frames, 2);
}

// Status 2 marks a command that could not be carried out as written, status 1 an expectation or a
// wait that was not met.
TEST_F(SessionTest, ErrorsNameTheLineAndSetTheExitStatus) {
  const struct {
    const char* script;
    int status;
    const char* message;
  } cases[] = {
      {"frames 1\nfly away\nframes 5\n", 2, "line 2: unknown command 'fly'"},
      {"print Nowhere/Thing\n", 2, "line 1: no scene object at path 'Nowhere/Thing'"},
      {"frames\n", 2, "line 1: usage: frames N"},
      {"frames -1\n", 2, "line 1: the frame count must be a whole number"},
      {"axis Horizontal fast\n", 2, "line 1: the axis value must be a number, not 'fast'"},
      {"load Atlantis\n", 2, "line 1: no scene 'Atlantis' in the scene catalogue"},
      {"wait-scene 42\n", 2, "line 1: no scene '42' in the scene catalogue"},
      {"expect Title \"unclosed\n", 2, "line 1: unterminated quote"},
      {"expect Title \"object active=0\"\n", 1,
       R"(line 1: expect Title: expected "object active=0", got "object active=1")"},
      {"wait-text Title anything 0.1\n", 1, R"(wait-text Title "anything": not seen within 0.1 s (last seen "object active=1"))"},
      {"wait-text Gone anything 0.1\n", 1, "(no scene object at that path)"},
      {"wait-log \"no such line\" 0.1\n", 1, R"(line 1: wait-log "no such line": no such log line within 0.1 s)"},
  };
  for (const auto& c : cases) {
    err.str("");
    frames = 0;
    // One engine serves all cases, so their frames add up. The Title cases need Splash to be
    // active still, before the loader's 60 frames are over.
    EXPECT_EQ(run(c.script), c.status) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
  }
  // The last case's wait-log: 0.1 s of frames, then frames at real-time pace until 0.1 s of real time
  // passed; nothing after the failing line.
  EXPECT_GE(frames, 6);
  // 6 frames for the 0.1 s and about as many at real-time pace stay below 18; a wait that spun
  // without pacing would run past it.
  EXPECT_LT(frames, 6 * 3);
}

TEST_F(SessionTest, PrintsPreferencesWithTheirTypes) {
  engine::PreferenceStore& store = engine.preferences();
  store.setInt("Score", 40);
  store.setFloat("Volume", 0.25f);
  store.setString("SelectedToggle", "Automatic");
  store.setString("Quoted", R"(say "hi")");
  store.setString("Singleplayer", " ");
  // A key that is not set prints as missing and still leaves status 0. The quotes around strings
  // make the single space visible.
  EXPECT_EQ(run("pref Score\npref Volume\npref SelectedToggle\npref Quoted\npref Singleplayer\npref nn\n"), 0);
  EXPECT_EQ(out.str(),
            "pref Score int 40\n"
            "pref Volume float 0.25\n"
            "pref SelectedToggle string \"Automatic\"\n"
            "pref Quoted string \"say \\\"hi\\\"\"\n"
            "pref Singleplayer string \" \"\n"
            "pref nn missing\n");
}

TEST_F(SessionTest, LogPrintsNewLinesAndWaitLogMatchesInOrder) {
  EXPECT_EQ(run("frames 2\nlog\nframes 1\nlog\nlog\n"), 0);
  EXPECT_EQ(out.str(), "log info frame 1\nlog info frame 2\nlog info frame 3\n");

  frames = 0;
  // "frame 3" came before "frame 5", which the second wait matched.
  EXPECT_EQ(run("frames 2\nwait-log \"frame 1\" 0\nwait-log \"frame 5\"\nwait-log \"frame 3\" 0.1\n"), 1);
  // 5 frames reach "frame 5", then 0.1 s adds at least 6 more before the last wait gives up.
  EXPECT_GE(frames, 5 + 6);
  EXPECT_NE(err.str().find("line 4:"), std::string::npos) << err.str();
}

TEST_F(SessionTest, InputCommandsAreSeenByTheNextFrame) {
  InputNotes& notes = engine.createObject("Notes").addComponent<InputNotes>();
  const char* script =
      "key space\nframes 1\n"
      "hold w\nframes 2\nrelease w\nframes 1\n"
      "pad 3\nmouse 1\naxis Horizontal -1\ntilt 0 -0.5 1\nframes 1\n";
  EXPECT_EQ(run(script), 0) << err.str();
  // The tap of space is down and up within one frame and gone in the next; w lasts over both held
  // frames, and the frame after its release notes nothing.
  EXPECT_EQ(notes.frames, (std::vector<std::string>{"space-down space-up ", "w ", "w ", "",
                                                    "pad3 mouse1 h=-1.000000 tilt-y=-0.500000 "}));
}

TEST_F(SessionTest, QuitEndsTheScriptAndTheGame) {
  EXPECT_EQ(run("frames 1\nquit\nbogus\n"), 0);
  EXPECT_TRUE(engine.application().quitRequested());
  EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST_F(SessionTest, AGameThatQuitsEndsTheScript) {
  quitAtFrame = 3;
  // The game stops in frame 3 of 10 and the status stays 0. Unlike the quit command, this leaves a
  // note on err.
  EXPECT_EQ(run("frames 10\nbogus\n"), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_NE(err.str().find("line 1: the game quit"), std::string::npos) << err.str();
}

}  // namespace
