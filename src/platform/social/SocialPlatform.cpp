/*
 * Keeps one SocialServices record for the whole program, both pointers null at first.
 */
#include "platform/social/SocialPlatform.h"

namespace social {

SocialServices& socialServices() noexcept {
  static SocialServices services;
  return services;
}

}  // namespace social
