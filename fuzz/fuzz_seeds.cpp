// Writes seed corpora for the fuzzers: fuzz_seeds EXTRACT_DIR READLINE_DIR [SHOW_DIR [CONTENT_DIR]].
#include "show_seeds.h"
#include "support/test_archive.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Writes the bytes to dir/name and truncates any file already there; if the file cannot be opened,
// the write does nothing and no error is reported.
void save(const std::string& dir, const std::string& name, const Bytes& bytes)
{
    std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The entry's expected content is the model's output from offset from to the end, so each entry in
// a solid chain is checked only against the bytes it adds. The compressed stream from w becomes
// the data area.
TestEntry packed(const std::string& name, const OutputModel& model, size_t from, const RarStreamWriter& w, uint16_t flags)
{
    TestEntry e;
    e.name = name;
    e.content = Bytes(model.bytes().begin() + long(from), model.bytes().end());
    e.dataArea = w.bytes();
    e.method = 0x33;
    e.flags = flags;
    return e;
}

// a.txt, b.bin and c\dat compressed, b and c continuing the state of the entry before.
Bytes solidChain()
{
    // m holds the decoded output of all three entries in sequence. Each call on a writer is paired
    // with the same literal or match on m, so the expected contents stay in step with the streams.
    OutputModel m;
    RarStreamWriter a;
    a.lzTables(flatLzLengths());
    for (char c : std::string("hello, world; hello again\n")) a.literal(uint8_t(c)), m.literal(uint8_t(c));
    a.match(5, 14), m.match(5, 14);
    TestEntry ea = packed("a.txt", m, 0, a, 0x8000);
    size_t bStart = m.bytes().size();
    RarStreamWriter b;
    b.useLzLengths(flatLzLengths());
    b.repeatDistance(257, 4, 14), m.match(4, 14);
    b.symbol(0, 256), m.match(5, 14);
    b.symbol(0, 262), b.extra(1, 2), m.match(2, 6);
    b.symbol(0, 269);
    std::vector<uint8_t> lengths = flatLzLengths();
    // The first 64 symbols get length 8 in place of the flat lengths, and tables with these
    // lengths are written in the middle of b. Entry c then encodes with the changed lengths.
    for (int s = 0; s < 64; ++s) lengths[s] = 8;
    b.lzTables(lengths, true);
    for (int i = 0; i < 40; ++i) b.literal(uint8_t(i)), m.literal(uint8_t(i));
    b.match(20, 30), m.match(20, 30);
    TestEntry eb = packed("b.bin", m, bStart, b, 0x8010);
    size_t cStart = m.bytes().size();
    RarStreamWriter c;
    c.useLzLengths(lengths);
    c.literal('z'), m.literal('z');
    TestEntry ec = packed("c\\dat", m, cStart, c, 0x8010);
    return TestArchive().mainFlags(TestArchive::solidFlag).entry(ea).entry(eb).entry(ec).build();
}

Bytes audioEntry()
{
    RarStreamWriter w;
    // The first tables hold 3 × 257 lengths, all 9. The 200 symbols that follow take table 3, 4 or
    // 5 in turn, and each value is i × 7 cut to its low byte; for example, i = 40 gives 280 & 0xFF
    // = 24.
    w.audioTables(3, std::vector<uint8_t>(3 * 257, 9));
    for (int i = 0; i < 200; ++i) w.symbol(3 + i % 3, uint32_t(i * 7) & 0xFF);
    w.symbol(3 + 2, 256);
    w.audioTables(2, std::vector<uint8_t>(2 * 257, 9));
    for (int i = 0; i < 64; ++i) w.symbol(3 + i % 2, uint32_t(i) & 0xFF);
    TestEntry e;
    e.name = "b.bin";
    e.content = Bytes(264, 0);  // the CRC is not the point: the decoding path is
    e.dataArea = w.bytes();
    e.method = 0x35;
    return TestArchive().stored("a.txt", "first\n").entry(e).build();
}

}  // namespace

int main(int argc, char** argv)
{
    // argc counts the program name, so two to four directories means argc is 3 to 5; any other
    // count stops with status 2.
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: fuzz_seeds EXTRACT_DIR READLINE_DIR [SHOW_DIR [CONTENT_DIR]]\n");
        return 2;
    }
    std::string extractDir = argv[1], lineDir = argv[2];
    save(extractDir, "stored.rar", TestArchive().stored("a.txt", "alpha\n").stored("b.bin", "\x01\x02\x03").stored("c\\dat", "see").build());
    save(extractDir, "blocks.rar",
         TestArchive().block(0x75, 0, bytesOf("note")).stored("a.txt", "a").block(0x7A, 0x8000, {}, bytesOf("sub"))
             .stored("b.bin", "bb").endOfArchive().stored("c/dat", "c").build());
    save(extractDir, "mardok.rar", TestArchive().marker(bytesOf("Mardok!")).mainFlags(TestArchive::solidFlag).stored("b.bin", "m").build());
    save(extractDir, "solid.rar", solidChain());
    save(extractDir, "audio.rar", audioEntry());

    // Each seed for the line reader puts one byte before its text. The texts mix CRLF and LF line
    // ends and indent with spaces and with tabs.
    save(lineDir, "script.txt", bytesOf(std::string("\x7F") + "begin\r\n  position V(1 2 3)\n\tmaterial\r\nend\nENV_END"));
    save(lineDir, "short.txt", bytesOf(std::string("\x84") + "a b\r\n  c\r\n" + std::string(40, 'x') + "\n"));
    save(lineDir, "empty.txt", bytesOf("\x01"));

    // Show seeds are written only when a third argument is given; without a fourth, the content
    // folder passed is empty.
    if (argc > 3)
        writeShowSeeds(argv[3], argc > 4 ? argv[4] : "");
    return 0;
}
