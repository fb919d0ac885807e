/*
 * Builds the text of an HTTP/1.1 answer, looking up the phrase for its status line by number.
 */
#include "servers/backend/ReplyText.h"

namespace racing::server {

// The phrases are string literals, so the pointer stays valid. A status without an entry, such as
// 302, gives "Error".
const char* reasonPhrase(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

std::string replyText(const HttpReply& reply, bool keepAlive) {
    std::string out;
    out.reserve(160 + reply.body.size());
    out += "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // Counted in bytes, not characters. On a connection kept open this is how the client finds
    // where the body ends and the next reply begins.
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    // The empty line at the end closes the headers, so a new header must go before it.
    out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n\r\n";
    out += reply.body;
    return out;
}

}  // namespace racing::server
