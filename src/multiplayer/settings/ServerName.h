#pragma once
// One entry of the region list of online play: the caption the region chooser shows and the
// service's code for that region.
#include <string>
#include <utility>

namespace GameBalance {

class ServerName {
 public:
  ServerName() = default;
  ServerName(std::string caption, std::string token) : m_ServerCaption(std::move(caption)), m_ServerToken(std::move(token)) {}

  const std::string& ServerCaption() const noexcept { return m_ServerCaption; }
  const std::string& ServerToken() const noexcept { return m_ServerToken; }

 private:
  std::string m_ServerCaption;
  std::string m_ServerToken;
};

}  // namespace GameBalance
