#pragma once
// A network view's behaviour for tests: writes what it is given, keeps what it reads and the calls it gets.
#include <functional>
#include <string>
#include <vector>

#include "platform/rooms/client/NetworkViewHandler.h"

namespace rooms::test {

struct ReceivedCall {
  std::string method;
  Arguments args;
  int sender;
};

struct ViewRecorder : NetworkViewHandler {
  std::function<void(StreamWriter&)> writer;  // none: writes nothing
  std::function<void(StreamReader&, const StreamInfo&)> reader;
  int writes = 0, reads = 0;
  std::vector<ReceivedCall> calls;

  void onWriteStream(StreamWriter& w) override {
    ++writes;
    if (writer) writer(w);
  }
  void onReadStream(StreamReader& r, const StreamInfo& info) override {
    ++reads;
    if (reader) reader(r, info);
  }
  void onRemoteCall(std::string_view method, const Arguments& args, int sender) override {
    calls.push_back({std::string(method), args, sender});
  }
};

}  // namespace rooms::test
