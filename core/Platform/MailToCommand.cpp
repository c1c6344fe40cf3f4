/*
 * Builds a mailto address from plain texts and hands it to the link opener.
 */
#include "core/Platform/MailToCommand.h"

#include <fmt/format.h>

#include <cctype>

namespace Tidewell {

std::string MailToCommand::EscapeURL(std::string_view text) {
    std::string formEncoded;
    // Read as unsigned char because isalnum is undefined for negative values, which UTF-8 bytes
    // above 127 could otherwise give.
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '*') formEncoded += static_cast<char>(c);
        else if (c == ' ') formEncoded += '+';
        else formEncoded += fmt::format("%{0:02X}", c);
    }
    // A typed plus is already %2B by now, so each plus left stands for a space: "a b+c" became
    // "a+b%2Bc" and ends as "a%20b%2Bc".
    std::string escaped;
    for (char c : formEncoded) {
        if (c == '+') escaped += "%20";
        else escaped += c;
    }
    return escaped;
}

std::string MailToCommand::MailToAddress(const std::string& email, const std::string& subject,
                                         const std::string& body) {
    return "mailto:" + email + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

void MailToCommand::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    _linkOpener.OpenURL(MailToAddress(email, subject, body));
}

}  // namespace Tidewell
