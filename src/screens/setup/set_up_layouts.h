#pragma once

#include "ui/kit/element.h"

class InputManager;
class UI_BattlefieldSetUp;

void BuildSetUpScreen(Node& panels);
void BuildMergeLesson(Node& panels);
void BuildFutureChallenges(Node& panels);
void BuildStablePopups(Node& popups);

// The sheet that slides up over the set-up's bottom bar.
kit::Element StableSheet(UI_BattlefieldSetUp& screen);
// Gives the player's hand the looks of what it carries.
void DressHand(InputManager& input);
