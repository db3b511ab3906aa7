/*
 * Parses shot lines into a Shot. parseShot sets the kind from the kind word and takes a chase's
 * ship name. ShotReader then walks the remaining words, filling fields through a table that points
 * each parameter word at the numbers it writes, and records which words were seen. complete fills
 * defaults and checks each kind's required words, and the duration is checked last. Any error goes
 * into the caller's string and stops the parse.
 */
#include "content/shot_parser.h"

#include <cstdlib>
#include <map>

namespace {

// Reads the shot parameters: each parameter word is followed by its numbers.
class ShotReader {
public:
    ShotReader(const std::vector<std::string>& w, std::string& error) : w_(w), error_(error) {}

    bool read(Shot& shot, size_t first)
    {
        // A repeated parameter word overwrites the earlier numbers; ease takes no numbers.
        for (size_t i = first; i < w_.size();) {
            const std::string& key = w_[i++];
            if (key == "ease") {
                shot.ease = true;
                continue;
            }
            double* target = nullptr;
            size_t wanted = 0, optional = 0;
            if (!slot(shot, key, target, wanted, optional))
                return fail("unknown shot parameter \"" + key + "\"");
            for (size_t n = 0; n < wanted + optional; ++n) {
                double v = 0;
                // A word that is not a number ends an optional run without being consumed, so it
                // is read next as a parameter word. In "radius 5 for 3", radius becomes 5 and 5,
                // and "for" is then read as a word.
                if (i >= w_.size() || !readNumber(w_[i], v)) {
                    if (n < wanted)
                        return fail("\"" + key + "\" needs " + std::to_string(wanted) + " numbers");
                    target[n] = target[n - 1];  // the second value of a range repeats the first
                    continue;
                }
                target[n] = v;
                ++i;
            }
            seen_[key] = true;
        }
        return true;
    }

    bool has(const char* key) const { return seen_.count(key) != 0; }
    bool fail(const std::string& what)
    {
        error_ = what;
        return false;
    }

private:
    static bool slot(Shot& s, const std::string& key, double*& target, size_t& wanted, size_t& optional)
    {
        struct Slot {
            const char* key;
            double* target;
            size_t wanted, optional;
        };
        // Some words share storage: at writes from, bearing writes the angle pair and elevation
        // the height pair. A later word overwrites an earlier one, while has() still tells the
        // words apart.
        const Slot slots[] = {{"around", &s.around.x, 3, 0}, {"look", &s.look.x, 3, 0},
            {"from", &s.from.x, 3, 0}, {"to", &s.to.x, 3, 0}, {"at", &s.from.x, 3, 0},
            {"radius", s.radius, 1, 1}, {"height", s.height, 1, 1}, {"angle", s.angle, 2, 0},
            {"bearing", s.angle, 1, 1}, {"elevation", s.height, 1, 1}, {"distance", s.distance, 2, 0},
            {"for", &s.seconds, 1, 0}};
        for (const Slot& entry : slots)
            if (key == entry.key) {
                target = entry.target;
                wanted = entry.wanted;
                optional = entry.optional;
                return true;
            }
        return false;
    }

    const std::vector<std::string>& w_;
    std::string& error_;
    std::map<std::string, bool> seen_;
};

bool needs(ShotReader& reader, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (!reader.has(key))
            return reader.fail(std::string("the shot needs \"") + key + "\"");
    return true;
}

ShotKind kindOf(const std::string& word)
{
    // Any word not listed, hold included, gives Hold.
    return word == "orbit" ? ShotKind::Orbit
        : word == "flyby"  ? ShotKind::FlyBy
        : word == "approach" ? ShotKind::Approach
        : word == "chase"  ? ShotKind::Chase
                           : ShotKind::Hold;
}

// What each kind cannot do without. A ship needs no look point on its way: it faces its motion.
bool complete(ShotReader& reader, Shot& shot, ShotUse use)
{
    const bool camera = use == ShotUse::Camera;
    switch (shot.kind) {
    case ShotKind::Orbit:
        // An orbit with no look point looks at its centre, just as a chase with no to ends where
        // it starts.
        if (!reader.has("look"))
            shot.look = shot.around;
        return needs(reader, {"around", "radius", "angle", "for"});
    case ShotKind::FlyBy: return camera ? needs(reader, {"from", "to", "look", "for"}) : needs(reader, {"from", "to", "for"});
    case ShotKind::Approach: return needs(reader, {"look", "bearing", "elevation", "distance", "for"});
    case ShotKind::Hold: return needs(reader, {"at", "look", "for"});
    case ShotKind::Chase:
        if (!reader.has("to"))
            shot.to = shot.from;
        return needs(reader, {"from", "for"});
    }
    return false;
}

}  // namespace

bool readNumber(const std::string& word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // strtod must consume every character. The empty word is refused even though strtod would read
    // it as 0, and value is written even when false is returned.
    return !word.empty() && end && *end == '\0';
}

bool isShotKind(const std::string& word, ShotUse use)
{
    return word == "orbit" || word == "flyby" || word == "approach" || word == "hold" ||
        (word == "chase" && use == ShotUse::Camera);
}

bool parseShot(const std::vector<std::string>& w, size_t kindAt, ShotUse use, Shot& shot, std::string& error)
{
    shot.kind = kindOf(w[kindAt]);
    size_t first = kindAt + 1;
    // The ship name is the word after chase, unless that word is missing or is one of the chase's
    // parameter words.
    if (shot.kind == ShotKind::Chase) {
        const bool named = first < w.size() && w[first] != "from" && w[first] != "to" && w[first] != "look" &&
            w[first] != "for";
        if (!named) {
            error = "\"chase\" names its ship first";
            return false;
        }
        shot.ship = w[first++];
    }
    ShotReader reader(w, error);
    if (!reader.read(shot, first) || !complete(reader, shot, use))
        return false;
    // complete has already required for, so this only rejects zero or negative durations.
    if (shot.seconds <= 0)
        return reader.fail("a shot lasts more than 0 seconds");
    return true;
}
