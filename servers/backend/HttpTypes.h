#pragma once

#include <map>
#include <string>

namespace racing::server {

// What the routes see of a request and give back, so they need no HTTP library.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string address;  // the peer's network address
    std::string client;   // what per-client limits count (PeerAddress.h: the address, or its IPv6 /64)
    std::string ticket;   // from "Authorization: Bearer <ticket>", empty when absent
    std::multimap<std::string, std::string> params;  // query and form fields
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

}  // namespace racing::server
