// Flames: what their blocks set, and the trail they draw from their parent's frame.
#include "objects/flame.h"

#include "core/math_ops.h"
#include "objects/sphere.h"
#include "support/gl_feedback.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Every flame is read after a sphere named ship, so a "parent ship" line has an earlier object to
// find. list_ holds the objects read last, and ship() and the tests reach into it.
class FlameTest : public ObjectGLTest {
protected:
    // A parent named "ship" (a sphere standing in for a mesh object), then the flame.
    Flame& readFlame(const std::string& body)
    {
        // The body goes between "begin f" and "end", so each keyword line in it must end with a
        // newline. Each call replaces list_ with a fresh world.
        list_ = read("sphere\nbegin ship\nend\nflame\nbegin f\n" + body + "end\n");
        // The flame must be the last object read; an empty list or a last object of another kind
        // gives nullptr here.
        auto* flame = list_.empty() ? nullptr : dynamic_cast<Flame*>(list_.back());
        if (!flame) {
            ADD_FAILURE() << "no flame read";
            // ADD_FAILURE marks the test failed but lets it go on, so a function-local static
            // Flame gives the caller a reference to use instead of a dangling one.
            static Flame none;
            return none;
        }
        return *flame;
    }
    // Needs a prior readFlame: the front of list_ is then the sphere named ship.
    SceneObject& ship() { return *list_.front(); }
    ObjectList list_;
};

// One square per two feedback triangles: centre, half width and half height in object units.
struct Square {
    // Centre and half sizes are in object units at 100 pixels per unit, measured from the middle
    // of the 800 x 600 view.
    float x, y, halfWidth, halfHeight;
    // Red, green, blue and alpha of the box, alpha included, so tests can check the flicker.
    float colour[4];
};

// Consecutive triangles are paired and each pair's bounding box becomes one square. For example, a
// box from x 380 to 420 gives x = (380 + 420 - 800) / 200 = 0 and halfWidth = 40 / 200 = 0.2.
std::vector<Square> squares(const std::vector<FeedbackPolygon>& polygons)
{
    std::vector<Square> out;
    // The i + 1 bound drops an odd last triangle rather than reading past the end.
    for (size_t i = 0; i + 1 < polygons.size(); i += 2) {
        const FeedbackBox box = boxAround({polygons[i], polygons[i + 1]});
        Square s{(box.left + box.right - 800) / 200, (box.bottom + box.top - 600) / 200,
                 (box.right - box.left) / 200, (box.top - box.bottom) / 200, {}};
        std::copy(box.colour, box.colour + 4, s.colour);
        out.push_back(s);
    }
    return out;
}

// Records the GL feedback of one render call and turns it into squares, so nothing reaches the
// framebuffer.
std::vector<Square> drawnSquares(SceneObject& object, const Camera& camera)
{
    return squares(captureFeedback([&] { object.render(camera); }));
}

TEST_F(FlameTest, EveryKeywordSetsItsFieldAndTheParentIsAnEarlierObject)
{
    // An empty block leaves every field at its default, with no parent and no name.
    const Flame& plain = readFlame("");
    EXPECT_EQ(plain.parent, nullptr);
    EXPECT_EQ(plain.attach, Vec3(0, 0, 0));
    EXPECT_EQ(plain.colorFrom, Vec3(1, 1, 0));
    EXPECT_EQ(plain.colorTo, Vec3(0, 0, 1));
    EXPECT_EQ(plain.offset, 0.2f);
    EXPECT_EQ(plain.size, 0.8f);
    EXPECT_FALSE(plain.textured);
    EXPECT_STREQ(plain.name, "");

    // orient sets the attachment point, and a texture line both sets textured and creates a GL
    // texture.
    const Flame& f = readFlame("texture textures\\white.jpg\nsize 0.5\noffset 0.3\norient V(1 2 3)\n"
                               "colorfrom V(1 0 0)\ncolorto V(0 1 0)\nparent ship\n");
    EXPECT_TRUE(f.textured);
    EXPECT_TRUE(glIsTexture(f.texture));
    EXPECT_EQ(f.size, 0.5f);
    EXPECT_EQ(f.offset, 0.3f);
    EXPECT_EQ(f.attach, Vec3(1, 2, 3));
    EXPECT_EQ(f.colorFrom, Vec3(1, 0, 0));
    EXPECT_EQ(f.colorTo, Vec3(0, 1, 0));
    EXPECT_EQ(f.parent, list_.front());

    // The flame block comes before the sphere, so the name ship is not yet known and the parent
    // stays null.
    const ObjectList later = read("flame\nbegin\nparent ship\nend\nsphere\nbegin ship\nend\n");
    EXPECT_EQ(dynamic_cast<const Flame&>(*later.front()).parent, nullptr) << "parents are read before";
}

