// The status text's fading and the pulsing colours, frame by frame as the view counts them.

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "render/FrameStatus.h"

namespace kel {
namespace {

// One frame's bookkeeping: the text taken at the start, the refresh at every tenth frame.
void Frame(AppState& app) {
  // The text is taken before the count, so a message set between two frames is already the shown
  // text if this frame turns out to be a refresh.
  TakeStatusText(app);
  if (CountFrame(app)) FadeStatus(app);
}

// Frame 170 is the seventeenth refresh and the first that shortens the text, ten frames before the
// next one.
TEST(StatusFading, StandsForAHundredAndSixtyFramesThenLosesOneCharacterPerTenFrames) {
  AppState app;
  app.statusText = "Hallo";
  Frame(app);
  // The first call has already run. It must show the text at once, or the loop below would end
  // with frames still at 1. The limit of 1000 ends the loop if nothing ever fades.
  int frames = 1;
  while (app.frame.shownStatus == "Hallo" && frames < 1000) Frame(app), ++frames;
  // The first refresh (frame 10) takes the text; sixteen more keep it; the next drops a letter.
  EXPECT_EQ(frames, 170);
  EXPECT_EQ(app.frame.shownStatus, "allo");
  for (int i = 0; i < 10; ++i) Frame(app);
  EXPECT_EQ(app.frame.shownStatus, "llo");
  // Thirty frames are three refreshes, one for each remaining character of "llo".
  for (int i = 0; i < 30; ++i) Frame(app);
  EXPECT_EQ(app.frame.shownStatus, "");
  EXPECT_EQ(app.statusText, "") << "the faded message is gone";
}

TEST(StatusFading, TheSameTextDoesNotRestartADifferentOneDoes) {
  AppState app;
  app.statusText = "Eins";
  // 175 lies between the drop at frame 170 and the next at 180, so the two single frames below
  // change the text only through TakeStatusText.
  for (int i = 0; i < 175; ++i) Frame(app);
  ASSERT_EQ(app.frame.shownStatus, "ins");
  app.statusText = "Eins";
  Frame(app);
  EXPECT_EQ(app.frame.shownStatus, "ins");
  app.statusText = "Zwei";
  Frame(app);
  EXPECT_EQ(app.frame.shownStatus, "Zwei");
}

// "Ä" takes two bytes in UTF-8. Dropping one byte would leave half a character in front of "rger".
TEST(StatusFading, DropsWholeCharactersOfUmlauts) {
  AppState app;
  app.statusText = "Ärger";
  for (int i = 0; i < 170; ++i) Frame(app);
  EXPECT_EQ(app.frame.shownStatus, "rger");
}

TEST(StatusFading, AWaitingEndRequestHoldsTheRefreshBack) {
  AppState app;
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(CountFrame(app));
  // Nine frames are counted, so the refresh is due on the next one. The request delays it without
  // losing it: the first count after the request is cleared returns true, and a full period of ten
  // follows.
  app.shell.endRequested = kSet;
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(CountFrame(app));
  app.shell.endRequested = kClear;
  EXPECT_TRUE(CountFrame(app));
  FadeStatus(app);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(CountFrame(app));
  EXPECT_TRUE(CountFrame(app));
}

TEST(Pulsing, AlarmColourCyclesInSixtyThreeFrames) {
  AppState app;
  const auto start = static_cast<std::int32_t>(0xFFFF0000u);
  ASSERT_EQ(app.view.colours[kColourAlarm], start);
  int frames = 0;
  do {
    AnimateColours(app);
    ++frames;
  } while (app.view.colours[kColourAlarm] != start && frames < 200);
  EXPECT_EQ(frames, 64) << "63 steps up, then the restart";
  // This 65th call is the first step of the second cycle: green 4 and blue 3 on top of full red.
  AnimateColours(app);
  EXPECT_EQ(app.view.colours[kColourAlarm], static_cast<std::int32_t>(0xFFFF0403u));
  const Material& alarm = app.view.displayMaterials[6];
  EXPECT_FLOAT_EQ(alarm.diffuse.r, 1.f);
  EXPECT_FLOAT_EQ(alarm.diffuse.g, 0.015686f) << "4 / 255 truncated to six decimals";
  EXPECT_EQ(alarm.emissive, alarm.diffuse);
  EXPECT_EQ(alarm.ambient, alarm.diffuse);
}

TEST(Pulsing, MaterialFiveBrightensAndMaterialFourFollowsWithBlue) {
  AppState app;
  AnimateColours(app);
  auto& m = app.view.displayMaterials;
  EXPECT_FLOAT_EQ(m[5].diffuse.r, 0.015f);
  EXPECT_EQ(m[5].ambient, m[5].diffuse);
  EXPECT_FLOAT_EQ(m[4].diffuse.g, 0.015f);
  EXPECT_FLOAT_EQ(m[4].diffuse.b, 0.9f);
  EXPECT_EQ(m[4].ambient, m[4].diffuse);
  // Pushing green alone to the top restarts the cycle. Red goes back to 0.05 with it instead of
  // taking its next step.
  m[5].diffuse.g = 1.0f;
  AnimateColours(app);
  EXPECT_FLOAT_EQ(m[5].diffuse.r, 0.05f);
  EXPECT_FLOAT_EQ(m[5].diffuse.g, 0.05f);
}

}  // namespace
}  // namespace kel
