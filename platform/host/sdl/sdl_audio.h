#pragma once
// The speaker's sound device, opened on the first sound and closed with
// the window.

namespace display {

void CloseAudio();

}  // namespace display
