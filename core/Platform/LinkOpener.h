#pragma once
// Opens an address with the device's opener: a web page, the store page, a "mailto:" mail.
#include <string>

#include "platform/dialogs/UrlOpener.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class LinkOpener {
public:
    INJECT(LinkOpener(Dialogs::UrlOpener& opener)) : _opener(opener) {}

    // False (logged) when the address is refused or nothing could open it.
    bool OpenURL(const std::string& url) { return _opener.Open(url); }

private:
    Dialogs::UrlOpener& _opener;
};

}  // namespace Tidewell
