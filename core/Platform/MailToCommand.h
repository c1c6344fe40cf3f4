#pragma once
// Composes a mail in the device's mail program: "mailto:" address, subject and body, each text escaped so
// spaces arrive as %20 and a plus as %2B.
#include <string>
#include <string_view>

#include "core/Platform/LinkOpener.h"
#include "core/Platform/MailToOptions.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class MailToCommand {
public:
    INJECT(MailToCommand(LinkOpener& linkOpener)) : _linkOpener(linkOpener) {}

    void Execute(const MailToOptions& options) { SendEmail(options.Email, options.Subject, options.Body); }
    void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    // Form encoding of the UTF-8 text (unreserved characters kept, spaces as "+", the rest as %XX), then
    // every "+" as "%20".
    static std::string EscapeURL(std::string_view text);
    static std::string MailToAddress(const std::string& email, const std::string& subject, const std::string& body);

private:
    LinkOpener& _linkOpener;
};

}  // namespace Tidewell
