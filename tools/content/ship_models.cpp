/*
 * Builds the demo's four meshes from cross-sections. Each model feeds lists of rings into a
 * MeshKit, which lofts them into a surface with a cap at each end, and kit.mesh() returns the
 * result. Every surface and flat cap takes an atlas rectangle from hullRegion, so a part's texture
 * is chosen by region, along with a repeat size and a crease value. The fighter's right wing group
 * is described once and mirrored in y for the left. Station parts are built along x and then
 * turned about z.
 */
#include "content/ship_models.h"

#include <cmath>
#include <vector>

#include "content/hull_atlas.h"
#include "content/mesh_kit.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

Surface surface(HullRegion region, float unitsAcross, float crease) {
    return {hullRegion(region), unitsAcross, crease};
}
End flatEnd(HullRegion region) { return End::flat(hullRegion(region)); }

// A thin wing-like section along x at (at.y, at.z): leading edge, one face, trailing edge, the
// other face, thickest 40% back from the leading edge; the thickness lies along z for wings and
// along y for fins.
Ring aerofoil(float lead, float trail, float thickness, Point3 at, bool thickAlongY) {
    // The four points go round the section: leading edge, the thickest point of one face 40% back,
    // trailing edge, then the other face. For the fighter's wing root, lead 0.9 and trail -2.3 put
    // the thick points at x = 0.9 + 0.4 * -3.2 = -0.38.
    float middle = lead + 0.4f * (trail - lead);
    // For a wing the first face is pushed toward -z, the top in this frame, and the second toward
    // +z. For a fin the first face goes to +y and the second to -y.
    Point3 side = thickAlongY ? Point3{0.0f, thickness, 0.0f} : Point3{0.0f, 0.0f, -thickness};
    return {Point3{lead, at.y, at.z}, Point3{middle, at.y, at.z} + side, Point3{trail, at.y, at.z},
            Point3{middle, at.y, at.z} - side};
}

struct Section {
    float x, halfY, halfZ, centreZ;
};

// Gives one ellipse ring per section, all centred at y = cy; sides and turn pass to ellipseRingX
// unchanged.
std::vector<Ring> sectionsAlongX(std::initializer_list<Section> sections, float cy, int sides, float turn) {
    std::vector<Ring> rings;
    for (const Section& s : sections) rings.push_back(ellipseRingX(s.x, cy, s.centreZ, s.halfY, s.halfZ, sides, turn));
    return rings;
}

void fighterWing(MeshKit& kit, bool left) {
    // The wing runs from a root at y 0.4 (3.2 deep, 0.11 thick) to a tip at y 2.55 that is only
    // 1.1 deep and 0.035 thick. Its leading edge falls back from 0.9 to -1.25, which sweeps it.
    std::vector<Ring> wing = {aerofoil(0.9f, -2.3f, 0.11f, {0.0f, 0.4f, 0.1f}, false),
                              aerofoil(-1.25f, -2.35f, 0.035f, {0.0f, 2.55f, -0.02f}, false)};
    // The wingtip pod is a 6-sided tube along x at y 2.62, just past the wingtip; the loft below
    // closes its front in a point at x 0.5.
    std::vector<Ring> pod = sectionsAlongX({{-2.35f, 0.07f, 0.07f, -0.02f}, {-0.2f, 0.07f, 0.07f, -0.02f}}, 2.62f, 6, 0.0f);
    std::vector<Ring> fin = {aerofoil(-0.9f, -2.6f, 0.07f, {0.0f, 0.25f, -0.3f}, true),
                             aerofoil(-2.1f, -2.75f, 0.025f, {0.0f, 0.75f, -1.15f}, true)};
    std::vector<Ring> engine = sectionsAlongX({{-0.9f, 0.26f, 0.26f, 0.08f}, {-1.4f, 0.34f, 0.34f, 0.08f},
                                               {-2.5f, 0.36f, 0.36f, 0.08f}, {-2.7f, 0.34f, 0.34f, 0.08f},
                                               {-2.95f, 0.38f, 0.38f, 0.08f}},
                                              0.55f, 12, 0.0f);
    // All four ring lists are mirrored, so one description serves both sides. The point caps are
    // not rings, so side flips their y by hand below.
    if (left) wing = mirroredY(wing), pod = mirroredY(pod), fin = mirroredY(fin), engine = mirroredY(engine);
    float side = left ? -1.0f : 1.0f;
    kit.loft(wing, surface(HullRegion::Plating, 2.0f, 25.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Plating2));
    kit.loft(pod, surface(HullRegion::Plating2, 1.5f, 50.0f), flatEnd(HullRegion::Machinery),
             End::point({0.5f, 2.62f * side, -0.02f}));
    kit.loft(fin, surface(HullRegion::Markings, 1.6f, 25.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Plating));
    // The engine starts in a point at x -0.5, ahead of its first ring, and ends in an Engine cap
    // at x -2.95, y 0.55, z 0.08. These are the nozzle points listed in ship_points.h.
    kit.loft(engine, surface(HullRegion::Plating2, 1.5f, 40.0f), End::point({-0.5f, 0.55f * side, 0.08f}),
             flatEnd(HullRegion::Engine));
}

} // namespace

