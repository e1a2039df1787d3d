// A unity batch of the two sources, in this order: the second compiles only in here.
#include "uses_its_includes.cpp"
#include "misses_an_include.cpp"
