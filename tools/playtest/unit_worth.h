#pragma once

// What a group brings to a battle, as one number: the geometric mean of its health and its damage a second. Worths
// add up, and of two armies the one with the larger sum usually wins. `kind` is an id.
float UnitWorth(int kind, int rank);
