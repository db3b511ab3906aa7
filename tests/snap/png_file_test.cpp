// Picture files, read back by the tests' own PNG reader.
#include "png_file.h"
#include "support/png_reader.h"
#include "support/test_archive.h"

#include <gtest/gtest.h>

namespace {

TEST(PngFile, HoldsThePixelsRowByRowFromTheTop)
{
    const int width = 5, height = 3;
    std::vector<uint8_t> rgb;
    // Each byte is i * 7 cut to eight bits, so the pattern wraps: i = 44 stores 308 - 256 = 52.
    for (int i = 0; i < width * height * 3; ++i)
        rgb.push_back(uint8_t(i * 7));
    TempFile file("picture");
    ASSERT_TRUE(writePng(file.path(), width, height, rgb));

    // Reading back checks the chunk order, every CRC, the size, and that the rows come back in the
    // order they were written.
    const PngPicture png = readPng(file.path());
    ASSERT_TRUE(png.ok);
    EXPECT_TRUE(png.crcsOk);
    EXPECT_EQ(png.chunkOrder, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    EXPECT_EQ(png.width, uint32_t(width));
    EXPECT_EQ(png.height, uint32_t(height));
    EXPECT_EQ(png.rgb, rgb);
}

TEST(PngFile, KeepsTheOpacityOfRgbaPictures)
{
    // Four RGBA pixels; the second has alpha 128, which is read back through pixel(1, 0).
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 1};
    TempFile file("picture");
    ASSERT_TRUE(writePngRgba(file.path(), 2, 2, rgba));

    const PngPicture png = readPng(file.path());
    ASSERT_TRUE(png.ok);
    EXPECT_TRUE(png.crcsOk);
    EXPECT_EQ(png.channels, 4u);
    EXPECT_EQ(png.rgb, rgba);
    EXPECT_EQ(png.pixel(1, 0)[3], 128);
}

TEST(PngFile, RefusesPixelsOfTheWrongCountAndFilesItCannotWrite)
{
    TempFile file("picture");
    // A 2 by 2 picture needs 12 bytes of RGB and 16 of RGBA, so 11 and 12 bytes are refused; a
    // zero width and a folder that does not exist also fail.
    EXPECT_FALSE(writePng(file.path(), 2, 2, std::vector<uint8_t>(11)));
    EXPECT_FALSE(writePngRgba(file.path(), 2, 2, std::vector<uint8_t>(12)));
    EXPECT_FALSE(writePng(file.path(), 0, 2, {}));
    EXPECT_FALSE(writePng("/nonexistent-folder/x.png", 1, 1, std::vector<uint8_t>(3)));
}

}  // namespace
