#pragma once

class UILocLabelBase;
struct Mission;

// Writes what the mission asks: "Defeat 40 enemies".
void DescribeMission(UILocLabelBase& label, const Mission& mission);
// From 0 to 1.
float ShareDone(const Mission& mission);
