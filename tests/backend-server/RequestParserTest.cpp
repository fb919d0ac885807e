/*
 * Checks how bytes from a connection become requests, without any socket or server. parseRequest
 * judges one whole buffer and answers Complete, NeedMore or Refused, with the bytes used or the
 * HTTP status of the refusal. RequestReader does the same for bytes that arrive in pieces: append
 * adds them, current shows the state, and take removes a finished request so that the next one can
 * be read. The later tests feed it single bytes and expect the results that the whole text should
 * give.
 */
#include "servers/backend/RequestParser.h"

#include <gtest/gtest.h>

namespace racing::server {
namespace {

using State = ParsedRequest::State;

TEST(RequestParser, ReadsOneRequestAndLeavesThePipelinedRest) {
    // The body is exactly the four bytes announced and is not complete JSON, so it also shows that
    // the parser leaves the content unjudged. The lower-case header name must still be recognised.
    const std::string first =
        "POST /client/get-leaderboard HTTP/1.1\r\nHost: x\r\nauthorization: Bearer abc\r\n"
        "Content-Length: 4\r\n\r\n{\"a\"";
    const std::string second = "GET /health HTTP/1.1\r\n\r\n";
    const ParsedRequest parsed = parseRequest(first + second, {});
    ASSERT_EQ(parsed.state, State::Complete);
    // The caller finds the next request by this count, so it must end exactly where the body does.
    EXPECT_EQ(parsed.consumed, first.size());
    EXPECT_EQ(parsed.request.method, "POST");
    EXPECT_EQ(parsed.request.path, "/client/get-leaderboard");
    EXPECT_EQ(parsed.request.ticket, "abc");
    EXPECT_EQ(parsed.request.body, "{\"a\"");
    EXPECT_TRUE(parsed.keepAlive);
    EXPECT_EQ(parseRequest(second, {}).request.path, "/health");
}

TEST(RequestParser, DecodesQueryAndFormFields) {
    // Covers the decoding rules in one line: %40 becomes "@", "+" becomes a space, the cut-off
    // escape "%2" stays as it is, and "x" without "=" gets an empty value.
    const std::string form = "username=a%40b.com&password=p+w%2&x";
    const ParsedRequest parsed = parseRequest(
        "POST /login.php?from=%2Fhome HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded; charset=utf-8\r\n"
        "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form, {});
    ASSERT_EQ(parsed.state, State::Complete);
    EXPECT_FALSE(parsed.keepAlive);  // HTTP/1.0 without keep-alive
    EXPECT_EQ(parsed.request.params.find("from")->second, "/home");
    EXPECT_EQ(parsed.request.params.find("username")->second, "a@b.com");
    EXPECT_EQ(parsed.request.params.find("password")->second, "p w%2");
    EXPECT_EQ(parsed.request.params.find("x")->second, "");
}

TEST(RequestParser, WaitsForMissingBytesAndAsksForTheBodyWhenExpected) {
    const std::string head = "POST /a HTTP/1.1\r\nContent-Length: 10\r\nExpect: 100-continue\r\n\r\n";
    // Cut in the middle of a header name: unfinished, but not wrong.
    EXPECT_EQ(parseRequest("POST /a HTTP/1.1\r\nContent-Le", {}).state, State::NeedMore);
    const ParsedRequest waiting = parseRequest(head + "12345", {});
    EXPECT_EQ(waiting.state, State::NeedMore);
    // Set while the body is still incomplete, since a client that sent this header may hold the
    // body back until it is told to go on.
    EXPECT_TRUE(waiting.expectsContinue);
    EXPECT_EQ(parseRequest(head + "1234567890", {}).state, State::Complete);
}

TEST(RequestParser, RefusesMalformedAndOversizedRequests) {
    ParseLimits limits;
    limits.maxBodyBytes = 100;
    limits.maxHeaderBytes = 200;
    // A length of 101 is refused before any body byte has come. The 23-digit length counts as
    // malformed (400), not as too large (413). The oversized header gives 431 with or without its
    // blank line, so a sender cannot avoid the limit by never ending the head.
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
        {"GET /a HTTP/1.1\nHost: x\n\n", 400},
        {"GET /a HTTP/1.1\r\nHost: x\n\n", 400},
        {"GET /a HTTP/1.1\r\nHost: x\rY\r\n\r\n", 400},
    };
    for (const auto& [text, status] : cases) {
        const ParsedRequest parsed = parseRequest(text, limits);
        EXPECT_EQ(parsed.state, State::Refused) << text;
        EXPECT_EQ(parsed.refusal, status) << text;
        // After a refusal there is no reliable place where a next request would begin, so the
        // connection must not be reused.
        EXPECT_FALSE(parsed.keepAlive);
    }
}

// A peer must not be able to hold a connection with a head that can never be valid: each of these is
// refused with the bytes shown, before any line end or blank line.
TEST(RequestParser, RefusesABadRequestLineAsSoonAsItsBytesArrive) {
    for (const std::string prefix : {"GARBAGE\r", "G(T", "GET a", "GET /a HTTP/2", "GET /a HTTP/1.1 x", "GET /a\n",
                                     "GET /a HTTP/1.1\n", " GET", "GET  /a", "\r\n", "\n"}) {
        const ParsedRequest parsed = parseRequest(prefix, {});
        EXPECT_EQ(parsed.state, State::Refused) << prefix;
        EXPECT_EQ(parsed.refusal, 400) << prefix;
    }
    // The counterpart: each of these can still grow into a valid request, so an early refusal
    // would be wrong. "GET /a HTTP/1.0\r", for example, lacks only its "\n".
    for (const std::string prefix : {"G", "GET", "GET /", "GET /a?b=c HTTP/1.", "GET /a HTTP/1.0\r", "POST /a HTTP/1.1\r\nX"}) {
        EXPECT_EQ(parseRequest(prefix, {}).state, State::NeedMore) << prefix;
    }
}

// Bytes may come one at a time or all at once: the reader sees the same requests either way.
TEST(RequestParser, AReaderFedByteByByteReadsWhatTheWholeBufferGives) {
    const std::string body = "username=a&password=b";
    // Two full requests followed by the start of a third, which must stay in the reader.
    const std::string stream = "POST /login.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body +
                               "GET /health HTTP/1.1\r\nConnection: close\r\n\r\nGET /x";
    RequestReader reader({});
    std::vector<ParsedRequest> read;
    for (const char c : stream) {
        while (reader.append(std::string_view(&c, 1)).state == State::Complete) {
            read.push_back(reader.take());
            // One byte can finish at most one request. Without this break the loop condition would
            // append the same byte a second time.
            if (reader.current().state != State::Complete) {
                break;
            }
        }
    }
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].request.params.find("username")->second, "a");
    EXPECT_EQ(read[0].request.body, body);
    EXPECT_EQ(read[1].request.path, "/health");
    EXPECT_FALSE(read[1].keepAlive);
    EXPECT_EQ(reader.current().state, State::NeedMore);
    // The unfinished "GET /x" is still held, so taking the earlier requests removed no more than
    // their own bytes.
    EXPECT_FALSE(reader.empty());
}

