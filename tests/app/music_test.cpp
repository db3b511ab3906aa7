/*
 * Exercises starting and stopping music through SDL's disk audio driver, which writes mixed
 * samples to a file. Each test runs in a per-process temp folder whose archive holds a generated
 * tone as music.ogg. The tests check the log lines, and that the output volume follows the music
 * setting and is restored on stop. They also check that the written samples fall in a loudness
 * band. A missing driver, or an archive without music, must leave the show silent and stop without
 * trouble.
 */
#include "app/music.h"

#include "core/settings.h"
#include "platform/audio.h"
#include "support/log_capture.h"
#include "support/test_archive.h"
#include "support/test_ogg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Plays through SDL's disk driver, which writes the mixed output to a file.
class MusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps parallel test runs from sharing files.
        dir_ = fs::temp_directory_path() / ("vantrelle-music-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        const auto bytes = makeTestOgg(2.0, 440.0);
        TestEntry music;
        music.name = "music.ogg";
        music.content = bytes;
        TestArchive().entry(music).writeTo((dir_ / "data.ssd").string());
        // The archive path is process-wide; TearDown clears it so other tests do not read this
        // folder.
        ResourceFile::setArchivePath((dir_ / "data.ssd").c_str());
        // Both variables are set before any test calls startMusic, so SDL picks the disk driver
        // and its output file when audio opens.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
        // settings is global, so it is saved here and put back in TearDown.
        saved_ = settings;
    }

    void TearDown() override
    {
        // Audio is stopped and the music file closed before the folder is removed, so nothing is
        // still writing into it.
        stopMusic();
        musicFile.close();
        settings = saved_;
        ResourceFile::setArchivePath(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir_);
    }

    std::string output() const { return (dir_ / "audio.raw").string(); }

    // The loudest 16-bit sample the disk driver has written so far.
    int peakOfOutput() const
    {
        std::ifstream in(output(), std::ios::binary);
        int peak = 0;
        int16_t sample = 0;
        // Reads native 16-bit samples until a short read. Taking abs after widening to int keeps
        // -32768 from overflowing.
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            peak = std::max(peak, std::abs(int(sample)));
        return peak;
    }

    fs::path dir_;
    Settings saved_;
};

TEST_F(MusicTest, PlaysTheArchivesMusicAtTheSetVolumeAndGivesTheVolumeBack)
{
    settings.Volume = 40;
    LogCapture log;
    // Starting at 100 makes both the change to 40 and the restore on stop visible.
    platform::setOutputVolume(100);
    startMusic();
    EXPECT_EQ(log.text(), "............... Initialize audio ...............\nOpen audio output ...done\n");
    EXPECT_EQ(platform::outputVolume(), 40u);
    EXPECT_EQ(previousVolume, 100u);
    EXPECT_GT(musicFile.size(), 0u);
    // Waits so the disk driver has written a stretch of output before the peak is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const int peak = peakOfOutput();
    stopMusic();
    EXPECT_EQ(platform::outputVolume(), 100u);
    // A half-scale tone, at 40% of the output and 40% of the music volume: about 0.08 of full scale.
    EXPECT_GT(peak, 1000);
    EXPECT_LT(peak, 6000);
    EXPECT_FALSE(platform::audioOutputOpen());
}

TEST_F(MusicTest, WithoutAnOutputDeviceTheShowRunsSilent)
{
    // Replaces the driver set in SetUp with one that does not exist, so opening output fails and
    // no music loads.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    startMusic();
    EXPECT_EQ(log.text(),
              "............... Initialize audio ...............\nOpen audio output ...Error: Can't open audio output\n");
    EXPECT_FALSE(platform::audioOutputOpen());
    EXPECT_EQ(musicFile.size(), 0u);
    stopMusic();  // harmless
}

TEST_F(MusicTest, AnArchiveWithoutMusicPlaysNothingAndStopsCleanly)
{
    // Rewrites the archive before startMusic: output opens, but there is no music entry to load.
    TestArchive().stored("other.txt", "x").writeTo((dir_ / "data.ssd").string());
    startMusic();
    EXPECT_TRUE(platform::audioOutputOpen());
    EXPECT_EQ(musicFile.size(), 0u);
    stopMusic();
    EXPECT_FALSE(platform::audioOutputOpen());
}

}  // namespace
