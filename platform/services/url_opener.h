#pragma once
// Opens a web address in the player's browser through the desktop's URL opener. The window
// backend gives the opener (SetOpener) while it is open; headless runs and tests have none, so an
// address is only logged as the one that would have opened.
//
// Only well-formed http and https addresses are handed on: a host of letters, digits, dots and
// dashes, an optional port, and a path of printable ASCII without spaces or quotes. Anything else
// (another scheme, a user name before the host, a control letter) is logged and not opened, so a
// changed data file cannot make the desktop run a local file or another program.

#include <functional>
#include <string>
#include <string_view>

class UrlOpener {
public:
    // Hands the address to the desktop; false with `error` when it refused.
    using Opener = std::function<bool(const std::string& url, std::string* error)>;

    static bool IsWebAddress(std::string_view url);
    // True when the address went to the opener and it took it.
    static bool Open(const std::string& url);
    static void SetOpener(Opener opener);  // an empty one: nothing opens, addresses are logged
    static bool hasOpener();
};
