// What ssdmesh import refuses: each kind of fault is named with its file and line, exits 1 and
// leaves no output behind; wrong arguments show the usage and exit 2.
#include "ssdmesh_fixture.h"

#include "obj_reader.h"

namespace meshtest {
namespace {

const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";  // lines 1 to 3

struct Refusal {
    const char* what;
    std::string obj;
    // The message is compared in full after the prefix, including the line number.
    std::string message;  // after "in.obj:"
};

std::vector<Refusal> refusals()
{
    return {
        {"face index past the vertices", triangle + "f 1 2 9\n", "4: face index 9 out of range (3 vertices)"},
        {"face index 0", triangle + "f 0 1 2\n", "4: face index 0: indices count from 1"},
        {"negative index past the first", triangle + "f -1 -2 -4\n", "4: face index -4 out of range (3 vertices)"},
        {"index to a vertex still to come", triangle + "f 1 2 4\nv 1 1 0\n", "4: face index 4 out of range (3 vertices)"},
        {"huge index", triangle + "f 1 2 99999999999999999999999\n", "4: face index 99999999999999999999999 out of range (3 vertices)"},
        {"texture index past the coordinates", triangle + "vt 0 0\nf 1/1 2/2 3/1\n", "5: texture index 2 out of range (1 texture coordinates)"},
        {"normal index without normals", triangle + "f 1//1 2//1 3//1\n", "4: normal index 1 out of range (0 normals)"},
        {"corner with four parts", triangle + "f 1/1/1/1 2 3\n", "4: malformed face corner '1/1/1/1'"},
        {"corner ending in a slash", triangle + "f 1/ 2 3\n", "4: malformed face corner '1/'"},
        {"corner without a position", triangle + "f /1 2 3\n", "4: malformed face corner '/1'"},
        {"index that is no number", triangle + "f 1 2 three\n", "4: malformed face index 'three'"},
        {"index with a fraction", triangle + "f 1 2 3.0\n", "4: malformed face index '3.0'"},
        {"two signs", triangle + "f 1 2 +-3\n", "4: malformed face index '+-3'"},
        {"face of two corners", triangle + "f 1 2\n", "4: a face needs at least 3 corners, not 2"},
        {"position of two numbers", "v 1 2\n", "1: 'v' takes 3 to 4 numbers, not 2"},
        {"normal of four numbers", "vn 1 2 3 4\n", "1: 'vn' takes 3 numbers, not 4"},
        {"coordinate without numbers", "vt\n", "1: 'vt' takes 1 to 3 numbers, not 0"},
        {"word among the numbers", "v 1 2 x\n", "1: not a number: 'x'"},
        {"number with a tail", "v 1 2 3x\n", "1: not a number: '3x'"},
        {"not a number", "v nan 0 0\n", "1: not a number: 'nan'"},
        {"infinity", "vn 0 0 -inf\n", "1: number out of range: '-inf'"},
        {"number beyond single precision", "v 1e39 0 0\n", "1: number out of range: '1e39'"},
        {"a line element", triangle + "l 1 2\n", "4: points and lines cannot be converted, only faces ('l')"},
        {"a point element", triangle + "p 1\n", "4: points and lines cannot be converted, only faces ('p')"},
        {"a curve", "cstype bspline\n", "1: curves and surfaces cannot be converted ('cstype')"},
        {"a basis matrix", triangle + "bmat u 1 0 0 1\n", "4: curves and surfaces cannot be converted ('bmat')"},
        {"a surface", triangle + "deg 1 1\nsurf 0 1 0 1 1 2 3\n", "4: curves and surfaces cannot be converted ('deg')"},
        {"a parameter vertex", "vp 0.5\n", "1: curves and surfaces cannot be converted ('vp')"},
        {"unknown statement", triangle + "\n# fine so far\nvx 1 2 3\n", "6: unknown statement 'vx'"},
        {"fault on a continued line: its first line", triangle + "f 1 \\\n 2 \\\n 7\n", "4: face index 7 out of range (3 vertices)"},
        {"CR LF lines count as one", "v 0 0 0\r\nv 0 0\r\n", "2: 'v' takes 3 to 4 numbers, not 2"},
    };
}

TEST_F(SsdmeshTest, EachFaultIsNamedWithItsLineAndLeavesNoOutput)
{
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.what);
        // The expected error starts with "in.obj:", so import reads its model from in.obj.
        const ToolRun result = import(refusal.obj);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "in.obj:" + refusal.message + "\n");
        EXPECT_EQ(result.out, "");
        // A failed import must leave neither the output nor the .part file it writes on the way.
        EXPECT_FALSE(exists("out.dat"));
        EXPECT_FALSE(exists("out.dat.part"));
    }
}

TEST_F(SsdmeshTest, AFailedImportLeavesAnEarlierOutputAsItWas)
{
    // The output already exists. A refused input, where index 4 is out of range, must leave its
    // content untouched.
    write("out.dat", "earlier");
    write("in.obj", triangle + "f 1 2 4\n");
    EXPECT_EQ(run("import in.obj out.dat").status, 1);
    EXPECT_EQ(readText(path("out.dat")), "earlier");
}