TEST_F(FlameTest, ThirtySquaresShrinkingFromTwiceTheSizeToAlmostNothing)
{
    // With 29 gaps of 0.01 the trail spans only 0.29 units, so all 30 squares stay on screen.
    Flame& f = readFlame("parent ship\noffset 0.01\n");  // the whole trail in view
    ship().position = {0, 0, 0};
    ship().look = {1, 0, 0};
    ship().right = {0, 1, 0};
    const std::vector<Square> drawn = drawnSquares(f, camera_);
    ASSERT_EQ(drawn.size(), 30u);
    // Three spot checks with their own tolerances: the first square's half size is 1.6, twice the
    // default size 0.8, and the last is close to zero.
    const struct {
        size_t index;
        float half;
        float tolerance;
    } cases[] = {{0, 1.6f, 1e-4f}, {15, 1.145f, 2e-3f}, {29, 0.016f, 1e-3f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(drawn[c.index].halfWidth, c.half, c.tolerance) << "square " << c.index;
        EXPECT_NEAR(drawn[c.index].halfHeight, c.half, c.tolerance) << "square " << c.index;
    }
    // Every square must follow the ease curve of its place along the trail, from 1 - 0/30 at the
    // head down to 1 - 29/30 at the tail, scaled by 1.6.
    for (size_t i = 0; i < 30; ++i) {
        const float h = easeCurve(1.0f - float(i) / 30, 0.1f, 0.8f) * 1.6f;
        EXPECT_NEAR(drawn[i].halfWidth, h, 1e-3f) << "square " << i;
    }
}

// The colour of square i is colorFrom moved i/30 of the way toward colorTo. The last square uses u
// = 29/30, so red is 1 - u, about 0.033, green is 0.5 + 0.5u and blue is u.
TEST_F(FlameTest, ColoursRunTowardColorToAndAlphasFlickerBetweenAFifthAndAHalf)
{
    // Size 0.1 and offset 0.05 keep every square small and the trail short enough to stay in view.
    Flame& f = readFlame("parent ship\ncolorfrom V(1 0.5 0)\ncolorto V(0 1 1)\nsize 0.1\noffset 0.05\n");
    std::set<float> alphas;
    // Two frames of 30 squares give 60 alphas, and more than 20 distinct values shows a new random
    // alpha is drawn for each square.
    for (int frame = 0; frame < 2; ++frame) {
        const std::vector<Square> drawn = drawnSquares(f, camera_);
        ASSERT_EQ(drawn.size(), 30u);
        const float u = 29.0f / 30;
        EXPECT_NEAR(drawn[0].colour[0], 1.0f, 1e-5f);
        EXPECT_NEAR(drawn[0].colour[1], 0.5f, 1e-5f);
        EXPECT_NEAR(drawn[29].colour[0], 1.0f - u, 1e-5f);
        EXPECT_NEAR(drawn[29].colour[1], 0.5f + 0.5f * u, 1e-5f);
        EXPECT_NEAR(drawn[29].colour[2], u, 1e-5f);
        for (const Square& s : drawn) {
            EXPECT_GE(s.colour[3], 0.2f - 1e-5f);
            EXPECT_LE(s.colour[3], 0.5f + 1e-5f);
            alphas.insert(s.colour[3]);
        }
    }
    EXPECT_GT(alphas.size(), 20u) << "a fresh alpha for every square and frame";
}

// The expected centre of square i is first + i * step, compared in x and y only.
struct TrailCase {
    const char* label;
    Vec3 position, look, right;
    const char* keywords;
    Vec3 first;  // the first square's centre
    Vec3 step;   // from one square to the next
};

// gtest prints a parameter with this, so a failure names its case by label.
void PrintTo(const TrailCase& c, std::ostream* out) { *out << c.label; }

const TrailCase trailCases[] = {
    {"behind a parent looking along x", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "", {0, 0, 0}, {-0.1f, 0, 0}},
    {"a turned parent turns the trail", {1, 0.5f, 0}, {0, 1, 0}, {-1, 0, 0}, "orient V(0.5 0 0)\n",
     {1, 1, 0}, {0, -0.1f, 0}},
    {"attached along the parent's right, closer spaced", {0, 0, 0}, {1, 0, 0}, {0, 1, 0},
     "orient V(1 -0.5 0)\noffset 0.05\n", {1, -0.5f, 0}, {-0.05f, 0, 0}},
    {"attached out of the parent's plane", {0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, "orient V(0 0 2)\n",
     {0, 0, 0}, {0.1f, 0, 0}},
};

class FlameTrail : public FlameTest, public ::testing::WithParamInterface<TrailCase> {};

TEST_P(FlameTrail, LeavesTheAttachmentPointAlongTheParentsBackwardAxisFacingTheViewer)
{
    const TrailCase& c = GetParam();
    // Spaced closely enough that the whole trail stays in view.
    Flame& f = readFlame(std::string("parent ship\nsize 0.05\noffset 0.1\n") + c.keywords);
    ship().position = c.position;
    ship().look = c.look;
    ship().right = c.right;
    const std::vector<Square> drawn = drawnSquares(f, camera_);
    ASSERT_EQ(drawn.size(), 30u);
    // Checks squares 0, 7, 14, 21 and 28.
    for (size_t i = 0; i < 30; i += 7) {
        const Vec3 expected = c.first + float(i) * c.step;
        EXPECT_NEAR(drawn[i].x, expected.x, 1e-3f) << "square " << i;
        EXPECT_NEAR(drawn[i].y, expected.y, 1e-3f) << "square " << i;
        // Equal half width and half height show each square faces the viewer, whatever the
        // parent's axes.
        EXPECT_NEAR(drawn[i].halfWidth, drawn[i].halfHeight, 1e-4f) << "square " << i;
    }
}

// Cases are named case0 to case3 by index.
INSTANTIATE_TEST_SUITE_P(Cases, FlameTrail, ::testing::ValuesIn(trailCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(FlameTest, DrawsNothingWithoutAParentShownAndAgainOnceItIsShown)
{
    const struct {
        const char* label;
        const char* keywords;
        bool hidden;
    } cases[] = {
        {"no parent line", "", false},
        {"a parent not in the list", "parent ghost\n", false},
        {"a hidden parent", "parent ship\n", true},
    };
    // Each case reads a new world, so ship() is the new sphere. Only the hidden case turns it off.
    for (const auto& c : cases) {
        // Small and closely spaced: the whole trail in view.
        Flame& f = readFlame(std::string("size 0.05\noffset 0.1\n") + c.keywords);
        ship().active = !c.hidden;
        EXPECT_TRUE(drawnSquares(f, camera_).empty()) << c.label;
    }
    ship().active = true;
    // list_.back() is the flame from the last case, whose parent ship is now active, so the full
    // trail of 30 squares comes back.
    EXPECT_EQ(drawnSquares(*list_.back(), camera_).size(), 30u) << "shown again, drawn again";
}

TEST_F(FlameTest, AddsLightButWritesNoDepth)
{
    Flame& f = readFlame("parent ship\ntexture textures\\white.jpg\n");
    // At z = -20 the trail lies ahead of the camera and covers the middle pixel.
    ship().position = {0, 0, -20};
    ship().look = {1, 0, 0};
    ship().right = {0, 1, 0};
    clearView();
    f.render(camera_);
    // The white texture makes the middle pixel bright. Its depth is still 1.0, the far value after
    // clearing, so the flame wrote none.
    EXPECT_GT(rgb(400, 300)[0], 100);
    EXPECT_EQ(depth(400, 300), 1.0f);
}

}  // namespace
