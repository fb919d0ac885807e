// The racing-rooms program as an operator runs it: flags, the listening line, config files, SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rooms/client/RoomClient.h"
#include "tests/rooms-harness/TestTickets.h"
#include "tests/rooms-server/Recorder.h"

namespace {

std::string program;  // path of racing-rooms, from the command line

// One child process: its pid, the read end of its stdout and the file that takes its stderr. Call
// wait() once per run, as it reaps the child and closes the pipe.
struct ProgramRun {
  pid_t pid = -1;
  FILE* out = nullptr;
  std::string errPath;
  // Reads the file afresh on each call, so the text is complete only after wait() has returned.
  std::string stderrText() const {
    std::ifstream in(errPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Blocks until the child exits. A child ended by a signal gives -1, so it cannot pass for a
  // clean exit with 0.
  int wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    if (out) std::fclose(out);
    out = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// Forks and runs the program with stdout on a pipe and stderr in a file, so a test can read one
// without having to drain the other. The pid and counter in the file name keep runs apart.
ProgramRun start(const std::vector<std::string>& args) {
  static int counter = 0;
  ProgramRun run;
  run.errPath = testing::TempDir() + "rooms-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  int pipeOut[2];
  EXPECT_EQ(pipe(pipeOut), 0);
  run.pid = fork();
  if (run.pid == 0) {
    std::freopen(run.errPath.c_str(), "w", stderr);
    dup2(pipeOut[1], STDOUT_FILENO);
    close(pipeOut[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // test process, which exit would run and flush a second time.
    _exit(127);
  }
  // While the parent held this write end open, reading stdout would never reach end of file and
  // the help loop would hang.
  close(pipeOut[1]);
  run.out = fdopen(pipeOut[0], "r");
  return run;
}

// Blocks for a line and keeps its newline, so a blank line is "\n" and an empty result means end
// of file. Lines over 255 characters come back in pieces.
std::string firstLine(ProgramRun& run) {
  char line[256] = {};
  return std::fgets(line, sizeof line, run.out) ? std::string(line) : std::string();
}

TEST(RoomsProgramTest, HelpAndBadArgumentsTellTheTruthInTheExitCode) {
  ProgramRun help = start({"--help"});
  std::string text;
  for (std::string line = firstLine(help); !line.empty(); line = firstLine(help)) text += line;
  EXPECT_EQ(help.wait(), 0);
  for (const char* flag : {"--listen", "--region", "--config", "--stats-every", "--ticket-key-file"}) {
    EXPECT_NE(text.find(flag), std::string::npos) << flag;
  }

  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  std::string badConfig = testing::TempDir() + "rooms-bad-config.json";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // child opens it.
  std::ofstream(badConfig) << R"({"region": "eu", "colour": "blue"})";
  // Each case fails for one reason, which stderr must name. The last one has a valid address and
  // lacks only the ticket key.
  for (const Case& c : {Case{{"--listen", "nowhere"}, "HOST:PORT"}, Case{{"--listen", "127.0.0.1:99999"}, "0 to 65535"},
                        Case{{"--config", badConfig}, "unknown setting \"colour\""},
                        Case{{"--listen", "127.0.0.1:0"}, "no room-ticket public key"}}) {
    ProgramRun bad = start(c.args);
    EXPECT_NE(bad.wait(), 0) << c.args[1];
    EXPECT_NE(bad.stderrText().find(c.says), std::string::npos) << bad.stderrText();
  }
}

TEST(RoomsProgramTest, ListensOnAFreePortAndStopsGracefullyOnSigterm) {
  std::string config = testing::TempDir() + "rooms-config.json";
  std::ofstream(config) << R"({"region": "from-file", "app_version": "2.0"})";
  ProgramRun server = start({"--listen", "127.0.0.1:0", "--config", config, "--region", "e2e", "--stats-every", "1",
                             "--ticket-key-file",
                             rooms::test::writeTestTicketKeyFiles(testing::TempDir() + "rooms-e2e-keys").string()});
  // Waits until the server reports that it listens. Port 0 lets the system choose, so this line is
  // the only source of the real port.
  std::string line = firstLine(server);
  unsigned port = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "listening 127.0.0.1:%u", &port), 1) << line;

  rooms::ClientSettings settings;
  settings.appId = "racing";
  settings.appVersion = "2.0";  // from the config file
  settings.regions = {{"e2e", "127.0.0.1", static_cast<std::uint16_t>(port)}};  // the flag wins over the file
  settings.ticketSource = rooms::test::testTicketSource("e2e");
  rooms::RoomClient client(settings);
  rooms::test::Recorder recorder;
  client.addListener(&recorder);
  ASSERT_TRUE(client.connect());
  // The client advances only inside service(), so it is polled, for at least five seconds before
  // giving up.
  for (int i = 0; i < 5000 && !client.isConnectedAndReady(); ++i) {
    client.service();
    usleep(1000);
  }
  ASSERT_TRUE(client.isConnectedAndReady());
  client.createRoom("e2e-room", {});
  for (int i = 0; i < 5000 && !client.inRoom(); ++i) {
    client.service();
    usleep(1000);
  }
  ASSERT_TRUE(client.inRoom());

  // Sent while the client sits in a room, so the stop has to tell a connected peer why it is
  // dropped before the process exits.
  kill(server.pid, SIGTERM);
  for (int i = 0; i < 5000 && recorder.disconnects.empty(); ++i) {
    client.service();
    usleep(1000);
  }
  ASSERT_EQ(recorder.disconnects.size(), 1u);
  EXPECT_EQ(recorder.disconnects[0].reason, rooms::DisconnectReason::ServerShutdown);
  EXPECT_EQ(recorder.disconnects[0].message, "the server is shutting down");
  EXPECT_EQ(server.wait(), 0);
  std::string log = server.stderrText();
  EXPECT_NE(log.find("INFO stopping: the server is shutting down"), std::string::npos) << log;
  EXPECT_NE(log.find("stats peers="), std::string::npos) << log;
  EXPECT_NE(log.find("created room \"e2e-room\""), std::string::npos) << log;
}

}  // namespace

int main(int argc, char** argv) {
  // Takes GoogleTest's own flags out of argv, which leaves the program path as argv[1].
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: rooms-e2e-tests PATH-TO-racing-rooms\n");
    return 2;
  }
  program = argv[1];
  return RUN_ALL_TESTS();
}