MeshData makeFighter() {
    MeshKit kit;
    // Seven sections from the nose at x 2.6 to the tail at -2.6, widest at x -1.2. The 8-sided
    // rings are turned by pi/8, half of one side's angle.
    std::vector<Ring> body = sectionsAlongX({{2.6f, 0.16f, 0.12f, 0.02f}, {2.0f, 0.34f, 0.26f, 0.0f},
                                             {1.1f, 0.5f, 0.38f, -0.04f}, {0.0f, 0.62f, 0.44f, -0.05f},
                                             {-1.2f, 0.68f, 0.42f, -0.04f}, {-2.2f, 0.62f, 0.38f, -0.02f},
                                             {-2.6f, 0.54f, 0.32f, 0.0f}},
                                            0.0f, 8, kPi / 8.0f);
    // The caps follow the ring order: the point at x 3.2 closes the nose ahead of the first ring,
    // and the Machinery cap closes the tail.
    kit.loft(body, surface(HullRegion::Plating, 2.0f, 50.0f), End::point({3.2f, 0.0f, 0.05f}),
             flatEnd(HullRegion::Machinery));
    // Centres at z -0.4 to -0.5 put the canopy above the body, since -z is up in this frame.
    std::vector<Ring> canopy = sectionsAlongX({{1.8f, 0.1f, 0.07f, -0.4f}, {1.4f, 0.22f, 0.17f, -0.47f},
                                               {0.8f, 0.26f, 0.22f, -0.5f}, {0.1f, 0.2f, 0.16f, -0.46f}},
                                              0.0f, 10, 0.0f);
    kit.loft(canopy, surface(HullRegion::Glass, 2.6f, 70.0f), End::point({2.15f, 0.0f, -0.36f}),
             End::point({-0.35f, 0.0f, -0.42f}));
    fighterWing(kit, false);
    fighterWing(kit, true);
    return kit.mesh();
}

