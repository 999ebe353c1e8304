/*
 * Checks an address and, if it passes, hands it to a replaceable opener function, logging the
 * outcome either way. Open runs IsWebAddress first, which cuts the text into scheme, host, port
 * and tail and checks each piece by itself. The opener is one shared function object, set through
 * SetOpener and empty until then.
 */
#include "platform/services/url_opener.h"

#include <cctype>
#include <string_view>

#include "platform/core/log.h"

namespace {
// Built on first use, so SetOpener works even when called during another file's static
// initialisation. The reference serves both reading and replacing.
UrlOpener::Opener& opener() {
    static UrlOpener::Opener o;
    return o;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool hostLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// Printable ASCII a path, query or fragment may hold as it stands (RFC 3986's unreserved, reserved
// and '%'); spaces, quotes, angle brackets, backslashes and the like must come percent-encoded.
bool pathLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// Dot-separated labels of letters, digits and inner dashes.
bool wellFormedHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    // The <= matters for a trailing dot: after "a." start is 2, equal to the size, and one more
    // pass finds the empty label and refuses it.
    while (start <= host.size()) {
        const size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!hostLetter(c)) return false;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}
// The address as a log line may hold it: control letters shown as '?'.
std::string printable(std::string_view s) {
    // Cut to 300 bytes, so a huge rejected address does not fill the log.
    std::string out(s.substr(0, 300));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}
}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    if (url.size() > 2048) return false;
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    const size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    const std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    // No user name or password before the host: "https://store.example.com@elsewhere" is elsewhere.
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    if (!wellFormedHost(host)) return false;
    for (char c : tail)
        if (!pathLetter(c)) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("UrlOpener: \"" + printable(url) + "\" is not a well-formed http or https address; it was not opened");
        return false;
    }
    // Tested after the address check, so a malformed address gets its warning even with no opener
    // set. From here on url holds printable ASCII only and is logged as it stands.
    if (!opener()) {
        Log::Info("UrlOpener: no desktop to open it on; would open " + url);
        return false;
    }
    std::string error;
    if (!opener()(url, &error)) {
        Log::Warning("UrlOpener: the desktop did not open " + url + (error.empty() ? "" : ": " + error));
        return false;
    }
    Log::Info("UrlOpener: opened " + url);
    return true;
}

void UrlOpener::SetOpener(Opener o) { opener() = std::move(o); }

bool UrlOpener::hasOpener() { return static_cast<bool>(opener()); }
