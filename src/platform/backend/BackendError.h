#pragma once

#include <string>
#include <utility>
#include <vector>

namespace racing::backend {

// One field the server refused, with every message about it, in the server's order.
struct InvalidField {
    std::string name;
    std::vector<std::string> messages;
};

// What a failure callback receives: everything the error report is built from.
struct BackendError {
    std::string apiPath;        // path of the failed call, e.g. "/client/login-with-email"
    std::string errorMessage;   // the server's message; empty when the call never got one
    int httpCode = 0;           // 0 when no answer arrived
    std::string httpStatus;     // e.g. "Bad Request"
    std::string errorName;      // the server's error code name, e.g. "InvalidParams"
    std::vector<InvalidField> invalidFields;
};

// The report text the screens log and parse: split at line breaks and colons it gives the path,
// the message with one leading blank, then each invalid field's name and message.
std::string errorReport(const BackendError& error);

}  // namespace racing::backend
