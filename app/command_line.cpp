/*
 * Turns the program's arguments into AppOptions and builds the usage text. ParseCommandLine walks
 * the list once from left to right and stops at the first argument it cannot accept, with the
 * reason in error; options may then be half filled, so the caller tests error first. Rules that
 * join two options are checked after the walk, so the order of options does not matter. Files and
 * folders named here are only stored as text and are not opened.
 */
#include "app/command_line.h"

#include <charconv>

#include "app/script_driver.h"

namespace {
// Reads a number that must fill the whole text. from_chars stops at the first character that does
// not fit, so "12x" leaves ptr before end and is refused; a number too big for T sets ec and is
// refused too. The sign test keeps "-5" out even when T is signed.
template <class T>
bool parseWhole(const std::string& text, T& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The script commands come from the driver's own table, so a newly registered command appears by
// itself. The options and the exit codes are plain text and must be kept in step with
// ParseCommandLine and RunGame by hand.
std::string UsageText() {
    return "usage: torvane [options]\n"
           "  --headless        run without a window (the null backend)\n"
           "  --data-dir DIR    keep saves, settings, preferences and logs in DIR\n"
           "                    (default: $XDG_DATA_HOME/torvane or ~/.local/share/torvane)\n"
           "  --seed N          seed of the game's random source (a whole number)\n"
           "  --frames N        stop after N frames\n"
           "  --script FILE     drive a run with the commands of FILE\n"
           "  --screenshot FILE write a PNG of the last frame (frame N of --frames N, else the\n"
           "                    first) to FILE and exit; needs the window\n"
           "  --window-size WxH open the window at this size and keep it there (default\n"
           "                    1280x720, then as the settings say)\n"
           "  --platform NAME   play the phone build (ads, analytics, remote settings, touch\n"
           "                    controls) or the desktop build (the store); default: desktop,\n"
           "                    or as <content>/services/platform.json says\n"
           "  --skip-tutorial   (developers) a new game starts with the tutorial done and the day\n"
           "                    running\n"
           "  --help            show this text\n"
           "\nscript commands (one a line; '#' starts a comment; docs/SCRIPTS.md has more):\n" +
           ScriptDriver::CommandHelp() +
           "\nexit codes: 0 done; 1 start-up failed; 2 bad command line or script (checked before the run)\n"
           "  or no display; 3 a script command failed or a wait-for timed out; 4 --screenshot not written\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            // A next argument that begins with "--" counts as a missing value, so "--script
            // --headless" is an error and not a script called "--headless". A single dash passes
            // here: "--seed -5" gets as far as parseWhole and is refused there.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            // Moving i past the value keeps the loop from reading it as an option of its own.
            return &args[++i];
        };
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--skip-tutorial") {
            r.options.skipTutorial = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so "--help --bogus" still ends in the unknown option
            // error.
            r.options.help = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return r;
            r.options.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return r;
            uint64_t seed = 0;
            if (!parseWhole(*v, seed)) {
                r.error = "--seed needs a whole number, not '" + *v + "'";
                return r;
            }
            r.options.seed = seed;
        } else if (a == "--frames") {
            const std::string* v = value("a whole number");
            if (!v) return r;
            long long frames = 0;
            if (!parseWhole(*v, frames)) {
                r.error = "--frames needs a whole number, not '" + *v + "'";
                return r;
            }
            // Zero is accepted: the game then starts and ends without running a frame. Only a
            // screenshot run asks for at least one, below.
            r.options.frames = frames;
        } else if (a == "--script") {
            const std::string* v = value("a file");
            if (!v) return r;
            r.options.script = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file");
            if (!v) return r;
            r.options.screenshot = *v;
        } else if (a == "--window-size") {
            const std::string* v = value("a size such as 1280x720");
            if (!v) return r;
            const size_t x = v->find('x');
            int w = 0, h = 0;
            // The npos test must come first, because x + 1 would wrap to 0 and read the whole text
            // as the height. "1280x720" splits at 4 into 1280 and 720; "1280x720x2" fails because
            // "720x2" is not a whole number, and "x720" because its width is empty.
            if (x == std::string::npos || !parseWhole(v->substr(0, x), w) || !parseWhole(v->substr(x + 1), h) ||
                w < 64 || h < 64 || w > 16384 || h > 16384) {
                r.error = "--window-size needs a size such as 1280x720 (64 to 16384 each way), not '" + *v + "'";
                return r;
            }
            r.options.windowSize = std::make_pair(w, h);
        } else if (a == "--platform") {
            const std::string* v = value("phone or desktop");
            if (!v) return r;
            if (*v != "phone" && *v != "desktop") {
                r.error = "--platform needs phone or desktop, not '" + *v + "'";
                return r;
            }
            r.options.platform = *v;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    if (r.options.screenshot && r.options.headless) {
        r.error = "--screenshot needs the window; it cannot be used with --headless";
    } else if (r.options.screenshot && r.options.frames && *r.options.frames < 1) {
        r.error = "--screenshot needs at least one frame (--frames 1 or more)";
    }
    return r;
}
