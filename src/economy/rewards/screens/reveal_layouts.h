#pragma once

class Node;

void BuildNewCardScreen(Node& panels);
void BuildLuckyBoostScreen(Node& panels);
void BuildOpeningPackScreen(Node& panels);
void BuildChestScreen(Node& panels);
void BuildTotalCardsScreen(Node& panels);
// The daily reward, a won amount, and a pack's odds.
void BuildRewardPopups(Node& popups);
