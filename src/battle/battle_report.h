#pragma once

struct Level;

// What analytics hears of a battle's end. `healthLeft` is the winner's, in percent of what it started with.
namespace BattleReport {

void Won(const Level& level, float healthLeft);
void Lost(const Level& level, float healthLeft);

}  // namespace BattleReport
