// The ssdpack command: its exit status and the reason it gives on standard error.
#include "pack_fixture.h"
#include "support/tool_run.h"

#include <cstdio>

using namespace packtest;

namespace {

const std::string tool = std::string(VANTRELLE_BINARY_DIR) + "/ssdpack";

using RunResult = ToolRun;

// Every path a test passes is built from dir_, so it does not depend on the folder the tool starts
// in.
RunResult run(const std::string& arguments) { return runTool(tool, arguments); }

class SsdpackCli : public ::testing::Test {
protected:
    // Each test gets a fresh tree of in/env.txt and in/meshes/env.dat, which holds 5000 'm' bytes.
    // The tests expect exactly these two entries.
    void SetUp() override {
        std::filesystem::create_directories(dir_.path() + "/in/meshes");
        std::ofstream(dir_.path() + "/in/env.txt") << "position V(1 2 3)\n";
        std::ofstream(dir_.path() + "/in/meshes/env.dat") << std::string(5000, 'm');
        archive_ = dir_.path() + "/data.ssd";
    }
    // Removes the whole folder, ignoring errors so a failed removal does not fail the test.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_.path(), ignored);
    }
    // Flips the byte fromEnd bytes before the end by XOR with 0x5A, which always changes its
    // value.
    void corruptByte(long fromEnd) {
        FILE* f = std::fopen(archive_.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, -fromEnd, SEEK_END);
        int c = std::fgetc(f);
        // The second seek is needed because fgetc moved one byte on, and an update stream needs a
        // seek between reading and writing.
        std::fseek(f, -fromEnd, SEEK_END);
        std::fputc(c ^ 0x5A, f);
        std::fclose(f);
    }
    // Single quotes keep the input folder one argument on the command line even if the temporary
    // path holds spaces.
    std::string in() const { return "'" + dir_.path() + "/in'"; }

    TempFile dir_{"cli"};
    std::string archive_;
};

TEST_F(SsdpackCli, PackListExtractAndTest) {
    // Packs with -s and -m4. The listing is then expected to mention "solid".
    ASSERT_EQ(run("a -s -m4 " + archive_ + " " + in()).status, 0);
    RunResult list = run("l " + archive_);
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("meshes\\env.dat"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("solid"), std::string::npos) << list.out;
    // The lookup, written with capitals and a forward slash, must still find meshes\env.dat. The
    // name "-" sends the entry to stdout.
    RunResult one = run("x " + archive_ + " MESHES/ENV.DAT -");
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, std::string(5000, 'm'));
    // -d extracts every entry under out, with the backslash name becoming a meshes subfolder.
    EXPECT_EQ(run("x " + archive_ + " -d " + dir_.path() + "/out").status, 0);
    EXPECT_EQ(readText(dir_.path() + "/out/env.txt"), "position V(1 2 3)\n");
    EXPECT_EQ(readText(dir_.path() + "/out/meshes/env.dat"), std::string(5000, 'm'));
    RunResult test = run("t " + archive_);
    EXPECT_EQ(test.status, 0);
    EXPECT_NE(test.out.find("2 entries tested, 0 failed"), std::string::npos) << test.out;
}

struct ErrorCase {
    const char* label;
    std::string arguments;  // $A is the archive, $D the test folder
    std::string message;
};

