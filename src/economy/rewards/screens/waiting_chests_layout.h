#pragma once

class Node;

void BuildIdleRewardsScreen(Node& panels);
// The offer to end a chest's wait, and the news that the idle chest is full.
void BuildWaitingChestPopups(Node& popups);
