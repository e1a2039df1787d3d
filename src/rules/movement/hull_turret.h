#pragma once
// Hull and turret turns of the selected vehicle, one hexside per command, clockwise in code order
// (+1: keys A and Q) or the other way (-1: keys D and E). A hull turn in the vehicle's own
// Movement segment costs points and may bog it; every turn adds to the to-hit modifier of the
// vehicle's next shots; a turreted vehicle's turret turns with its hull.

namespace gh {

class Game;

void Rotate_Hull_Key_A(Game& g);
void Rotate_Hull_Key_D(Game& g);
void Rotate_Turret_Key_Q(Game& g);
void Rotate_Turret_Key_E(Game& g);

} // namespace gh
