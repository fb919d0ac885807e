#include "bench/rooms-load/LoadServerConfig.h"

#include <fstream>

#include "platform/tickets/KeyText.h"

namespace rooms::load {

const tickets::KeyPair& loadTestKeys() {
  static const tickets::KeyPair keys = tickets::keyPairFromSeed({'r', 'a', 'c', 'i', 'n', 'g', '-', 'r', 'o', 'o', 'm',
                                                                  's', '-', 'l', 'o', 'a', 'd'});
  return keys;
}

bool writeServerConfig(const std::string& path, const std::string& region) {
  std::ofstream file(path);
  file << "{\"region\": \"" << region << "\", \"room_ticket_public_key\": \""
       << tickets::publicKeyText(loadTestKeys().publicKey) << "\",\n \"max_peers_per_address\": 4095, "
       << "\"connects_per_second_per_address\": 100000, \"connect_burst_per_address\": 100000}\n";
  return static_cast<bool>(file);
}

}  // namespace rooms::load
