#pragma once
// Where the models' engines and lights are, in each model's own frame (x forward, y to the right,
// z down: a ship's top is at -z), for attaching flames and flares to them in object files.

namespace content::ship_points {

struct Point {
    float x, y, z;
};

// Fighter, about 6 long: the two nozzle centres and the wingtip lights (right, then left).
inline constexpr Point kFighterNozzles[] = {{-2.95f, 0.55f, 0.08f}, {-2.95f, -0.55f, 0.08f}};
inline constexpr Point kFighterLights[] = {{-1.9f, 2.72f, -0.02f}, {-1.9f, -2.72f, -0.02f}};

// Freighter, about 24 long: four nozzles in a square at the rear; a beacon on the bridge mast
// and one on top of the engine block.
inline constexpr Point kFreighterNozzles[] = {
    {-12.1f, 1.1f, -0.85f}, {-12.1f, -1.1f, -0.85f}, {-12.1f, 1.1f, 0.85f}, {-12.1f, -1.1f, 0.85f}};
inline constexpr Point kFreighterLights[] = {{9.4f, 0.0f, -3.75f}, {-9.6f, 0.0f, -2.05f}};

// Station, about 60 across round its z axis: beacons at the tips of the two docking arms. The
// core (station_core) is centred on the same origin; its own tips are at z = -7 and 7.
inline constexpr Point kStationLights[] = {{0.0f, 0.0f, -17.6f}, {0.0f, 0.0f, 17.6f}};

} // namespace content::ship_points
