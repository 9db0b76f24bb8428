/*
 * Runs the audio interface in three situations: the silent implementation, the SDL mixer on the
 * dummy driver, and a driver that cannot open. Each player resolves clip names against the shared
 * generated assets, so a missing clip is told apart from a missing device. The counters and the
 * music state must behave alike whether or not sound can be heard.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BackendFixtures.h"
#include "backend/Audio.h"
#include "backend/art/AssetCatalog.h"
#include "backend/headless/NullAudio.h"

namespace {

backend::AssetLocator Generated() {
  return backend::AssetLocator({backend_test::GeneratedAssets()});
}

std::string Effect(std::string_view name) { return "AudioClip/" + std::string(name); }

TEST(NullAudio, KeepsTheBookkeepingWithoutSound) {
  backend::NullAudio audio(Generated());
  EXPECT_FALSE(audio.audible());
  EXPECT_TRUE(audio.PlayEffect("AudioClip/购买物品"));
  EXPECT_EQ(audio.lastEffect(), "AudioClip/购买物品");
  EXPECT_FALSE(audio.PlayEffect("AudioClip/没有这个"));
  // The missing clip adds to its own counter and leaves the played count at 1.
  EXPECT_EQ(audio.stats().effects_played, 1u);
  EXPECT_EQ(audio.stats().effects_missing, 1u);
  EXPECT_FALSE(audio.PlayMusic());  // no clip chosen yet
  EXPECT_FALSE(audio.SetMusic("AudioClip/BGM/没有"));
  EXPECT_TRUE(audio.SetMusic("AudioClip/BGM/银杏村"));
  EXPECT_FALSE(audio.musicPlaying());  // choosing a clip does not start it
  EXPECT_TRUE(audio.PlayMusic());
  EXPECT_TRUE(audio.musicPlaying());
  audio.SetMuted(true);
  EXPECT_TRUE(audio.muted());
}

// With SDL's dummy driver the mixer opens and plays into nothing: every effect of the sound
// player and every music track loads and plays.
TEST(SdlAudio, PlaysEveryEffectAndTrackOnTheDummyDevice) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // The driver has to come from the environment the tests are started with; the fatal checks stop
  // the test before a real sound device is opened.
  ASSERT_NE(driver, nullptr);
  ASSERT_STREQ(driver, "dummy");
  auto audio = backend::CreateAudio(Generated());
  ASSERT_TRUE(audio->audible());
  for (const auto name : backend::catalog::kEffectClips) {
    EXPECT_TRUE(audio->LoadEffect(Effect(name))) << name;
    EXPECT_TRUE(audio->PlayEffect(Effect(name))) << name;
  }
  // Clicks in quick succession overlap.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(audio->PlayEffect("AudioClip/购买物品"));
  // 13 catalog effects played once plus the 40 quick clicks make 53; loading a clip does not count
  // as playing it.
  EXPECT_EQ(audio->stats().effects_played, 53u);
  EXPECT_FALSE(audio->PlayEffect("AudioClip/没有这个"));
  EXPECT_EQ(audio->stats().effects_missing, 1u);
  for (const auto name : backend::catalog::kMusicClips) {
    EXPECT_TRUE(audio->SetMusic("AudioClip/BGM/" + std::string(name))) << name;
  }
  EXPECT_TRUE(audio->PlayMusic());
  EXPECT_TRUE(audio->musicPlaying());
  audio->SetPaused(true);
  EXPECT_FALSE(audio->musicPlaying());
  audio->SetPaused(false);
  EXPECT_TRUE(audio->musicPlaying());
  audio->SetMuted(true);
  EXPECT_TRUE(audio->PlayEffect("AudioClip/购买物品"));  // muted sounds still "play", silently
  audio->StopMusic();
  EXPECT_FALSE(audio->musicPlaying());
}

TEST(SdlAudio, NoDeviceFallsBackToSilence) {
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  const std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto audio = backend::CreateAudio(Generated());
  // Restored as soon as the player exists, since the variable belongs to the whole process and
  // other tests depend on it.
  setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->audible());
  EXPECT_TRUE(audio->PlayEffect("AudioClip/购买物品"));
  EXPECT_FALSE(audio->PlayEffect("AudioClip/没有这个"));
}

}  // namespace
