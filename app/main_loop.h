#pragma once
// The main loop: the pointer kept in step with the mouse, the current
// tool's held button, every new press and every key handed to its command.

[[noreturn]] void MainLoop();
// One pass of the loop: pointer, held button, a new press, a key.
void MainLoopPass();
// Ends the program after a confirmed Quit (exit code 0).
[[noreturn]] void QuitEditor();
