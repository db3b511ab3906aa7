/*
 * Parses the snapshot tool's command line in one pass. Words starting with "--" are options;
 * readOption handles them and may take the next word as a value. All other words are collected and
 * checked afterwards by readPositionals. "--help" or "-h" returns Help as soon as it is reached.
 * The size and time parsers are strict: the whole text must be a number within range.
 */
#include "snap_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The largest side allowed: "8192x8192" passes and "8193x1" fails.
constexpr int largestSide = 8192;
// The latest time parseSnapTime accepts, in seconds.
constexpr double latestTime = 3600.0;

bool parseSide(const char* first, const char* last, int& side)
{
    // end == last rejects trailing text such as "720p", and the range check rejects 0 and negative
    // numbers.
    const auto [end, error] = std::from_chars(first, last, side);
    return error == std::errc() && end == last && side >= 1 && side <= largestSide;
}

// An option that takes a value: the value, or null (with the reason) when it is missing.
const char* optionValue(int argc, const char* const* argv, int& i, std::string& error)
{
    // When the option is the last word, nothing is consumed and the error names the option.
    if (i + 1 >= argc) {
        error = std::string(argv[i]) + " needs a value";
        return nullptr;
    }
    // Moves i onto the value so the caller's loop does not read the value again as a word.
    return argv[++i];
}

bool readOption(int argc, const char* const* argv, int& i, SnapOptions& options, std::string& error)
{
    const std::string option = argv[i];
    // "--list" takes no value; whether it clashes with positionals is checked later in
    // readPositionals.
    if (option == "--list") {
        options.list = true;
        return true;
    }
    if (option != "--archive" && option != "--size" && option != "--out") {
        error = "unknown option " + option;
        return false;
    }
    const char* value = optionValue(argc, argv, i, error);
    if (!value)
        return false;
    if (option == "--archive")
        options.archive = value;
    else if (option == "--out")
        options.outPrefix = value;
    else if (!parsePictureSize(value, options.width, options.height)) {
        // Reached when the 'x' is missing, a side is not a whole number, or a side lies outside 1
        // to 8192.
        error = std::string("bad size '") + value + "' (want WxH, each 1 to 8192)";
        return false;
    }
    return true;
}

bool readPositionals(const std::vector<std::string>& words, SnapOptions& options, std::string& error)
{
    // In list mode any positional is an error, and words.empty() is the result either way.
    if (options.list) {
        if (!words.empty())
            error = "--list takes no world, scene or time";
        return words.empty();
    }
    // World, scene and at least one time are required, so "W S" alone fails here.
    if (words.size() < 3) {
        error = "need a world, a scene script and at least one time";
        return false;
    }
    options.world = words[0];
    options.scene = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
        double seconds = 0;
        if (!parseSnapTime(words[i], seconds)) {
            error = "bad time '" + words[i] + "' (want seconds, 0 to 3600)";
            return false;
        }
        options.times.push_back(seconds);
        // The typed text is kept beside the value, so "1.50" names its file snap-1.50.png rather
        // than a reformatted number.
        options.timeTexts.push_back(words[i]);
    }
    return true;
}

}  // namespace

bool parsePictureSize(const std::string& text, int& width, int& height)
{
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because the
    // height text "720x2" has trailing characters.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    return parseSide(begin, begin + x, width) && parseSide(begin + x + 1, begin + text.size(), height);
}

bool parseSnapTime(const std::string& text, double& seconds)
{
    // Only digits and dots pass, so signs, exponents and words are rejected before from_chars. No
    // negative value can reach it, which leaves 3600 as the only bound to check.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // "1.2.3" stops parsing at the second dot and fails the end check, and "." alone does not
    // parse.
    return error == std::errc() && end == text.data() + text.size() && seconds <= latestTime;
}

SnapCommand parseSnapOptions(int argc, const char* const* argv, SnapOptions& options, std::string& error)
{
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h")
            return SnapCommand::Help;
        // A "--" word counts as an option here unless readOption already consumed it as a value by
        // advancing i.
        if (word.rfind("--", 0) == 0) {
            if (!readOption(argc, argv, i, options, error))
                return SnapCommand::Bad;
        } else {
            words.push_back(word);
        }
    }
    // Positionals are checked only after every option, so "--list" may come anywhere on the line.
    if (!readPositionals(words, options, error))
        return SnapCommand::Bad;
    return options.list ? SnapCommand::List : SnapCommand::Snap;
}

// The limits and defaults described here match largestSide, latestTime and the SnapOptions
// defaults.
std::string snapUsage()
{
    return "Usage: vantrelle-snap [--archive FILE] [--size WxH] [--out PREFIX] WORLD SCENE TIME...\n"
           "       vantrelle-snap [--archive FILE] --list\n"
           "Draws world WORLD from its scene script SCENE offscreen, as the saver would show it, and\n"
           "writes the frame at each TIME to PREFIX-TIME.png. TIME is seconds after the scene starts\n"
           "(0 to 3600), reached in steps of 1/60 s; past the scene's end the show goes on into the\n"
           "scenes that follow, as in the saver.\n"
           "  --archive FILE  the resource archive (default: data.ssd)\n"
           "  --size WxH      picture size (default: 1280x720)\n"
           "  --out PREFIX    start of the picture files' names (default: snap)\n"
           "  --list          print each world, its scene folder and its scene scripts\n"
           "  --help          print this text\n"
           "Exit status: 0 done; 2 bad arguments, unreadable archive, unknown world or scene; 1 other failures.\n";
}
