/*
 * Feeds byte strings straight to parseRequest, without a socket, and checks the three states it
 * can report. A complete request comes with its decoded fields and the number of bytes it used, so
 * the caller can go on with what follows. An unfinished one asks for more bytes, and a refused one
 * carries the HTTP status to answer with. Default limits are used except where small ones keep the
 * oversized cases short.
 */
#include "servers/backend/RequestParser.h"

#include <gtest/gtest.h>

namespace racing::server {
namespace {

using State = ParsedRequest::State;

TEST(RequestParser, ReadsOneRequestAndLeavesThePipelinedRest) {
    const std::string first =
        "POST /client/get-leaderboard HTTP/1.1\r\nHost: x\r\nauthorization: Bearer abc\r\n"
        "Content-Length: 4\r\n\r\n{\"a\"";
    const std::string second = "GET /health HTTP/1.1\r\n\r\n";
    const ParsedRequest parsed = parseRequest(first + second, {});
    ASSERT_EQ(parsed.state, State::Complete);
    // The body is the four bytes {"a" and parsing stops right after them; the next request starts
    // at this offset.
    EXPECT_EQ(parsed.consumed, first.size());
    EXPECT_EQ(parsed.request.method, "POST");
    EXPECT_EQ(parsed.request.path, "/client/get-leaderboard");
    // The header name is in lower case in the input and must still be recognised; the ticket comes
    // without its "Bearer " prefix.
    EXPECT_EQ(parsed.request.ticket, "abc");
    EXPECT_EQ(parsed.request.body, "{\"a\"");
    EXPECT_TRUE(parsed.keepAlive);
    EXPECT_EQ(parseRequest(second, {}).request.path, "/health");
}

TEST(RequestParser, DecodesQueryAndFormFields) {
    // Covers an escape (%40 is @), a plus sign for a space, an escape cut short, which stays as
    // the text "%2", and a name without "=", which gets an empty value.
    const std::string form = "username=a%40b.com&password=p+w%2&x";
    const ParsedRequest parsed = parseRequest(
        "POST /login.php?from=%2Fhome HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded; charset=utf-8\r\n"
        "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form, {});
    // The charset after the content type must not keep the body from being read as a form. Query
    // and form fields land in the same params.
    ASSERT_EQ(parsed.state, State::Complete);
    EXPECT_FALSE(parsed.keepAlive);  // HTTP/1.0 without keep-alive
    EXPECT_EQ(parsed.request.params.find("from")->second, "/home");
    EXPECT_EQ(parsed.request.params.find("username")->second, "a@b.com");
    EXPECT_EQ(parsed.request.params.find("password")->second, "p w%2");
    EXPECT_EQ(parsed.request.params.find("x")->second, "");
}

TEST(RequestParser, WaitsForMissingBytesAndAsksForTheBodyWhenExpected) {
    const std::string head = "POST /a HTTP/1.1\r\nContent-Length: 10\r\nExpect: 100-continue\r\n\r\n";
    // The input ends in the middle of a header name, which is unfinished rather than malformed.
    EXPECT_EQ(parseRequest("POST /a HTTP/1.1\r\nContent-Le", {}).state, State::NeedMore);
    // Five of the ten announced bytes are there, so the parser wants more and also reports that
    // the client is waiting for a go-ahead before sending its body.
    const ParsedRequest waiting = parseRequest(head + "12345", {});
    EXPECT_EQ(waiting.state, State::NeedMore);
    EXPECT_TRUE(waiting.expectsContinue);
    EXPECT_EQ(parseRequest(head + "1234567890", {}).state, State::Complete);
}

TEST(RequestParser, RefusesMalformedAndOversizedRequests) {
    ParseLimits limits;
    limits.maxBodyBytes = 100;
    limits.maxHeaderBytes = 200;
    // The number is the expected refusal. A length of 101 is one above the limit of 100 and gives
    // 413, whereas a length too big for a 64-bit integer counts as malformed and gives 400. The
    // last case has no blank line yet: headers past 200 bytes are refused at once instead of
    // waiting for more.
    const std::vector<std::pair<std::string, int>> cases = {
        {"GARBAGE\r\n\r\n", 400},
        {"GET /a HTTP/2.0\r\n\r\n", 400},
        {"GET a HTTP/1.1\r\n\r\n", 400},
        {"GET /a b HTTP/1.1\r\n\r\n", 400},
        {"G(T /a HTTP/1.1\r\n\r\n", 400},
        {"GET /a HTTP/1.1\r\nNoColon\r\n\r\n", 400},
        {"GET /a HTTP/1.1\r\nX: 1\r\n folded\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 101\r\n\r\n", 413},
        {"POST /a HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
        {"GET /a HTTP/1.1\r\nX: " + std::string(300, 'x') + "\r\n\r\n", 431},
        {"GET /a HTTP/1.1\r\nX: " + std::string(300, 'x'), 431},
    };
    for (const auto& [text, status] : cases) {
        const ParsedRequest parsed = parseRequest(text, limits);
        EXPECT_EQ(parsed.state, State::Refused) << text;
        EXPECT_EQ(parsed.refusal, status) << text;
        // HTTP/1.1 keeps connections open by default, but after a refusal the start of the next
        // request is unknown, so the connection must not be reused.
        EXPECT_FALSE(parsed.keepAlive);
    }
}

}  // namespace
}  // namespace racing::server
