/*
 * Reads HTTP/1.x requests from a connection's bytes, however these are split. append() adds to
 * buffer_ and advance() goes as far as the bytes allow: scanHead() finds the end of the head,
 * readHead() parses it and works out the total size, and the body is cut out once that many bytes
 * are there. take() hands over the finished request and starts on what is left. The scan positions
 * are indexes into buffer_, so both must be reset together.
 */
#include "servers/backend/RequestParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace racing::server {
namespace {

// Takes an unsigned char because isalnum() is undefined for negative values, which a plain char
// may hold.
bool isTokenChar(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A broken escape is kept as it stands rather than refused: "a+b%21" gives "a b!", while "50%"
// stays "50%".
std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

constexpr std::string_view kVersion = "HTTP/1.";
// "HTTP/1." then the minor digit, then the carriage return.
constexpr std::size_t kVersionWithCr = kVersion.size() + 2;

}  // namespace

// Splits before decoding, so an escaped "&" or "=" stays inside its field. "a=1&&b" gives a with
// "1" and b with an empty value; the empty pair is skipped, and repeated names are all kept.
std::multimap<std::string, std::string> decodeForm(std::string_view text) {
    std::multimap<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            fields.emplace(percentDecoded(pair.substr(0, equals)),
                           equals == std::string_view::npos ? std::string() : percentDecoded(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

// Starts from a fresh result, so nothing parsed so far leaks into the refusal. The state also
// stops append() and advance() from doing more work.
void RequestReader::refuse(int status) {
    current_ = ParsedRequest{};
    current_.state = ParsedRequest::State::Refused;
    current_.refusal = status;
    current_.keepAlive = false;
}

// METHOD SP TARGET SP HTTP/1.x, checked byte by byte so that garbage is refused before its line ends.
bool RequestReader::acceptsRequestLineByte(unsigned char c) {
    // linePart_ is 0 in the method, 1 in the target and 2 in the version, and partLength_ counts
    // the bytes of that part. A space moves on only after at least one byte, so an empty method or
    // target is refused.
    switch (linePart_) {
        case 0:
            if (c == ' ' && partLength_ > 0) {
                linePart_ = 1;
                partLength_ = 0;
                return true;
            }
            ++partLength_;
            return isTokenChar(c);
        case 1:
            if (c == ' ' && partLength_ > 0) {
                linePart_ = 2;
                partLength_ = 0;
                return true;
            }
            ++partLength_;
            // The target must start with a slash. After that, control characters and DEL are
            // refused, but bytes from 0x80 up pass.
            return partLength_ == 1 ? c == '/' : c > 0x20 && c != 0x7f;
        default:
            ++partLength_;
            if (partLength_ <= kVersion.size()) {
                return c == static_cast<unsigned char>(kVersion[partLength_ - 1]);
            }
            if (partLength_ == kVersion.size() + 1) {
                return c == '0' || c == '1';
            }
            return partLength_ == kVersionWithCr && c == '\r';
    }
}

// Bytes past the last one that could end a head within the limit are never looked at, so a head is
// refused for the same reason however its bytes are split on the way.
bool RequestReader::scanHead() {
    // With a limit of 100, a head of 100 bytes ends its blank line at index 103, the last one
    // looked at; a head of 101 gets 431.
    const std::size_t lastUseful = limits_.maxHeaderBytes + 4;  // where the blank line of a head at the limit ends
    // Resumes at scanned_, so a head arriving in many pieces is still gone through once. True
    // means finished, either found or refused, and the caller must check which.
    for (; scanned_ < std::min(buffer_.size(), lastUseful); ++scanned_) {
        const auto c = static_cast<unsigned char>(buffer_[scanned_]);
        const bool afterCr = scanned_ > 0 && buffer_[scanned_ - 1] == '\r';
        if (c == '\n') {
            if (!afterCr || (!lineDone_ && (linePart_ != 2 || partLength_ != kVersionWithCr))) {
                refuse(400);  // a bare line feed, or a request line that ended too soon
                return true;
            }
            if (lineDone_ && scanned_ >= 3 && buffer_[scanned_ - 2] == '\n') {
                // Points at the end of the last line, before its line end. "GET / HTTP/1.1"
                // followed by two line ends has its final line feed at 17, so headEnd_ is 14.
                headEnd_ = scanned_ - 3;
                ++scanned_;
                return true;
            }
            lineDone_ = true;
            continue;
        }
        if (afterCr || (!lineDone_ && !acceptsRequestLineByte(c))) {
            refuse(400);  // a carriage return without its line feed, or a request line that cannot be valid
            return true;
        }
    }
    if (scanned_ >= lastUseful) {
        refuse(431);
        return true;
    }
    return false;
}

// The head is complete: the header lines, then what the body needs.
void RequestReader::readHead() {
    headRead_ = true;
    const std::string_view head = std::string_view(buffer_).substr(0, headEnd_);
    // Without header lines there is no line end inside the head; the size is used instead and the
    // header loop below does not run.
    const std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
    const std::string_view requestLine = head.substr(0, lineEnd);
    // Both spaces are sure to be found, because scanHead() let the request line through only with
    // a method, a target and a version.
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    const std::string_view target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);

    ParsedRequest out;
    // HTTP/1.1 keeps the connection open by default and HTTP/1.0 closes it; a Connection header
    // below may change either.
    out.keepAlive = requestLine.substr(secondSpace + 1) == "HTTP/1.1";
    out.request.method = std::string(requestLine.substr(0, firstSpace));
    const std::size_t question = target.find('?');
    out.request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) {
        out.request.params = decodeForm(target.substr(question + 1));
    }
    bool haveLength = false;
    std::size_t contentLength = 0;
    std::size_t position = lineEnd + 2;
    while (position < head.size()) {
        const std::size_t end = std::min(head.find("\r\n", position), head.size());
        const std::string_view line = head.substr(position, end - position);
        position = end + 2;
        const std::size_t colon = line.find(':');
        // The name must be made of token characters up to the colon, so a space before the colon
        // is refused as well.
        if (colon == std::string_view::npos || colon == 0 ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                         [](unsigned char c) { return isTokenChar(c); })) {
            refuse(400);  // also refuses folded continuation lines
            return;
        }
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [end2, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            // The whole value must be digits that fit: an empty value, "+5", "5x" and an
            // overflowing number are refused. A repeated header passes only if it gives the same
            // length again.
            if (error != std::errc() || end2 != value.data() + value.size() || value.empty() ||
                (haveLength && length != contentLength)) {
                refuse(400);
                return;
            }
            haveLength = true;
            contentLength = length;
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            refuse(400);  // bodies must say their length
            return;
        } else if (equalsIgnoringCase(name, "Connection")) {
            if (equalsIgnoringCase(value, "close")) {
                out.keepAlive = false;
            } else if (equalsIgnoringCase(value, "keep-alive")) {
                out.keepAlive = true;
            }
        } else if (equalsIgnoringCase(name, "Authorization")) {
            // The value is already trimmed, so a bare "Bearer" has 6 characters and gives no
            // ticket. Other schemes are ignored, not refused.
            if (value.size() > 7 && equalsIgnoringCase(value.substr(0, 7), "Bearer ")) {
                out.request.ticket = std::string(trimmed(value.substr(7)));
            }
        } else if (equalsIgnoringCase(name, "Content-Type")) {
            // Parameters such as a charset are cut off before the comparison.
            const std::string_view type = trimmed(value.substr(0, value.find(';')));
            formBody_ = equalsIgnoringCase(type, "application/x-www-form-urlencoded");
        } else if (equalsIgnoringCase(name, "Expect")) {
            out.expectsContinue = equalsIgnoringCase(value, "100-continue");
        }
    }
    // Checked as soon as the head is read, so an oversized body is refused without being buffered
    // to its end.
    if (contentLength > limits_.maxBodyBytes) {
        refuse(413);
        return;
    }
    // The 4 bytes are the line end of the last head line and the blank line. A head of 14 and a
    // body of 5 make 23.
    total_ = headEnd_ + 4 + contentLength;
    // The state is still NeedMore here, but the parsed head is already visible to the caller
    // through append().
    current_ = std::move(out);
}

void RequestReader::advance() {
    if (current_.state != ParsedRequest::State::NeedMore) {
        return;
    }
    if (!headRead_) {
        if (!scanHead() || current_.state == ParsedRequest::State::Refused) {
            return;
        }
        readHead();
        if (current_.state == ParsedRequest::State::Refused) {
            return;
        }
    }
    if (buffer_.size() < total_) {
        return;  // NeedMore; expectsContinue tells the caller whether to say 100 first
    }
    // The whole body is here, so the client no longer waits to be told to send it.
    current_.expectsContinue = false;
    current_.state = ParsedRequest::State::Complete;
    current_.consumed = total_;
    // Bytes past total_ belong to the next request and stay in the buffer for take().
    current_.request.body = buffer_.substr(headEnd_ + 4, total_ - headEnd_ - 4);
    // Form fields join the query parameters; a name used in both places keeps both values.
    if (formBody_) {
        for (auto& field : decodeForm(current_.request.body)) {
            current_.request.params.insert(std::move(field));
        }
    }
}

// While a finished request waits for take(), new bytes are only buffered. The returned reference
// shows the reader's own state, so later calls change what it refers to.
const ParsedRequest& RequestReader::append(std::string_view bytes) {
    if (current_.state != ParsedRequest::State::Refused) {
        buffer_.append(bytes);
        advance();
    }
    return current_;
}

// Meant for a Complete request, as consumed is set only then. The closing advance() parses a
// request that is already buffered, which would otherwise sit there until more bytes came.
ParsedRequest RequestReader::take() {
    ParsedRequest taken = std::move(current_);
    buffer_.erase(0, taken.consumed);
    current_ = ParsedRequest{};
    scanned_ = 0;
    lineDone_ = false;
    linePart_ = 0;
    partLength_ = 0;
    headEnd_ = 0;
    headRead_ = false;
    total_ = 0;
    formBody_ = false;
    advance();
    return taken;
}

// Parses a single buffer in one go. The result is copied out because the reader ends with this
// call; consumed tells how much of the buffer a complete request used.
ParsedRequest parseRequest(std::string_view buffer, const ParseLimits& limits) {
    RequestReader reader(limits);
    return reader.append(buffer);
}

}  // namespace racing::server
