// ssdcheck run as a program on small archives: a clean show checks clean, each kind of fault is
// reported on a line of its own, and bad arguments are refused.
#include "support/jpeg_maker.h"
#include "support/mesh_maker.h"
#include "support/test_archive.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

// Every test runs the ssdcheck program built into the directory named by the VANTRELLE_BINARY_DIR
// macro.
const std::string tool = std::string(VANTRELLE_BINARY_DIR) + "/ssdcheck";

using RunResult = ToolRun;

// This is a camera track of two keyframes, at time 0 at the origin and at time 1 at x = 10. It is
// appended to every scene so that each scene has the two keys it needs; the "camera track never
// ends" case shows that a track with one key is reported.
const std::string keys = "KEYFRAMES\n"
                         "keyframe\ntime 0\nposition V(0 0 0)\nquaternion Q(0 0 0 1)\nend\n"
                         "keyframe\ntime 1\nposition V(10 0 0)\nquaternion Q(0 0 0 1)\nend\n"
                         "ENDKEYS\n";

// A galaxy whose four first scenes lead to the planet world "home", which plays its one scene
// again and again, or goes back to the galaxy while the Galaxy setting is on.
std::map<std::string, std::string> cleanShow()
{
    // Archive names use backslashes. h\objects.txt has parents the check accepts: a billboard on
    // sphere planet with a zero offset, a flame on mesh hull, and a flare offset from hull.
    // h\scene0.txt orients probe, which is the sphere of dynamic.txt, and regworld names
    // blue_galaxy.
    std::map<std::string, std::string> show = {
        {"env.txt", "env space\nfirstpass sky.txt\nend\nENV_END\n"},
        {"sky.txt", "sphere\nbegin dome\nenv\ntexture tex\\sky.jpg\nend\nENDWORLD\n"},
        {"worlds.txt", "world blue_galaxy\nenv space\nobjects g\\objects.txt\nscenedir g\\\nend\n"
                       "world home\nenv space\nobjects h\\objects.txt\nscenedir h\\\nend\nWORLD_END\n"},
        {"dynamic.txt", "sphere\nbegin probe\nradius 2\nend\nENDWORLD\n"},
        {"g\\objects.txt", "billboard\nbegin\nsize 40\ntexture tex\\sky.jpg\nend\nENDWORLD\n"},
        {"h\\objects.txt", "geometry meshes\\rock.dat\nsphere\nbegin planet\ntexture tex\\sky.jpg\nend\n"
                           "billboard\nbegin\nparent planet V(0 0 0)\nend\nflare\nbegin\nsize 3\nlenseffect\n"
                           "\tsize 1\n\ttexture tex\\sky.jpg\n\ttexture tex\\sky.jpg\n\ttexture tex\\sky.jpg\n"
                           "end\nmesh\nbegin hull\nend\nflame\nbegin\nparent hull\nend\nflare\nbegin\nparent hull V(1 2 3)\nend\n"
                           "ENDWORLD\n"},
        {"h\\scene0.txt", "scene\nfback 0 1\nrandom 0\nnext scene\nregworld blue_galaxy\nregnext scene\norient probe\n"
                          "set probe\nkeyframe\ntime 0\nposition V(0 0 0)\nend\nENDKEYS\n" + keys + "end\n"},
    };
    // This adds scene0 to scene3 in folder g. Each one sends the show to world home and carries
    // the same two-key track.
    for (int scene = 0; scene < 4; ++scene)
        show["g\\scene" + std::to_string(scene) + ".txt"] = "scene\nrandom 0\nworld home\nnext scene\n" + keys + "end\n";
    return show;
}

