#pragma once
// Everything a frame of the running show does between the exit tests and the buffer swap: the
// scene clock and camera, the next scene script, the objects' updates, the camera's aim and the
// drawing. The saver's main loop, the snapshot tool and the frame benchmark share it.

void showFrame(double frameSeconds);
