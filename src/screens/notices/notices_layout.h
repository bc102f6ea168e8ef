#pragma once

class Node;

void BuildTouchEffects(Node& panels);
// What's new, and the amends for a damaged save.
void BuildNoticePopups(Node& popups);