class SsdcheckCli : public ::testing::Test {
protected:
    // The directory must exist before pack writes show.ssd into it and before the tool is run
    // there.
    void SetUp() override { std::filesystem::create_directories(dir_.path()); }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dir_.path(), ignored);
    }

    // Packs the scripts with a texture and the meshes every object file loads.
    std::string pack(const std::map<std::string, std::string>& scripts, bool withSphereMesh = true) const
    {
        // Every archive holds the same fixed texture and meshes. The scripts are stored after
        // them, which lets a fault case add extra entries such as tex\notes.jpg or
        // meshes\flat.dat.
        TestArchive archive;
        // The default JpegRecipe gives a picture that decodes, and unitTriangleRecipe gives a mesh
        // with a triangle, so the clean show passes the texture and mesh checks.
        const std::vector<uint8_t> jpeg = makeJpeg(JpegRecipe{});
        const std::vector<uint8_t> meshBytes = makeMeshFile(unitTriangleRecipe());
        const std::string mesh(meshBytes.begin(), meshBytes.end());
        archive.stored("tex\\sky.jpg", std::string(jpeg.begin(), jpeg.end()));
        archive.stored("meshes\\env.dat", mesh).stored("meshes\\rock.dat", mesh);
        // Only SharedSphereMeshMissingIsReportedOnce passes false here.
        if (withSphereMesh)
            archive.stored("meshes\\sphere.dat", mesh);
        for (const auto& [name, text] : scripts)
            archive.stored(name, text);
        // The path is the same on every call, so each pack overwrites the archive of the previous
        // one. The fault loop depends on this when it repacks once per case.
        const std::string path = dir_.path() + "/show.ssd";
        archive.writeTo(path);
        return path;
    }

    // The arguments are passed as one string, and the working directory is the temporary
    // directory. This is why the clean test looks for log.txt there.
    RunResult run(const std::string& arguments) const { return runTool(tool, arguments, dir_.path()); }

    // The path() of this TempFile is used as a directory, not as a file.
    TempFile dir_{"ssdcheck"};
};

TEST_F(SsdcheckCli, CleanShowChecksCleanAndLeavesNoLog)
{
    // The archive path is the only argument. A clean show must exit 0, print nothing on either
    // stream, and write no log.txt.
    const RunResult r = run(pack(cleanShow()));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/log.txt"));
}

TEST_F(SsdcheckCli, BadArgumentsAndNonArchivesAreRefused)
{
    // This file exists and can be read, but it is no archive. The tool must refuse it and name it
    // in the error.
    const std::string notArchive = dir_.path() + "/notes.txt";
    std::ofstream(notArchive) << "not an archive\n";
    // errorHolds is only a piece that the error text must contain, not the whole message. The
    // paths are wrapped in single quotes inside the argument string.
    const struct {
        std::string arguments;
        std::string errorHolds;
    } cases[] = {
        {"", "usage: ssdcheck ARCHIVE"},
        {"a.ssd b.ssd", "usage: ssdcheck ARCHIVE"},
        {"--frobnicate", "usage: ssdcheck ARCHIVE"},
        {"'" + notArchive + "'", notArchive},
        {"'" + dir_.path() + "/absent.ssd'", "absent.ssd"},
    };
    // Every refusal exits 2 and prints nothing on stdout. Exit 2 is kept apart from exit 1, which
    // means findings; --help alone exits 0.
    for (const auto& c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.errorHolds), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
    EXPECT_EQ(run("--help").status, 0);
}

struct FaultCase {
    const char* what;
    std::map<std::string, std::string> changes;  // entries replaced or added; an empty text removes
    std::string finding;                          // a whole line of the report
};

std::string withKeys(const std::string& commands) { return "scene\nrandom 0\n" + commands + keys + "end\n"; }


// The clean show's worlds and a third one, "lonely", on line 11.
std::string lonelyWorlds()
{
    const std::string worlds = cleanShow()["worlds.txt"];
    return worlds.substr(0, worlds.rfind("WORLD_END")) + "world lonely\nscenedir l\\\nend\nWORLD_END\n";
}

