#pragma once
// How the computer opponent keeps one of several candidates.
//
// The tie rule of the last candidate: the running best starts as the last candidate in walking
// order, with its value; the walk then goes from the first candidate on and replaces the best
// only with a strictly better value. Of tied best candidates the last one therefore wins when
// it is among them, otherwise the first of them. The choosers that keep their best this way say
// so and call this routine.

#include <functional>
#include <span>

namespace gh {

// The index of the kept candidate, -1 when there is none. `better(a, b)`: a is strictly better
// than b (by default the greater value).
template <class Value, class Better = std::greater<Value>>
int Last_Candidate_Tie_Pick(std::span<const Value> values, Better better = Better())
{
    if (values.empty()) return -1;
    int best = int(values.size()) - 1;
    for (int i = 0; i < int(values.size()); ++i)
        if (better(values[i], values[best])) best = i;
    return best;
}

} // namespace gh
