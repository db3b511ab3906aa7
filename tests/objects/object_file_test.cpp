// Object files read through the archive: which lines make objects, where reading stops, names,
// parents and the loading-progress reports.
#include "objects/object_file.h"

#include "core/loading_progress.h"
#include "objects/billboard.h"
#include "objects/flame.h"
#include "objects/flare.h"
#include "objects/mesh_object.h"
#include "objects/particle_system.h"
#include "objects/sphere.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "sphere:name", "mesh:name", "billboard", "flare", "flame" or "ps" for each object, in list order.
std::vector<std::string> describe(const ObjectList& list)
{
    std::vector<std::string> kinds;
    for (const SceneObject* object : list) {
        // The first cast that succeeds decides the label, and only spheres and meshes show their
        // names. Any other object gives "?".
        if (dynamic_cast<const Sphere*>(object))
            kinds.push_back(std::string("sphere:") + object->name);
        else if (dynamic_cast<const MeshObject*>(object))
            kinds.push_back(std::string("mesh:") + object->name);
        else if (dynamic_cast<const Billboard*>(object))
            kinds.push_back("billboard");
        else if (dynamic_cast<const Flare*>(object))
            kinds.push_back("flare");
        else if (dynamic_cast<const Flame*>(object))
            kinds.push_back("flame");
        else if (dynamic_cast<const ParticleSystem*>(object))
            kinds.push_back("ps");
        else
            kinds.push_back("?");
    }
    return kinds;
}

struct GrammarCase {
    const char* label;
    std::string text;
    std::vector<std::string> objects;
};

void PrintTo(const GrammarCase& c, std::ostream* out) { *out << c.label; }

// In the second case the ps block opened by psst runs to the first end, so sphere and begin x
// inside it are only lines of that block. A name over 14 characters keeps a through n.
const GrammarCase grammarCases[] = {
    {"any line beginning with sphere is a sphere", "spheres and moons\nbegin a\nend\nENDWORLD\n", {"sphere:a"}},
    {"ps lines are particle systems",
     "psst\nbegin\nsphere\nbegin x\nend\nsphere\nbegin b\nend\nENDWORLD\n", {"ps", "sphere:b"}},
    {"every kind's block makes its object",
     "flare\nbegin\nsphere\nend\nflame\nbegin\nsphere\nend\nmesh\nbegin m\nsphere\nend\nbillboard\nbegin\nend\n",
     {"flare", "flame", "mesh:m", "billboard"}},
    {"ENDWORLD stops reading although blocks follow", "sphere\nbegin a\nend\nENDWORLD\nsphere\nbegin b\nend\n",
     {"sphere:a"}},
    {"a capital first letter is not a kind", "Sphere\nbegin a\nend\nBillboard\nbegin\nend\n", {}},
    {"a tab before the kind hides it", "\tsphere\nbegin a\nend\n", {}},
    {"dir, blank and stray lines between blocks are ignored",
     "dir worlds\n\n# comment\nsphere\nbegin a\nend\nstray\n", {"sphere:a"}},
    {"a begin line without a name gives the empty name", "sphere\nbegin\nend\n", {"sphere:"}},
    {"the name is cut to 14 characters", "sphere\nbegin abcdefghijklmnopqrstu\nend\n", {"sphere:abcdefghijklmn"}},
    {"a file without ENDWORLD ends at its data", "sphere\nbegin a\nend\nbillboard\nbegin\nend",
     {"sphere:a", "billboard"}},
    {"a block cut after begin is kept", "sphere\nbegin a\nradius 2\n", {"sphere:a"}},
    {"a kind line with no block after it makes nothing", "sphere\nbegin a\nend\nsphere\n", {"sphere:a"}},
    {"a file of nothing but a kind line", "billboard", {}},
    {"an empty file", "", {}},
    {"a 10,000-character line between blocks is cut and ignored",
     "sphere\nbegin a\nend\n" + std::string(10000, 's') + "\nbillboard\nbegin\nend\n", {"sphere:a", "billboard"}},
    {"a 10,000-character kind line: its rest is dropped, not read as lines",
     "sphere" + std::string(10000, 'x') + "\nbegin b\nend\n", {"sphere:b"}},
};

