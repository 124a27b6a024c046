#pragma once
// How often the back-ends show the screen and how long an idle program
// sleeps, the same in the window and in the browser.

// A changed screen is shown at most this often: about 120 frames a second.
inline constexpr int FrameMilliseconds = 8;
// An idle poll waits for the next input event, which ends the wait at
// once; the length only bounds how often a waiting program wakes.
inline constexpr int IdleWaitMilliseconds = 1000;
