/*
 * Serves the form log-in and the password recovery page. The handlers read their input through
 * param(), call the account services and turn an ApiErrorException into an answer the user can
 * read; other exceptions pass on to the caller. Recovery answers are rendered by page(), and a
 * failed attempt shows the form again with its token kept.
 */
#include "servers/backend/Log.h"
#include "servers/backend/Routes.h"

namespace racing::server {
namespace {

// A missing field reads as an empty one, so callers cannot tell the two apart.
std::string param(const HttpRequest& request, const std::string& key) {
    const auto found = request.params.find(key);
    return found == request.params.end() ? std::string() : found->second;
}

// Quotes are replaced too, because the result is also placed inside a quoted attribute.
std::string htmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// The title is escaped here, but the content goes in as raw HTML, so callers must escape any
// outside text they put into it.
HttpReply page(int status, const std::string& title, const std::string& content) {
    return {status, "text/html; charset=utf-8",
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
            "content=\"width=device-width, initial-scale=1\"><title>" + htmlEscaped(title) +
                "</title></head><body style=\"font-family:sans-serif;max-width:28em;margin:2em auto\"><h1>" +
                htmlEscaped(title) + "</h1>" + content + "</body></html>"};
}

// The problem text also selects the status: empty gives a fresh form with 200, anything else shows
// the message with 400. The token travels in a hidden field so that the post brings it back.
HttpReply passwordForm(const std::string& token, const std::string& problem) {
    std::string content;
    if (!problem.empty()) {
        content += "<p style=\"color:#b00\">" + htmlEscaped(problem) + "</p>";
    }
    content +=
        "<form method=\"post\" action=\"/recover\">"
        "<input type=\"hidden\" name=\"token\" value=\"" + htmlEscaped(token) + "\">"
        "<p><label>New password<br><input type=\"password\" name=\"password\" minlength=\"6\" maxlength=\"100\" "
        "required autocomplete=\"new-password\"></label></p>"
        "<p><label>Repeat it<br><input type=\"password\" name=\"confirm\" minlength=\"6\" maxlength=\"100\" "
        "required autocomplete=\"new-password\"></label></p>"
        "<p><button type=\"submit\">Set password</button></p></form>";
    return page(problem.empty() ? 200 : 400, "Choose a new password", content);
}

}  // namespace

void Routes::addPages() {
    const Services s = services_;

    // The old form log-in: the answer's first character is "0" on success, another digit otherwise.
    routes_["POST /login.php"] = [s](const HttpRequest& request) {
        try {
            s.accounts.loginWithNameOrEmail(param(request, "username"), param(request, "password"), request.client);
            return HttpReply{200, "text/plain; charset=utf-8", "0 Login successful\n"};
        } catch (const ApiErrorException& failure) {
            // The HTTP status stays 200 and the digit alone tells the kind of failure: 429 gives
            // 2, 503 gives 3 and 401 gives 1.
            const char* code = failure.error.httpCode == 429 ? "2" : failure.error.httpCode >= 500 ? "3" : "1";
            return HttpReply{200, "text/plain; charset=utf-8", std::string(code) + " " + failure.error.message + "\n"};
        }
    };

    routes_["GET /recover"] = [](const HttpRequest& request) { return passwordForm(param(request, "token"), ""); };

    routes_["POST /recover"] = [s](const HttpRequest& request) {
        const std::string token = param(request, "token");
        const std::string password = param(request, "password");
        // Compared before resetPassword() is called, so a typing slip does not spend the
        // single-use token.
        if (password != param(request, "confirm")) {
            return passwordForm(token, "The two passwords differ.");
        }
        try {
            s.recovery.resetPassword(token, password);
        } catch (const ApiErrorException& failure) {
            // A field's own message is preferred to the general one. A listed field must hold at
            // least one message, since front() needs an element.
            const std::string problem =
                failure.error.fields.empty() ? failure.error.message : failure.error.fields.front().messages.front();
            return passwordForm(token, problem);
        }
        return page(200, "Password changed", "<p>Your new password is set. Sign in with it in the game.</p>");
    };
}

}  // namespace racing::server