// Each case changes the clean show with one fault and names one exact report line, made of file,
// line number and message. In "world never reached", lonely has a scene, but no scene chain leads
// there. In the Galaxy case, only a regworld command leads there.
std::vector<FaultCase> faultCases()
{
    return {
        {"object file missing", {{"worlds.txt", "world blue_galaxy\nobjects g\\gone.txt\nscenedir g\\\nend\n"
                                                "world home\nscenedir h\\\nend\nWORLD_END\n"}},
         "worlds.txt: 2: object file 'g\\gone.txt' is not in the archive"},
        {"texture missing", {{"sky.txt", "sphere\nbegin dome\nenv\ntexture tex\\gone.jpg\nend\nENDWORLD\n"}},
         "sky.txt: 4: texture 'tex\\gone.jpg' is not in the archive"},
        {"mesh missing", {{"g\\objects.txt", "geometry meshes\\gone.dat\nENDWORLD\n"}},
         "g\\objects.txt: 1: mesh 'meshes\\gone.dat' is not in the archive"},
        {"texture no picture", {{"sky.txt", "sphere\nbegin dome\nenv\ntexture tex\\notes.jpg\nend\nENDWORLD\n"},
                                {"tex\\notes.jpg", "plain text"}},
         "sky.txt: 4: texture 'tex\\notes.jpg' is no picture the program can decode"},
        {"mesh without triangles", {{"g\\objects.txt", "geometry meshes\\flat.dat\nENDWORLD\n"}, {"meshes\\flat.dat", "flat"}},
         "g\\objects.txt: 1: mesh 'meshes\\flat.dat' holds no triangle"},
        {"list missing", {{"env.txt", ""}}, "env.txt: not in the archive"},
        {"dynamic objects missing", {{"dynamic.txt", ""}}, "dynamic.txt: not in the archive"},
        {"sphere keyword misspelt", {{"sky.txt", "sphere\nbegin dome\nlihgt\nend\nENDWORLD\n"}},
         "sky.txt: 3: 'lihgt' matches no keyword of a sphere block"},
        {"kind word misspelt", {{"sky.txt", "Sphere\nbegin dome\nenv\nend\nENDWORLD\nshpere\nbegin\nend\n"}},
         "sky.txt: 2: a block with no kind line before it is passed over (is the kind word misspelt?)"},
        {"flare keyword misspelt", {{"g\\objects.txt", "flare\nbegin\nsise 3\nend\nENDWORLD\n"}},
         "g\\objects.txt: 3: 'sise 3' matches no keyword of a flare block"},
        {"world entry keyword misspelt", {{"worlds.txt", "world blue_galaxy\nscenedir g\\\nobjcts g\\objects.txt\nend\n"
                                                         "world home\nscenedir h\\\nend\nWORLD_END\n"}},
         "worlds.txt: 3: 'objcts g\\objects.txt' matches no keyword of a world entry"},
        {"scene command misspelt", {{"g\\scene0.txt", "scene\nrandom 0\nworld home\nnxet scene\nnext scene\n" + keys + "end\n"}},
         "g\\scene0.txt: 4: 'nxet scene' matches no scene command"},
        {"keyframe keyword misspelt", {{"g\\scene1.txt", "scene\nworld home\nnext scene\nKEYFRAMES\nkeyframe\ntime 0\n"
                                                         "postion V(1 2 3)\nend\nkeyframe\ntime 1\nend\nENDKEYS\nend\n"}},
         "g\\scene1.txt: 7: 'postion V(1 2 3)' matches no keyword of a keyframe"},
        {"object name too long", {{"sky.txt", "sphere\nbegin dome_of_the_night_sky\nend\nENDWORLD\n"}},
         "sky.txt: 2: object name 'dome_of_the_night_sky' is longer than 14 characters"},
        {"environment name too long", {{"env.txt", "env space_beyond_the_stars\nend\nENV_END\n"}},
         "env.txt: 1: environment name 'space_beyond_the_stars' is longer than 19 characters"},
        {"world name too long", {{"worlds.txt", "world blue_galaxy\nscenedir g\\\nend\nworld home_of_the_brave_and_free\n"
                                                "scenedir h\\\nend\nWORLD_END\n"}},
         "worlds.txt: 4: world name 'home_of_the_brave_and_free' is longer than 21 characters"},
        {"scene folder too long", {{"worlds.txt", "world blue_galaxy\nscenedir g\\\nend\nworld home\n"
                                                  "scenedir scenes\\of\\a\\very\\deep\\folder\\that\\goes\\on\\and\\on\\and\\\nend\nWORLD_END\n"}},
         "worlds.txt: 5: scene folder 'scenes\\of\\a\\very\\deep\\folder\\that\\goes\\on\\and\\on\\and\\' is longer than 49 characters"},
        {"texture name too long", {{"sky.txt", "sphere\nbegin\ntexture textures\\a_very_long_texture_name.jpg\nend\nENDWORLD\n"}},
         "sky.txt: 3: file name 'textures\\a_very_long_texture_name.jpg' is longer than 31 characters"},
        {"next scene name too long", {{"h\\scene0.txt", withKeys("next a_scene_name_of_great_length_\n")}},
         "h\\scene0.txt: 3: next scene name 'a_scene_name_of_great_length_0.txt' is longer than 31 characters"},
        {"orient names no dynamic object", {{"h\\scene0.txt", withKeys("next scene\norient nobody\n")}},
         "h\\scene0.txt: 4: \"orient\" names 'nobody', which dynamic.txt lacks"},
        {"world command names no world", {{"h\\scene0.txt", withKeys("world nowhere\nnext scene\n")}},
         "h\\scene0.txt: 3: no world of worlds.txt is named 'nowhere'"},
        {"world never reached", {{"worlds.txt", lonelyWorlds()},
                                 {"l\\scene0.txt", withKeys("next scene\n")}},
         "worlds.txt: 11: no scene chain reaches world 'lonely'"},
        {"world reached only with Galaxy on", {{"worlds.txt", lonelyWorlds()},
                                               {"h\\scene0.txt", withKeys("next scene\nregworld lonely\n")},
                                               {"l\\scene0.txt", withKeys("world home\nnext scene\n")}},
         "worlds.txt: 11: no scene chain reaches world 'lonely' with the Galaxy setting off"},
        {"chain ends in a missing script", {{"h\\scene0.txt", withKeys("next gone\n")}},
         "h\\gone0.txt: scene script not in the archive: the chain from h\\scene0.txt ends here"},
        {"parent not read before", {{"g\\objects.txt", "flare\nbegin\nparent ship V(0 0 0)\nend\nmesh\nbegin ship\nend\nENDWORLD\n"}},
         "g\\objects.txt: 3: the flare's parent 'ship' is no sphere or mesh read before it into the same list: it has no parent"},
        {"parent in another list", {{"g\\objects.txt", "flame\nbegin\nparent probe\nend\nENDWORLD\n"}},
         "g\\objects.txt: 3: the flame's parent 'probe' is no sphere or mesh read before it into the same list: it has no parent"},
        {"flame on a sphere", {{"dynamic.txt", "sphere\nbegin probe\nend\nflame\nbegin\nparent probe\nend\nENDWORLD\n"}},
         "dynamic.txt: 6: the flame's parent 'probe' is a sphere, which has no frame for a flame"},
        {"offset from a sphere", {{"dynamic.txt", "sphere\nbegin probe\nend\nbillboard\nbegin\nparent probe V(0 2 0)\nend\nENDWORLD\n"}},
         "dynamic.txt: 6: the billboard's parent 'probe' is a sphere, which has no frame for an offset"},
        {"camera track never ends", {{"h\\scene0.txt", "scene\nrandom 0\nnext scene\nKEYFRAMES\nkeyframe\ntime 0\nend\nENDKEYS\nend\n"}},
         "h\\scene0.txt: the camera track has fewer than two keys: the scene never ends"},
    };
}

