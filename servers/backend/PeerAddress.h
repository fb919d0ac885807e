#pragma once

#include <sys/socket.h>

#include <string>

namespace racing::server {

// The peer's address as text ("192.0.2.7", "2001:db8::1").
std::string peerAddress(const sockaddr_storage& peer);

// What the per-client caps and limits count: the address itself, or for IPv6 its /64 network,
// which one subscriber gets whole (so counting single addresses would limit nobody).
std::string clientKey(const sockaddr_storage& peer);

}  // namespace racing::server