// Shares the packed-tree fixture, and each ErrorCase becomes one test.
class SsdpackErrors : public SsdpackCli, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SsdpackErrors, FailWithAReason) {
    // The archive is packed first so that $A names a real archive in the cases that read it.
    ASSERT_EQ(run("a " + archive_ + " " + in()).status, 0);
    std::string arguments = GetParam().arguments;
    // Replaces every occurrence of each key. replace(at, 2, …) relies on both keys being two
    // characters long.
    for (auto [key, value] : {std::pair<std::string, std::string>{"$A", archive_}, {"$D", dir_.path()}})
        for (size_t at; (at = arguments.find(key)) != std::string::npos;) arguments.replace(at, 2, value);
    RunResult r = run(arguments);
    EXPECT_NE(r.status, 0);
    // Only a substring of stderr is checked, so the reason may carry more text around it.
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// The label becomes the test's name suffix, so it must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SsdpackErrors,
    ::testing::Values(ErrorCase{"noCommand", "", "usage"}, ErrorCase{"unknownCommand", "q", "unknown command"},
                      ErrorCase{"badMethod", "a -m7 $D/b.ssd $D/in", "unknown option"},
                      ErrorCase{"nothingToPack", "a $D/b.ssd", "at least one"},
                      ErrorCase{"missingInput", "a $D/b.ssd $D/nothing", "cannot read"},
                      ErrorCase{"unwritableOutput", "a $D/no/such/dir/b.ssd $D/in", "cannot create"},
                      ErrorCase{"notFound", "x $A missing.txt -", "no entry named missing.txt"},
                      ErrorCase{"missingArchive", "x $D/none.ssd env.txt -", "cannot read"},
                      ErrorCase{"notAnArchive", "x $D/in/env.txt env.txt -", "not a RAR archive"},
                      ErrorCase{"extractArguments", "x $A", "x needs"},
                      ErrorCase{"unwritableExtract", "x $A env.txt $D/no/such/dir/file", "cannot write"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SsdpackCli, ALinkBackUpTheTreeIsNotFollowed) {
    // meshes/up points back at in/ itself. Packing must still yield only the two real files, so
    // the link is not followed into a loop.
    std::filesystem::create_directory_symlink("..", dir_.path() + "/in/meshes/up");
    ASSERT_EQ(run("a " + archive_ + " " + in()).status, 0);
    RunResult test = run("t " + archive_);
    EXPECT_NE(test.out.find("2 entries tested, 0 failed"), std::string::npos) << test.out;
}

TEST_F(SsdpackCli, ACorruptedByteIsACrcMismatch) {
    // -m0 stores the bytes uncompressed, so the flipped byte reaches extraction unchanged and only
    // the CRC catches it.
    ASSERT_EQ(run("a -m0 " + archive_ + " " + in()).status, 0);
    corruptByte(100);  // inside the stored meshes\env.dat, the last entry
    RunResult r = run("x " + archive_ + " meshes\\\\env.dat -");
    // Both extraction and the test command exit with status 1 on the bad CRC.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("CRC mismatch"), std::string::npos) << r.err;
    RunResult t = run("t " + archive_);
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.out.find("1 failed"), std::string::npos) << t.out;
}

TEST_F(SsdpackCli, ACutShortArchiveSaysSo) {
    ASSERT_EQ(run("a -m3 " + archive_ + " " + in()).status, 0);
    // Three bytes are cut from the end. Both x and l must exit 1 and say "cut short".
    std::filesystem::resize_file(archive_, std::filesystem::file_size(archive_) - 3);
    RunResult x = run("x " + archive_ + " meshes/env.dat -");
    EXPECT_EQ(x.status, 1);
    EXPECT_NE(x.err.find("cut short"), std::string::npos) << x.err;
    RunResult list = run("l " + archive_);
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.err.find("cut short"), std::string::npos) << list.err;
}

TEST_F(SsdpackCli, AnUnsupportedUnpackVersionIsNamed) {
    ASSERT_EQ(run("a -m0 " + archive_ + " " + in()).status, 0);
    FILE* f = std::fopen(archive_.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 20 + 24, SEEK_SET);  // the first file header's unpack version
    // The same number written here, 29, must appear in the error.
    std::fputc(29, f);
    std::fclose(f);
    RunResult r = run("x " + archive_ + " env.txt -");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("unsupported unpack version 29"), std::string::npos) << r.err;
}

TEST_F(SsdpackCli, ExtractionRefusesNamesThatLeaveTheFolder) {
    // The archive is built in-process, so it can hold the "..\evil.txt" name the tool is then
    // asked to extract.
    const std::vector<Entry> entries = {{"..\\evil.txt", {'x'}}, {"good.txt", {'y'}}};
    PackedArchive archive(entries, ssdpack::PackOptions{});
    ASSERT_TRUE(archive.ok());
    RunResult r = run("x " + archive.path() + " -d " + dir_.path() + "/out");
    // Extraction exits 1 yet still writes good.txt. evil.txt must not appear in dir_, the parent
    // of out.
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/evil.txt"));
    EXPECT_EQ(readText(dir_.path() + "/out/good.txt"), "y");
}

TEST_F(SsdpackCli, AFailedPackLeavesTheOldArchive) {
    ASSERT_EQ(run("a " + archive_ + " " + in()).status, 0);
    const std::string before = readText(archive_);
    // The extra missing input makes this second pack fail after the first one succeeded.
    EXPECT_NE(run("a " + archive_ + " " + in() + " " + dir_.path() + "/nothing").status, 0);
    // The old archive must be byte-for-byte unchanged, and no name containing ".tmp" may be left
    // in dir_.
    EXPECT_EQ(readText(archive_), before);
    for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
}

}  // namespace
