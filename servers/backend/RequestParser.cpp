/*
 * Turns the bytes at the front of a buffer into one request, or reports that more are needed or
 * which status refuses it. parseRequest keeps no state between calls: the caller adds bytes and
 * calls again, and the headers are then read afresh. After a complete request, consumed tells
 * where the next one starts. Query strings and form bodies both go through decodeForm into one
 * params map.
 */
#include "servers/backend/RequestParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace racing::server {
namespace {

bool isTokenChar(unsigned char c) {
    // The unsigned char matters: isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 0x7f.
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

std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. Without two hex digits after it, as in
            // "%4" or "%zz", the percent sign falls through to the last branch and is kept.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

ParsedRequest refused(int status) {
    ParsedRequest out;
    out.state = ParsedRequest::State::Refused;
    out.refusal = status;
    // After a refusal there is no known point in the buffer where a next request starts, so the
    // connection is not to be reused.
    out.keepAlive = false;
    return out;
}

}  // namespace

std::multimap<std::string, std::string> decodeForm(std::string_view text) {
    std::multimap<std::string, std::string> fields;
    std::size_t start = 0;
    // After the last field end is text.size(), so start moves past it and the loop stops. "a=1&&b"
    // gives a with "1" and b with an empty value; the empty piece between the two signs is
    // skipped.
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

ParsedRequest parseRequest(std::string_view buffer, const ParseLimits& limits) {
    const std::size_t headerEnd = buffer.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) {
        // The limit holds for unfinished headers as well, so a client that does not send the blank
        // line is refused once the buffer passes it.
        return buffer.size() > limits.maxHeaderBytes ? refused(431) : ParsedRequest{};
    }
    if (headerEnd > limits.maxHeaderBytes) {
        return refused(431);
    }
    const std::string_view head = buffer.substr(0, headerEnd);
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);

    // METHOD SP TARGET SP HTTP/1.x
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', firstSpace == std::string_view::npos ? 0 : firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) {
        return refused(400);
    }
    const std::string_view method = requestLine.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is 6 - 3 - 1 = 2 characters
    // long. A further space would end up in version and be refused below.
    const std::string_view target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(secondSpace + 1);
    if (method.empty() || !std::all_of(method.begin(), method.end(), [](unsigned char c) { return isTokenChar(c); }) ||
        target.empty() || target.front() != '/' ||
        std::any_of(target.begin(), target.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }) ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return refused(400);
    }

    ParsedRequest out;
    out.keepAlive = version == "HTTP/1.1";
    bool haveLength = false;
    std::size_t contentLength = 0;
    bool formBody = false;
    // Without header lines, head is the request line alone and lineEnd is npos, so the loop is
    // skipped.
    std::size_t position = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
    while (position < head.size()) {
        const std::size_t end = std::min(head.find("\r\n", position), head.size());
        const std::string_view line = head.substr(position, end - position);
        position = end + 2;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                         [](unsigned char c) { return isTokenChar(c); })) {
            return refused(400);  // also refuses folded continuation lines
        }
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [end2, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            // The whole value must be digits: "5x", "-5" and "5, 5" are refused, as is a number
            // too large for size_t. A repeated header passes only with the same length, since two
            // different ones would leave the end of the body undecided.
            if (error != std::errc() || end2 != value.data() + value.size() || value.empty() ||
                (haveLength && length != contentLength)) {
                return refused(400);
            }
            haveLength = true;
            contentLength = length;
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            return refused(400);  // bodies must say their length
        } else if (equalsIgnoringCase(name, "Connection")) {
            if (equalsIgnoringCase(value, "close")) {
                out.keepAlive = false;
            } else if (equalsIgnoringCase(value, "keep-alive")) {
                out.keepAlive = true;
            }
        } else if (equalsIgnoringCase(name, "Authorization")) {
            // The value is already trimmed, so a bare "Bearer" has 6 characters and sets no
            // ticket.
            if (value.size() > 7 && equalsIgnoringCase(value.substr(0, 7), "Bearer ")) {
                out.request.ticket = std::string(trimmed(value.substr(7)));
            }
        } else if (equalsIgnoringCase(name, "Content-Type")) {
            // Parameters after the ';' are dropped, so a charset does not stop the form from being
            // recognised.
            const std::string_view type = trimmed(value.substr(0, value.find(';')));
            formBody = equalsIgnoringCase(type, "application/x-www-form-urlencoded");
        } else if (equalsIgnoringCase(name, "Expect")) {
            out.expectsContinue = equalsIgnoringCase(value, "100-continue");
        }
    }
    // Tested before the sum below, so that an enormous length cannot wrap it, and without waiting
    // for the body to arrive.
    if (contentLength > limits.maxBodyBytes) {
        return refused(413);
    }
    // With headerEnd at 40 and a 5-byte body this is 40 + 4 + 5 = 49; bytes from offset 49 on
    // belong to the next request.
    const std::size_t total = headerEnd + 4 + contentLength;
    if (buffer.size() < total) {
        return out;  // NeedMore; expectsContinue tells the caller whether to say 100 first
    }
    out.expectsContinue = false;
    out.state = ParsedRequest::State::Complete;
    out.consumed = total;
    out.request.method = std::string(method);
    const std::size_t question = target.find('?');
    out.request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) {
        out.request.params = decodeForm(target.substr(question + 1));
    }
    out.request.body = std::string(buffer.substr(headerEnd + 4, contentLength));
    if (formBody) {
        for (auto& field : decodeForm(out.request.body)) {
            // Added after the query's fields, so for an equal key the query's value stands first
            // in the map's order.
            out.request.params.insert(std::move(field));
        }
    }
    return out;
}

}  // namespace racing::server
