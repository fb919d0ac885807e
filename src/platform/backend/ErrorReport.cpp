/*
 * Builds one string from a failed call, the path first and the refused fields last.
 */
#include "platform/backend/BackendError.h"

namespace racing::backend {

std::string errorReport(const BackendError& error) {
    std::string report = error.apiPath + ": ";
    if (!error.errorMessage.empty()) {
        report += error.errorMessage;
    } else {
        // An answer without a message, say a bare 502, is described by its code, status and error
        // name instead.
        report += "Http Code: " + std::to_string(error.httpCode) + "\nHttp Status: " + error.httpStatus +
                  "\nError: " + error.errorName + "\n";
    }
    for (const InvalidField& field : error.invalidFields) {
        for (const std::string& message : field.messages) {
            report += "\n" + field.name + ": " + message;
        }
    }
    return report;
}

}  // namespace racing::backend
