#pragma once
// Logs in to the accounts service with the configured custom identifier (one shared account,
// made when it does not exist) when its behaviour starts. The outcome is only logged.
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendResults.h"
#include "platform/engine/Behaviour.h"

namespace Orvane::Script::LoginFramwork {

class AccountsLogin final : public engine::Behaviour {
 public:
  void start() override;

 private:
  void OnLoginSuccess(const racing::backend::LoginResult& result);
  void OnLoginFailure(const racing::backend::BackendError& error);
};

}  // namespace Orvane::Script::LoginFramwork
