/*
 * Feeds each statement from ObjLines to ObjParser. The parser appends positions, texture
 * coordinates and normals to the model as they come, and turns each face into a fan of triangles
 * whose indices are resolved against the entries read so far. After every statement that adds
 * data, the size of the mesh file the model would become is checked against the limit. The first
 * failing step records a message through fail and returns false up the chain. readObj then adds
 * the statement's line number and stops.
 */
#include "obj_reader.h"

#include "common/mesh_file_writer.h"
#include "core/notation.h"
#include "obj_lines.h"
#include "obj_statements.h"

#include <charconv>
#include <cmath>

namespace {

using Words = std::vector<std::string_view>;

// Reading stops at the first problem; every step returns false once it has set the message.
class ObjParser {
public:
    // Model and problem are held by reference, so the parser writes straight into the caller's
    // objects.
    ObjParser(ObjModel& model, ObjProblem& problem, ObjLimits limits) : model_(model), problem_(problem), limits_(limits) {}

    bool statement(const Words& words);

private:
    bool numbers(const Words& words, size_t least, size_t most, std::array<float, 3>& values);
    bool face(const Words& words);
    bool corner(std::string_view word, ObjCorner& corner);
    bool index(std::string_view text, const char* what, size_t count, const char* countName, uint32_t& index);
    bool withinLimits();
    bool fail(std::string message);