struct FileFault {
    const char* what;
    std::string arguments;
    std::string message;
};

TEST_F(SsdmeshTest, FilesThatCannotBeReadOrWrittenAreNamed)
{
    // The input is valid, so only the file faults below can fail.
    write("in.obj", triangle + "f 1 2 3\n");
    std::filesystem::create_directories(path("folder"));
    // Each message names the path, the action and the system's error text, such as "No such file
    // or directory" or "Is a directory".
    const std::vector<FileFault> faults = {
        {"missing input", "import none.obj out.dat", "none.obj: cannot read: No such file or directory"},
        {"input is a folder", "import folder out.dat", "folder: cannot read: Is a directory"},
        {"output in a missing folder", "import in.obj gone/out.dat", "gone/out.dat: cannot write: No such file or directory"},
        {"output is a folder", "import in.obj folder", "folder: cannot write: Is a directory"},
        {"missing mesh file", "info none.dat", "none.dat: cannot read: No such file or directory"},
    };
    for (const FileFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const ToolRun result = run(fault.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, fault.message + "\n");
        EXPECT_FALSE(exists("out.dat"));
        // Writing into gone/out.dat must not create the missing folder.
        EXPECT_FALSE(exists("gone"));
    }
    // When the output named is a folder, that folder must survive and no folder.part may be left.
    EXPECT_TRUE(std::filesystem::is_directory(path("folder")));
    EXPECT_FALSE(exists("folder.part"));
}

TEST_F(SsdmeshTest, WrongArgumentsShowTheUsage)
{
    write("in.obj", triangle + "f 1 2 3\n");
    // The cases cover no command, an unknown command, a missing command word, too few or too many
    // operands, and a command in capitals, so the command word is case sensitive.
    for (const char* arguments : {"", "in.obj out.dat", "convert in.obj out.dat", "import", "import in.obj",
                                  "import in.obj out.dat extra", "info", "info a.dat b.dat", "IMPORT in.obj out.dat"}) {
        SCOPED_TRACE(arguments);
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.status, 2);
        // rfind with position 0 is a starts-with check, so the usage line must open the error
        // text.
        EXPECT_EQ(result.err.rfind("usage: ssdmesh import IN.obj OUT.dat\n", 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(exists("out.dat"));
    }
    const ToolRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: ssdmesh", 0), 0u);
}

// The file's counts and sizes are 32-bit: the first line that would make it larger is refused.
struct Growth {
    const char* what;
    std::string obj;
    // This is passed as the fileBytes limit of ObjLimits.
    uint64_t limit;
    size_t line;  // 0: it fits
};

TEST(SsdmeshLimits, TheFirstLineThatOutgrowsTheFileIsRefused)
{
    // The size is a 12-byte header, 12 bytes per position, 60 per triangle and 8 per texture
    // coordinate. One triangle with three generated coordinates gives 12 + 36 + 60 + 24 = 132.
    const uint64_t oneTriangle = 12 + 3 * 12 + 60 + 3 * 8;  // with a generated layout
    const std::vector<Growth> cases = {
        {"exactly the limit", triangle + "f 1 2 3\n", oneTriangle, 0},
        {"the face passes it", triangle + "f 1 2 3\n", oneTriangle - 1, 4},
        {"the face's generated layout passes it", triangle + "vt 0 0\nf 1/1 2/1 3\n", oneTriangle - 1, 5},
        {"a vertex after the face passes it", triangle + "f 1 2 3\nv 1 1 1\n", oneTriangle + 19, 5},
        {"a vertex passes it before any face", triangle, 12 + 2 * 12, 3},
        {"a fan of many triangles", triangle + "v 1 1 0\nf 1 2 3 4 1 2 3 4\n", 400, 5},
    };
    for (const Growth& growth : cases) {
        SCOPED_TRACE(growth.what);
        ObjModel model;
        ObjProblem problem;
        // readObj returns false on the first line that passes the limit and puts that line in
        // problem.line. A read that succeeds leaves the line at 0.
        const bool read = readObj(growth.obj, model, problem, ObjLimits{growth.limit});
        EXPECT_EQ(read, growth.line == 0) << problem.message;
        EXPECT_EQ(problem.line, growth.line);
        if (read) {
            // Any model that is accepted must really fit in the limit by meshFileBytesFor.
            EXPECT_LE(meshFileBytesFor(model), growth.limit);
        } else {
            EXPECT_EQ(problem.message.rfind("mesh too large for a mesh file: ", 0), 0u) << problem.message;
        }
    }
}

TEST(SsdmeshLimits, TheDefaultLimitIsTheLargest32BitSize)
{
    // 0xFFFFFFFF is the largest size that the 32-bit counts and sizes of the file can hold.
    EXPECT_EQ(ObjLimits{}.fileBytes, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace meshtest
