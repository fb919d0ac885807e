#pragma once

#include "servers/backend/HttpTypes.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace racing::server {

struct ParseLimits {
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxBodyBytes = 16 * 1024;
};

// One HTTP/1.x request read from the front of a buffer.
struct ParsedRequest {
    enum class State { NeedMore, Complete, Refused };
    State state = State::NeedMore;
    HttpRequest request;       // when Complete (address left empty for the caller)
    std::size_t consumed = 0;  // bytes of the buffer it took, when Complete
    bool keepAlive = true;
    bool expectsContinue = false;  // headers are in, the body is not, and the client waits for 100
    int refusal = 0;               // HTTP status when Refused: 400, 413 or 431
};

// Reads the requests of one connection from its bytes as they arrive. Each byte of a head is looked
// at once, so a peer that trickles its head costs no rescans, and a request line that cannot become
// valid, a bare line feed or a carriage return without one is refused as soon as it arrives.
// Only Content-Length bodies are taken (no chunked uploads); header names ignore case.
class RequestReader {
public:
    explicit RequestReader(ParseLimits limits) : limits_(limits) {}

    // Adds received bytes; returns where the request at the front stands.
    const ParsedRequest& append(std::string_view bytes);
    // Takes the complete request at the front; the bytes after it start the next one.
    ParsedRequest take();
    const ParsedRequest& current() const { return current_; }
    // No byte of the request at the front has arrived yet.
    bool empty() const { return buffer_.empty(); }
    // The head of the request at the front is in (only its body may still be missing).
    bool headComplete() const { return headRead_; }

private:
    void advance();
    bool scanHead();  // true once the head is complete or refused
    bool acceptsRequestLineByte(unsigned char c);
    void readHead();
    void refuse(int status);

    ParseLimits limits_;
    std::string buffer_;
    ParsedRequest current_;
    std::size_t scanned_ = 0;    // head bytes checked so far
    bool lineDone_ = false;      // the request line ended with CR LF
    int linePart_ = 0;           // 0 method, 1 target, 2 version
    std::size_t partLength_ = 0;
    std::size_t headEnd_ = 0;    // where the blank line starts, once found
    bool headRead_ = false;
    std::size_t total_ = 0;      // the whole request's length, once its head is read
    bool formBody_ = false;
};

// The request at the front of a whole buffer, as a reader given it at once would see it.
ParsedRequest parseRequest(std::string_view buffer, const ParseLimits& limits);

// "a=1&b=x%20y+z" into its fields, percent and plus decoded; a malformed escape is kept as it is.
std::multimap<std::string, std::string> decodeForm(std::string_view text);

}  // namespace racing::server