    ObjModel& model_;
    ObjProblem& problem_;
    ObjLimits limits_;
};

bool ObjParser::fail(std::string message)
{
    problem_.message = std::move(message);
    return false;
}

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

// The words after the keyword as finite single floats, from least to most of them; the first three
// are kept (a position's weight and a texture coordinate's depth are not used).
bool ObjParser::numbers(const Words& words, size_t least, size_t most, std::array<float, 3>& values)
{
    // words[0] is the keyword, so it is not counted. statement never calls this with an empty
    // list.
    const size_t given = words.size() - 1;
    if (given < least || given > most)
        return fail(quoted(words[0]) + " takes " + std::to_string(least) + (least == most ? "" : " to " + std::to_string(most)) +
                    " numbers, not " + std::to_string(given));
    // Zeroing first means a texture coordinate given one number gets 0 as its second.
    values.fill(0.0f);
    for (size_t i = 0; i < given; ++i) {
        const std::string word(words[i + 1]);
        float value = 0.0f;
        // scanNumber must consume the whole word: trailing text such as "1.0x" leaves end short
        // and fails as not a number.
        const char* end = scanNumber(word.c_str(), value);
        if (end != word.c_str() + word.size() || std::isnan(value))
            return fail("not a number: " + quoted(word));
        // NaN is reported as not a number, and infinity as out of range.
        if (!std::isfinite(value))
            return fail("number out of range: " + quoted(word));
        // Extra numbers past the third are checked but not kept.
        if (i < values.size()) values[i] = value;
    }
    return true;
}

// One index: 1 to count names an entry from the first, -1 to -count from the latest.
bool ObjParser::index(std::string_view text, const char* what, size_t count, const char* countName, uint32_t& index)
{
    long long value = 0;
    // One leading '+' is stepped over by hand. If a '-' follows it, signTwice rejects the word.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(begin, end, value);
    const bool signTwice = begin != text.data() && begin != end && *begin == '-';
    // A number too large for long long is still well formed, so it goes on to be reported as out
    // of range rather than malformed.
    const bool number = begin != end && !signTwice && stop == end &&
                        (error == std::errc() || error == std::errc::result_out_of_range);
    if (!number)
        return fail(std::string("malformed ") + what + " index " + quoted(text));
    const std::string named = std::string(what) + " index " + std::string(text);
    if (error == std::errc() && value == 0)
        return fail(named + ": indices count from 1");
    // For negatives, -(value + 1) cannot overflow even for the most negative long long. With count
    // 5: -5 gives 4 < 5 and fits, while -6 gives 5 and does not.
    const bool fits = error == std::errc() && (value > 0 ? uint64_t(value) <= count : uint64_t(-(value + 1)) < count);
    if (!fits)
        return fail(named + " out of range (" + std::to_string(count) + " " + countName + ")");
    // With count 5: 2 gives entry 1, -1 gives entry 4 (the latest), and -5 gives entry 0.
    index = uint32_t(value > 0 ? value - 1 : int64_t(count) + value);
    return true;
}

// v, v/vt, v//vn or v/vt/vn.
bool ObjParser::corner(std::string_view word, ObjCorner& corner)
{
    std::string_view parts[3];
    size_t partCount = 0;
    // Splits at slashes. A slash found after the third part makes a fourth part, which fails here,
    // as "1/2/3/4" does.
    for (size_t start = 0;; ++partCount) {
        const size_t slash = word.find('/', start);
        if (partCount == 3) return fail("malformed face corner " + quoted(word));
        parts[partCount] = word.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (slash == std::string_view::npos) { ++partCount; break; }
        start = slash + 1;
    }
    // An empty position is always malformed, and so is an empty last part ("1/" or "1/2/"). An
    // empty middle part is allowed, which is the v//vn form.
    const bool bad = parts[0].empty() || (partCount == 2 && parts[1].empty()) || (partCount == 3 && parts[2].empty());
    if (bad)
        return fail("malformed face corner " + quoted(word));
    // The reset makes an absent texture or normal stay none rather than keep the previous corner's
    // index.
    corner = ObjCorner{};
    // Indices are checked against the entries read so far, so a face can only name v, vt and vn
    // lines above it.
    if (!index(parts[0], "face", model_.positions.size(), "vertices", corner.position))
        return false;
    if (partCount > 1 && !parts[1].empty() &&
        !index(parts[1], "texture", model_.texCoords.size(), "texture coordinates", corner.texture))
        return false;
    if (partCount > 2 && !index(parts[2], "normal", model_.normals.size(), "normals", corner.normal))
        return false;
    return true;
}

// A polygon becomes a fan of triangles round its first corner.
bool ObjParser::face(const Words& words)
{
    if (words.size() < 4)
        return fail("a face needs at least 3 corners, not " + std::to_string(words.size() - 1));
    ObjCorner first, previous, current;
    for (size_t i = 1; i < words.size(); ++i) {
        if (!corner(words[i], current))
            return false;
        // A single such corner makes buildMesh generate a layout for every position, and
        // meshFileBytesFor counts those entries.
        if (current.texture == ObjCorner::none)
            model_.cornerWithoutTexture = true;
        // From the third corner on, each corner closes a triangle with the first and the previous
        // one: corners 1 2 3 4 give (1,2,3) and (1,3,4).
        if (i >= 3)
            model_.triangles.push_back({first, previous, current});
        if (i == 1) first = current;
        previous = current;
    }
    // The number of triangles just pushed, one fewer than the corners after the first; smoothSums
    // relies on this to find each face's fan.
    model_.fanSizes.push_back(uint32_t(words.size() - 3));
    return true;
}

bool ObjParser::withinLimits()
{
    // Checked after each statement that adds data, so reading stops at the first statement that
    // takes the model past the limit.
    const uint64_t bytes = meshFileBytesFor(model_);
    if (bytes <= limits_.fileBytes)
        return true;
    return fail("mesh too large for a mesh file: " + std::to_string(bytes) + " bytes, at most " + std::to_string(limits_.fileBytes));
}

bool ObjParser::statement(const Words& words)
{
    // Blank and comment-only lines arrive with no words.
    if (words.empty())
        return true;
    std::array<float, 3> xyz;
    switch (statementFor(words[0])) {
    case ObjStatement::Position:
        if (!numbers(words, 3, 4, xyz)) return false;
        model_.positions.push_back(xyz);
        break;
    case ObjStatement::TexCoord:
        if (!numbers(words, 1, 3, xyz)) return false;
        model_.texCoords.push_back({xyz[0], xyz[1]});
        break;
    case ObjStatement::Normal:
        if (!numbers(words, 3, 3, xyz)) return false;
        model_.normals.push_back(xyz);
        break;
    case ObjStatement::Face:
        if (!face(words)) return false;
        break;
    // Returns before the size check, since nothing was added.
    case ObjStatement::Ignored:
        return true;
    case ObjStatement::PointOrLine:
        return fail("points and lines cannot be converted, only faces (" + quoted(words[0]) + ")");
    case ObjStatement::FreeForm:
        return fail("curves and surfaces cannot be converted (" + quoted(words[0]) + ")");
    case ObjStatement::Unknown:
        return fail("unknown statement " + quoted(words[0]));
    }
    return withinLimits();
}

}  // namespace

uint64_t meshFileBytesFor(const ObjModel& model)
{
    // The generated layout adds one texture coordinate per position, the same as buildMesh
    // appends.
    const uint64_t generated = model.cornerWithoutTexture ? model.positions.size() : 0;
    return meshfile::meshFileBytes(model.positions.size(), model.triangles.size(), model.texCoords.size() + generated);
}

bool readObj(std::string_view text, ObjModel& model, ObjProblem& problem, ObjLimits limits)
{
    // Both are reset, so a false return leaves the model holding what was read before the failing
    // statement.
    model = ObjModel{};
    problem = ObjProblem{};
    ObjLines lines(text);
    ObjParser parser(model, problem, limits);
    Words words;
    while (lines.next(words))
        if (!parser.statement(words)) {
            // The line is set here because fail records only the message.
            problem.line = lines.lineNumber();
            return false;
        }
    return true;
}
