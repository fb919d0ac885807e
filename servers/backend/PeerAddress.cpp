/*
 * Turns a socket address into text, either as it is or as a key for counting clients; a family
 * other than IPv4 and IPv6 gives an empty string.
 */
#include "servers/backend/PeerAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace racing::server {
namespace {

const in6_addr& address6(const sockaddr_storage& peer) {
    return reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_addr;
}

}  // namespace

std::string peerAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &address6(peer), text, sizeof text);
    }
    return text;
}

std::string clientKey(const sockaddr_storage& peer) {
    // IPv4-mapped addresses share their first 64 bits, so cutting them to a network would put all
    // such clients under one key.
    if (peer.ss_family != AF_INET6 || IN6_IS_ADDR_V4MAPPED(&address6(peer))) {
        return peerAddress(peer);
    }
    sockaddr_storage network = peer;
    // Zeroes the last 8 of the 16 bytes, in a copy, so that all hosts of one network give the same
    // text.
    std::memset(reinterpret_cast<sockaddr_in6*>(&network)->sin6_addr.s6_addr + 8, 0, 8);
    return peerAddress(network) + "/64";
}

}  // namespace racing::server