MeshData makeFreighter() {
    MeshKit kit;
    std::vector<Ring> cab = {boxRingX(12.0f, 0.0f, -0.1f, 1.0f, 0.8f, 0.35f), boxRingX(11.3f, 0.0f, -0.1f, 1.8f, 1.45f, 0.5f),
                             boxRingX(8.0f, 0.0f, -0.1f, 2.0f, 1.6f, 0.55f), boxRingX(7.0f, 0.0f, -0.1f, 1.5f, 1.2f, 0.4f)};
    kit.loft(cab, surface(HullRegion::Plating, 4.0f, 30.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Glass));
    std::vector<Ring> bridge = {boxRingX(8.4f, 0.0f, -2.05f, 1.3f, 0.55f, 0.25f), boxRingX(10.9f, 0.0f, -2.05f, 1.3f, 0.55f, 0.25f)};
    kit.loft(bridge, surface(HullRegion::Windows, 3.0f, 30.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Glass));
    kit.loft(boxAlongX({9.4f, 0.0f, -3.1f}, {0.1f, 0.08f, 0.6f}), surface(HullRegion::Machinery, 2.0f, 30.0f),
             flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    kit.loft(boxAlongX({-0.7f, 0.0f, 0.0f}, {7.8f, 0.7f, 0.7f}), surface(HullRegion::Machinery, 4.0f, 30.0f),
             flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));

    // Containers two by two round the spine, four deep; two slots stand empty.
    const float rows[4] = {5.0f, 1.65f, -1.7f, -5.05f};
    // slot counts 1 to 16 through rows, then y, then z. Slot 7 is the second row at y 1.7, z
    // -1.05, and slot 14 is the last row at y -1.7, z 1.05; these two are left empty.
    int slot = 0;
    for (float x : rows)
        for (float y : {-1.7f, 1.7f})
            for (float z : {-1.05f, 1.05f}) {
                ++slot;
                if (slot == 7 || slot == 14) continue;
                // Since 5 is 1 more than a multiple of 4, paint is (slot + 3) % 4, which cycles 0,
                // 1, 2, 3: slot 1 gives 8 % 4 = 0 and slot 2 gives 1. It picks one of the four
                // quarters of Plating2, the quarters paintFreighterHull fills with container
                // paints in the same column-then-row order.
                int paint = (slot * 5 + 3) % 4;
                AtlasRect rect = cellOf(hullRegion(HullRegion::Plating2), paint % 2, paint / 2, 2, 2);
                // The surface and both caps share the one cell, so each container shows a single
                // paint all over.
                kit.loft(boxAlongX({x, y, z}, {1.6f, 0.98f, 0.98f}), {rect, 3.2f, 30.0f}, End::flat(rect), End::flat(rect));
            }

    std::vector<Ring> block = {boxRingX(-8.3f, 0.0f, 0.0f, 1.9f, 1.6f, 0.5f), boxRingX(-8.9f, 0.0f, 0.0f, 2.3f, 1.9f, 0.6f),
                               boxRingX(-10.9f, 0.0f, 0.0f, 2.3f, 1.9f, 0.6f), boxRingX(-11.2f, 0.0f, 0.0f, 2.0f, 1.6f, 0.45f)};
    kit.loft(block, surface(HullRegion::Plating, 3.5f, 30.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    // The panels are thin in z, 0.06 against 0.9 and 1.0, so they stand as flat plates at y ±3.2.
    for (float y : {-3.2f, 3.2f})  // radiator panels either side of the engine block
        kit.loft(boxAlongX({-9.9f, y, 0.0f}, {0.9f, 1.0f, 0.06f}), surface(HullRegion::Machinery, 2.0f, 30.0f),
                 flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    for (float y : {1.1f, -1.1f})
        for (float z : {-0.85f, 0.85f}) {
            // Four nozzles at y ±1.1, z ±0.85 flare from radius 0.7 to 0.8 and end at x -12.1 in
            // an Engine cap. These centres are the freighter nozzle points in ship_points.h.
            std::vector<Ring> nozzle = sectionsAlongX({{-10.6f, 0.7f, 0.7f, z}, {-11.3f, 0.72f, 0.72f, z}, {-12.1f, 0.8f, 0.8f, z}}, y, 12, 0.0f);
            kit.loft(nozzle, surface(HullRegion::Machinery, 2.0f, 40.0f), End::point({-10.2f, y, z}),
                     flatEnd(HullRegion::Engine));
        }
    return kit.mesh();
}

namespace {

// The habitat ring: a tube round the z axis, its window decks tiled two segments to a copy.
void stationRing(MeshKit& kit) {
    constexpr int kSegments = 64, kSides = 12;
    constexpr float kRadius = 26.0f, kTube = 2.8f;
    std::vector<Ring> rings;
    for (int s = 0; s < kSegments; ++s) {
        float angle = 2.0f * kPi * s / kSegments;
        // outward is the unit direction from the z axis to the tube's centre at this segment.
        // Adding kTube * cos along it and kTube * sin along z draws the tube's 12-sided circle,
        // 23.2 to 28.8 from the axis.
        Point3 outward{std::cos(angle), std::sin(angle), 0.0f};
        Ring ring;
        for (int k = 0; k < kSides; ++k) {
            float around = 2.0f * kPi * k / kSides;
            ring.push_back(outward * (kRadius + kTube * std::cos(around)) + Point3{0.0f, 0.0f, kTube * std::sin(around)});
        }
        rings.push_back(ring);
    }
    // This is the chord between neighbouring segments, 2 * 26 * sin(pi/64), about 2.55. Passing
    // twice that as the surface's size makes one copy of the window texture cover two segments.
    float segment = 2.0f * kRadius * std::sin(kPi / kSegments);
    kit.loop(rings, surface(HullRegion::Windows, 2.0f * segment, 40.0f));
}

void dockingArm(MeshKit& kit, float side) {
    // side is +1 or -1 and mirrors every z position, putting one arm on each face of the station.
    auto at = [side](float z) { return side * z; };
    // The 4-sided rings turned by pi/4 make a square tube from z 6 to 15 on this arm's side.
    kit.loft({ellipseRingZ(at(6.0f), 0.0f, 0.0f, 1.0f, 1.0f, 4, kPi / 4.0f), ellipseRingZ(at(15.0f), 0.0f, 0.0f, 1.0f, 1.0f, 4, kPi / 4.0f)},
             surface(HullRegion::Machinery, 3.0f, 30.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    std::vector<Ring> collar;
    // Each pair is (distance along z, radius). The collar widens to 2.5, then narrows to 1.8 at
    // 17.2, just inside the station light points at z ±17.6 in ship_points.h.
    const float steps[][2] = {{14.8f, 2.2f}, {15.6f, 2.5f}, {16.6f, 2.5f}, {17.2f, 1.8f}};
    for (const auto& step : steps) collar.push_back(ellipseRingZ(at(step[0]), 0.0f, 0.0f, step[1], step[1], 12));
    kit.loft(collar, surface(HullRegion::Markings, 4.0f, 40.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Engine));
    // For y -1 and 1 this adds a short strut at y ±1.6 and a thin, wide plate centred at y ±8.5,
    // both 10.5 along the arm.
    for (float y : {-1.0f, 1.0f}) {
        kit.loft(boxAlongX({0.0f, y * 1.6f, at(10.5f)}, {0.15f, 1.0f, 0.15f}), surface(HullRegion::Machinery, 2.0f, 30.0f),
                 flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
        kit.loft(boxAlongX({0.0f, y * 8.5f, at(10.5f)}, {2.2f, 6.0f, 0.08f}), surface(HullRegion::Plating2, 4.4f, 30.0f),
                 flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    }
}

} // namespace

MeshData makeStation() {
    MeshKit kit;
    stationRing(kit);
    for (int k = 0; k < 4; ++k) {
        // spokeAngle puts the four spokes and their end modules at 45, 135, 225 and 315 degrees.
        // between puts four smaller modules at 0, 90, 180 and 270 degrees, halfway between the
        // spokes.
        float spokeAngle = kPi / 4.0f + k * kPi / 2.0f, between = k * kPi / 2.0f;
        // Each spoke is built along x from 4 to 24, reaching in toward the module centred at 26 on
        // the ring's radius, and is then turned into place.
        kit.loft(turnedAboutZ(sectionsAlongX({{4.0f, 0.9f, 0.9f, 0.0f}, {24.0f, 0.9f, 0.9f, 0.0f}}, 0.0f, 8, 0.0f), spokeAngle),
                 surface(HullRegion::Machinery, 4.0f, 50.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
        kit.loft(turnedAboutZ(boxAlongX({26.0f, 0.0f, 0.0f}, {2.2f, 3.6f, 3.6f}, 0.8f), spokeAngle),
                 surface(HullRegion::Markings, 4.4f, 30.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
        kit.loft(turnedAboutZ(boxAlongX({26.0f, 0.0f, 0.0f}, {1.6f, 2.0f, 3.3f}), between),
                 surface(HullRegion::Plating, 4.0f, 30.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    }
    dockingArm(kit, 1.0f);
    dockingArm(kit, -1.0f);
    return kit.mesh();
}

MeshData makeStationCore() {
    // Half the profile, (distance from the middle, radius), from a tip inward: a docking neck, a
    // tapering shoulder and a belt of recessed grooves round the widest part.
    const float half[][2] = {{7.0f, 1.0f}, {6.5f, 1.6f}, {5.9f, 1.6f}, {5.7f, 2.4f}, {5.1f, 3.3f}, {4.3f, 4.2f},
                             {3.4f, 4.8f}, {3.2f, 4.3f}, {2.6f, 4.3f}, {2.4f, 5.0f}, {0.5f, 5.4f}};
    constexpr int kSteps = sizeof half / sizeof half[0];
    std::vector<Ring> rings;
    // The first pass mirrors the profile to negative z, from the tip at -7 in to -0.5.
    for (const auto& p : half) rings.push_back(ellipseRingZ(-p[0], 0.0f, 0.0f, p[1], p[1], 24));
    // The second pass walks the list backward, from 0.5 out to the tip at 7. The rings therefore
    // run along z in one direction, tip to tip, with the two widest rings at ±0.5.
    for (int i = kSteps - 1; i >= 0; --i) rings.push_back(ellipseRingZ(half[i][0], 0.0f, 0.0f, half[i][1], half[i][1], 24));
    MeshKit kit;
    kit.loft(rings, surface(HullRegion::Plating, 4.0f, 40.0f), flatEnd(HullRegion::Machinery), flatEnd(HullRegion::Machinery));
    return kit.mesh();
}

} // namespace content
