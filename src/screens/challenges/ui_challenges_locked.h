#pragma once

// The challenges tab as it is until the campaign has unlocked it.
namespace UI_ChallengesLocked {

void OnClick();  // Says what unlocks it.

}  // namespace UI_ChallengesLocked