class ObjectFileGrammar : public ObjectGLTest, public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(ObjectFileGrammar, MakesTheObjectsOfTheFile)
{
    // read parses the text through the fixture's archive, and describe turns the result into
    // comparable strings.
    EXPECT_EQ(describe(read(GetParam().text)), GetParam().objects);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectFileGrammar, ::testing::ValuesIn(grammarCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using ObjectFile = ObjectGLTest;

TEST_F(ObjectFile, AMissingFileReadsNothing)
{
    ObjectList list;
    // A path the archive does not hold must add nothing to the list.
    readObjectFile(list, "nowhere.txt");
    EXPECT_TRUE(list.empty());
}

TEST_F(ObjectFile, LinesBeforeBeginAndTabbedKeywordsAreIgnored)
{
    // radius 9 before begin and the tabbed radius 7 are both ignored, so radius stays at 5, the
    // value a sphere has without a counted radius line. Leading spaces do not hide alpha.
    const ObjectList list = read("sphere\nradius 9\nbegin a\n\tradius 7\n  alpha 0.5\nend\n");
    ASSERT_EQ(list.size(), 1u);
    const auto& sphere = *dynamic_cast<const Sphere*>(list.front());
    EXPECT_EQ(sphere.radius, 5.0f);
    EXPECT_EQ(sphere.alpha, 0.5f);
}

TEST_F(ObjectFile, OverLongLinesInsideABlockAreCutNotOverrun)
{
    // Both lines exceed 10,000 characters. The name keeps its first 14, and the radius line still
    // reads as 8.
    const ObjectList list =
        read("sphere\nbegin " + std::string(10000, 'n') + "\nradius 8." + std::string(10000, '0') + "\nend\n");
    ASSERT_EQ(list.size(), 1u);
    const auto& sphere = *dynamic_cast<const Sphere*>(list.front());
    EXPECT_STREQ(sphere.name, "nnnnnnnnnnnnnn");
    EXPECT_EQ(sphere.radius, 8.0f);
}

TEST_F(ObjectFile, FindObjectGivesTheFirstOfEqualNamesAndNeverTheEmptyName)
{
    // The unnamed sphere comes first, so a search for the empty name would reach it first. Lookup
    // is case-sensitive, so Twin finds nothing.
    const ObjectList list = read("sphere\nbegin\nend\n"
                                 "sphere\nbegin twin\nradius 1\nend\n"
                                 "sphere\nbegin twin\nradius 2\nend\n"
                                 "billboard\nbegin flag\nend\n");
    ASSERT_EQ(list.size(), 4u);
    const auto* twin = dynamic_cast<const Sphere*>(findObject(list, "twin"));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->radius, 1.0f);
    EXPECT_EQ(findObject(list, ""), nullptr);
    EXPECT_EQ(findObject(list, "flag"), nullptr) << "a billboard keeps no name";
    EXPECT_EQ(findObject(list, "Twin"), nullptr);
}

// Global so the handler below can be a lambda without captures.
int progressReports = 0;

TEST_F(ObjectFile, ReportsProgressAfterEachObjectAndGeometryLine)
{
    archive_.add("meshes\\ship.dat", "");
    progressReports = 0;
    setLoadingProgressHandler([] { ++progressReports; });
    // Three objects and one geometry line make 4 reports. The blank line, dir and ENDWORLD make
    // none.
    const ObjectList list = read("sphere\nbegin a\nend\n\ndir x\n"
                                 "geometry meshes\\ship.dat\n"
                                 "mesh\nbegin one\nend\nmesh\nbegin two\nend\nENDWORLD\n");
    // Cleared so later tests do not keep counting into this global.
    setLoadingProgressHandler(nullptr);
    EXPECT_EQ(progressReports, 4);
    EXPECT_EQ(describe(list), (std::vector<std::string>{"sphere:a", "mesh:one", "mesh:two"}));
}

// Parent frame: right (0, 0, 1), look (1, 0, 0), so the third axis is cross(right, look) = (0, 1, 0).
TEST(FollowParent, PlacesTheOffsetInTheParentsFrame)
{
    StillObject parent("p", {10, 0, 0});
    parent.right = {0, 0, 1};
    parent.look = {1, 0, 0};
    // Offset x maps to right, y to the third axis and z to look, each added to the parent's
    // position (10, 0, 0).
    expectVecNear(followParent(parent, {1, 0, 0}), {10, 0, 1});
    expectVecNear(followParent(parent, {0, 1, 0}), {10, 1, 0});
    expectVecNear(followParent(parent, {0, 0, 1}), {11, 0, 0});
}

}  // namespace
