#pragma once
// Turning the covered arc of the chosen gun one hexside (A: one way, D: the other). A gun placed
// in this very segment turns freely; one placed earlier pays a to-hit modifier and a rate-of-fire
// penalty, doubled in buildings, rubble and woods, and outside the set-up and Reinforcements
// segments counts as having acted. With no gun chosen the keys turn the chosen vehicle's hull.

namespace gh {

class Game;

void OnRotateCA_A(Game& g);
void OnRotateCA_D(Game& g);

} // namespace gh
