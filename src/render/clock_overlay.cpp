/*
 * Formats the local time and the frame count as glyph strings and draws them in white over the
 * full-screen 2D overlay. The clock goes at y 0 and the count at y 540.
 */
#include "render/clock_overlay.h"

#include <GL/gl.h>

#include <cstdio>
#include <ctime>

#include "core/settings.h"
#include "render/glyph_font.h"
#include "core/overlay_2d.h"

namespace {

std::string twoDigits(int value, const char* after)
{
    char text[16];
    // Pads single digits with a zero: 7 with ":" gives "07:".
    std::snprintf(text, sizeof text, value < 10 ? "0%d%s" : "%d%s", value, after);
    return text;
}

void drawGlyphsAt(int x, int y, const std::string& text)
{
    begin2DFull();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_BLEND);
    drawGlyphText(x, y, text.c_str());
    end2DFull();
}

}  // namespace

ClockText clockText(int hours, int minutes, int seconds, bool hrs12)
{
    // Noon counts as after noon in either mode. In 12-hour mode 13:05:09 becomes "01:05:09<" and
    // 00:30:00 becomes "12:30:00;".
    bool afterNoon = hours == 12;
    if (hrs12) {
        if (hours == 0) {
            hours = 12;
        } else if (hours > 12) {
            hours -= 12;
            afterNoon = true;
        }
    }
    std::string text = twoDigits(hours, ":") + twoDigits(minutes, ":") + twoDigits(seconds, "");
    if (hrs12)
        text += afterNoon ? "<" : ";";
    // The 12-hour text is one glyph longer and starts further left.
    return {text, hrs12 ? 370 : 420};
}

std::string framesPerSecondText(int32_t value)
{
    return std::to_string(value);
}

void drawClock()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    ClockText clock = clockText(local.tm_hour, local.tm_min, local.tm_sec, settings.Hrs12);
    drawGlyphsAt(clock.x, 0, clock.text);
}

void drawFramesPerSecond(int32_t value)
{
    drawGlyphsAt(0, 540, framesPerSecondText(value));
}