TEST_F(SsdcheckCli, EachFaultIsReportedOnALineOfItsOwn)
{
    // Each case starts from a fresh clean show. An empty text in changes erases that entry, so the
    // "not in the archive" cases can remove a script.
    for (const FaultCase& fault : faultCases()) {
        std::map<std::string, std::string> show = cleanShow();
        for (const auto& [name, text] : fault.changes) {
            if (text.empty())
                show.erase(name);
            else
                show[name] = text;
        }
        // pack rewrites show.ssd, so no fault carries over into the next case.
        const RunResult r = run(pack(show));
        // Exit status 1 means the archive was read and faults were found. Refused arguments give
        // 2.
        EXPECT_EQ(r.status, 1) << fault.what << "\n" << r.out << r.err;
        // The finding is matched as one whole line of stdout. Other findings that the same change
        // causes may be printed beside it without failing the case.
        const std::vector<std::string> lines = linesOf(r.out);
        EXPECT_NE(std::find(lines.begin(), lines.end(), fault.finding), lines.end())
            << fault.what << ": expected\n  " << fault.finding << "\ngot\n" << r.out;
    }
}

TEST_F(SsdcheckCli, SharedSphereMeshMissingIsReportedOnce)
{
    // Passing false leaves out only meshes\sphere.dat. The whole of stdout must be this single
    // line, not one line per object file.
    const RunResult r = run(pack(cleanShow(), false));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "meshes\\sphere.dat: not in the archive (every object file loads it)\n");
}

}  // namespace
