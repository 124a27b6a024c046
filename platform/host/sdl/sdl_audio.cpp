// The PC speaker through SDL audio: a square wave while a tone is on, and
// the click as one short pulse. The device is opened on the first sound, so
// a session that never beeps never waits for the sound system; without a
// sound device the speaker is silent and nothing complains.

#include <SDL.h>

#include <cstdint>

#include "platform/host/sdl/sdl_audio.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/host.h"

namespace display {

namespace {

constexpr std::int16_t Level = 5000;  // about -16 dB: a beep, not a blast
constexpr int ClickMilliseconds = 2;

struct Voice {
  std::uint32_t step = 0;  // phase increment per sample; 0 = silent
  std::uint32_t phase = 0;
  int clickSamples = 0;  // samples of the pulse still to play
};

struct Device {
  SDL_AudioDeviceID id = 0;
  int rate = 0;
  bool tried = false;
  Voice voice;
} device;

void Fill(void* userdata, Uint8* stream, int length) {
  auto* voice = static_cast<Voice*>(userdata);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int samples = length / static_cast<int>(sizeof(std::int16_t));
  for (int i = 0; i < samples; ++i) {
    std::int16_t v = 0;
    if (voice->clickSamples > 0) {
      --voice->clickSamples;
      v = Level;
    } else if (voice->step) {
      voice->phase += voice->step;
      v = voice->phase < 0x80000000u ? Level : static_cast<std::int16_t>(-Level);
    }
    out[i] = v;
  }
}

bool Ready() {
  if (device.id) return true;
  if (device.tried) return false;
  device.tried = true;
  if (!host::SoundDeviceMayExist()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = Fill;
  want.userdata = &device.voice;
  SDL_AudioSpec have{};
  device.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device.id) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device.rate = have.freq;
  SDL_PauseAudioDevice(device.id, 0);
  return true;
}

}  // namespace

void ToneOn(int hertz) {
  if (hertz <= 0 || !Ready()) return;
  SDL_LockAudioDevice(device.id);
  const std::uint64_t step = (static_cast<std::uint64_t>(hertz) << 32) / static_cast<std::uint64_t>(device.rate);
  device.voice.step = static_cast<std::uint32_t>(step > 0x7FFFFFFFu ? 0x7FFFFFFFu : step);
  SDL_UnlockAudioDevice(device.id);
}

void ToneOff() {
  if (!device.id) return;
  SDL_LockAudioDevice(device.id);
  device.voice.step = 0;
  SDL_UnlockAudioDevice(device.id);
}

void Click() {
  if (!Ready()) return;
  SDL_LockAudioDevice(device.id);
  device.voice.clickSamples = device.rate * ClickMilliseconds / 1000;
  SDL_UnlockAudioDevice(device.id);
}

void CloseAudio() {
  if (device.id) {
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  device = Device{};
}

}  // namespace display
