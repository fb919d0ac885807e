#include "platform/social/SocialPlatform.h"

namespace social {

namespace {
SocialPlatform* active = nullptr;
}

SocialPlatform* activeSocialPlatform() noexcept { return active; }

void setActiveSocialPlatform(SocialPlatform* platform) noexcept { active = platform; }

}  // namespace social