// The head limit and the request-line checks give the same answer however the bytes are split: whole,
// or one byte at a time as a trickling peer sends them.
TEST(RequestParser, AHeadIsJudgedTheSameWhateverPiecesItArrivesIn) {
    // The first number is the limit for the head, in bytes.
    const ParseLimits limits{64, 16};
    const auto headOfLength = [](std::size_t length) {  // length without the blank line
        std::string head = "GET / HTTP/1.1\r\nX: ";
        // Fills up with 'a': the fixed part is 19 bytes, so a length of 64 adds 45. A length below
        // 19 would wrap around in the unsigned subtraction.
        head.append(length - head.size(), 'a');
        return head + "\r\n\r\n";
    };
    struct Case {
        const char* what;
        std::string bytes;
        State state;
        int refusal;
    };
    // The last two rows fix which error wins. With 80 letters before the bad byte the 64-byte
    // limit is passed first, giving 431; with the bad byte at offset 6 the request line is refused
    // first, giving 400.
    const std::vector<Case> cases = {
        {"a head at the limit", headOfLength(64), State::Complete, 0},
        {"one byte over", headOfLength(65), State::Refused, 431},
        {"a bad byte in the request line past the limit", "GET /" + std::string(80, 'a') + "\x01 HTTP/1.1\r\n\r\n",
         State::Refused, 431},
        {"a bad byte in the request line within it", "GET /a\x01" + std::string(80, 'a') + " HTTP/1.1\r\n\r\n",
         State::Refused, 400},
    };
    for (const Case& c : cases) {
        const ParsedRequest whole = parseRequest(c.bytes, limits);
        RequestReader reader(limits);
        for (char byte : c.bytes) {
            // Bytes keep coming after a refusal, and the first verdict must stand: the late bad
            // byte may not turn a 431 into a 400.
            reader.append(std::string_view(&byte, 1));
        }
        for (const ParsedRequest* seen : {&whole, &reader.current()}) {
            EXPECT_EQ(seen->state, c.state) << c.what;
            EXPECT_EQ(seen->refusal, c.refusal) << c.what;
        }
    }
}

}  // namespace
}  // namespace racing::server
