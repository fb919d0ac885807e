/*
 * Runs WebRequests against a real local server and checks form posts, image downloads, the size
 * limit and certificate checks. Each request follows the same path: it is started,
 * waitUntilAnswered() blocks until the answers are in, and poll() then completes the results on
 * the test's own thread. A routine waiting on an answer goes on in an engine step after that poll.
 * The log capture shows what was reported and that passwords and query strings stay out of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <httplib.h>
#include <stb_image_write.h>

#include "LocalServer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/web/WebRequests.h"

namespace {

using engine::web::WebImage;
using engine::web::WebRequests;
using engine::web::WebResponse;
using namespace std::chrono_literals;

// A 3 x 2 PNG: red top row, blue bottom row.
std::string picture() {
  // Three RGBA pixels per row, top row first, so a row is 12 bytes long.
  const unsigned char rgba[] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  std::string png;
  // The encoder passes its output to this callback, which appends each piece to the string given
  // as context. The lambda captures nothing because the library takes a plain function pointer.
  stbi_write_png_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<std::size_t>(size)); },
                         &png, 3, 2, 4, rgba, 3 * 4);
  return png;
}

struct Web : ::testing::Test {
  engine::Engine engine;
  webtest::LocalServer server;
  // Filled by the login route on the server's thread; the test reads them once the answer has
  // arrived.
  std::string receivedName, receivedPassword;

  void SetUp() override {
    auto& routes = server.routes();
    routes.Post("/login.php", [this](const httplib::Request& req, httplib::Response& res) {
      receivedName = req.get_param_value("username");
      receivedPassword = req.get_param_value("password");
      // The password has a space, "&" and "=", characters that would split or change the form body
      // if the client sent them unencoded.
      res.set_content(receivedPassword == "p&ss w=rd" ? "0 welcome" : "1 no", "text/plain");
    });
    routes.Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) { res.set_content(picture(), "image/png"); });
    routes.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
    server.start();
  }

  // Completes the requests started so far: without the poll() the results would stay pending even
  // though the answers are in.
  void answerAll(WebRequests& web) {
    ASSERT_TRUE(web.waitUntilAnswered(10s));
    web.poll();
  }
};

// The form log-in: posts the two fields and logs by the first character of the answer.
struct FormLogin : engine::Behaviour {
  FormLogin(WebRequests& requests, std::string address, std::string password)
      : web(&requests), url(std::move(address)), pass(std::move(password)) {}
  WebRequests* web;
  std::string url, pass;
  void start() override { startRoutine(send()); }
  engine::Routine send() {
    engine::web::FormFields fields;
    fields.emplace_back("username", "jake@example.org");
    fields.emplace_back("password", pass);
    // The routine is suspended here until the answer is delivered, and the line below runs only
    // then.
    const WebResponse answer = co_await web->postForm(url, std::move(fields));
    // The empty check comes first because front() on an empty string is undefined; an empty body
    // counts as a failed log-in.
    engine().log().info(!answer.body.empty() && answer.body.front() == '0' ? "User Login Success." : "User Login Failed.");
  }
};

TEST_F(Web, AFormPostReachesTheServerAndItsAnswerResumesTheRoutineOnTheFrameLoop) {
  struct Case {
    const char* password;
    const char* line;
  };
  for (const Case& c : {Case{"p&ss w=rd", "User Login Success."}, Case{"wrong", "User Login Failed."}}) {
    SCOPED_TRACE(c.password);
    WebRequests web(engine.log());
    engine.createObject("DataLogin").addComponent<FormLogin>(web, server.origin() + "/login.php", c.password);
    // This step starts the behaviour, which sends the post; before it there is no request to wait
    // for.
    engine.step(0.02f);
    ASSERT_TRUE(web.waitUntilAnswered(10s));
    // The answer is already in, but a frame without a poll() must not resume the routine, so the
    // request still counts as pending.
    engine.step(0.02f);
    EXPECT_FALSE(engine.log().capture().contains(c.line)) << "answers wait for poll()";
    EXPECT_EQ(web.pending(), 1u);
    web.poll();
    engine.step(0.02f);
    EXPECT_TRUE(engine.log().capture().contains(c.line));
    EXPECT_EQ(web.pending(), 0u);
    EXPECT_EQ(receivedName, "jake@example.org");
    EXPECT_EQ(receivedPassword, c.password) << "form values survive encoding";
    EXPECT_FALSE(engine.log().capture().contains(c.password)) << "form values are never logged";
  }
}

TEST_F(Web, ImagesAreDecodedAndEveryFailureCompletesWithItsReason) {
  struct Case {
    std::string url;
    int status;
    bool picture;
    const char* logged;  // nullptr: nothing logged
  };
  // Status 0 stands for no HTTP answer at all: a refused address or a failed connection. The
  // "/text" row arrives with status 200, so its response is ok even though it gives no texture.
  const Case cases[] = {
      {server.origin() + "/avatar.png", 200, true, nullptr},
      {server.origin() + "/text", 200, false, "not an image"},
      {server.origin() + "/gone?token=secret", 404, false, "answered status 404"},
      {"not an address?token=secret", 0, false, "web request refused"},
      {"http://127.0.0.1:1/closed", 0, false, "failed:"},
  };
  WebRequests web(engine.log());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Emptied for each case, because a row with no expected message requires the capture to have
    // no entries at all.
    engine.log().capture().clear();
    engine::AsyncResult<WebImage> fetched = web.getImage(c.url);
    answerAll(web);
    // A fatal assertion inside answerAll() ends only that helper, so completion is checked here
    // before value() is read.
    ASSERT_TRUE(fetched.isDone());
    const WebImage& image = fetched.value();
    EXPECT_EQ(image.response.status, c.status);
    EXPECT_EQ(image.texture != nullptr, c.picture);
    EXPECT_EQ(image.response.ok(), c.status == 200);
    const auto& capture = engine.log().capture();
    EXPECT_EQ(c.logged != nullptr ? capture.contains(engine::LogLevel::Warning, c.logged) : capture.entries().empty(), true);
    EXPECT_FALSE(engine.log().capture().contains("secret")) << "queries stay out of the log";
  }
  const engine::TexturePtr avatar = [&] {
    auto again = web.getImage(server.origin() + "/avatar.png");
    answerAll(web);
    return again.value().texture;
  }();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->width(), 3);
  EXPECT_EQ(avatar->height(), 2);
  EXPECT_EQ(avatar->pixels()[0], 255) << "top-left is red";
  // Row 1 starts at byte 3 * 4 = 12, and the blue channel is 2 bytes further, at 14.
  EXPECT_EQ(avatar->pixels()[3 * 4 + 2], 255) << "the second row is blue";
}

TEST_F(Web, AnAnswerOverTheSizeLimitFails) {
  engine::web::WebSettings settings;
  // The limit lies between the two bodies: "hello" has 5 bytes and "/big" sends 5000.
  settings.maxResponseBytes = 1000;
  WebRequests web(engine.log(), settings);
  auto small = web.get(server.origin() + "/text");
  auto big = web.get(server.origin() + "/big");
  answerAll(web);
  EXPECT_EQ(small.value().body, "hello");
  EXPECT_FALSE(big.value().ok());
  EXPECT_NE(big.value().error.find("longer than 1000 bytes"), std::string::npos);
}

TEST(WebHttps, TheServerCertificateIsCheckedAgainstTheConfiguredAuthority) {
  engine::Engine engine;
  webtest::LocalServer server(true);
  server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  server.start();

  engine::web::WebSettings trusting;
  // The server's certificate is its own authority, so naming it as the CA file is enough for the
  // client to accept it.
  trusting.caFile = server.certificate();
  WebRequests trusted(engine.log(), trusting);
  // Default settings know nothing of the test certificate, so the same address must fail for this
  // client.
  WebRequests stranger(engine.log());
  auto good = trusted.get(server.origin() + "/hello");
  auto refused = stranger.get(server.origin() + "/hello");
  ASSERT_TRUE(trusted.waitUntilAnswered(10s));
  ASSERT_TRUE(stranger.waitUntilAnswered(10s));
  trusted.poll();
  stranger.poll();
  EXPECT_TRUE(good.value().ok());
  EXPECT_EQ(good.value().body, "hi");
  EXPECT_FALSE(refused.value().ok()) << "an unknown authority is refused by default";
  // The connection is given up before any HTTP exchange, so there is an error text but no status.
  EXPECT_EQ(refused.value().status, 0);
  EXPECT_FALSE(refused.value().error.empty());
}

}  // namespace
