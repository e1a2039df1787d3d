#pragma once
// The answer of a search for a slot or record: whether one was found, and its index. When
// nothing is found the index is the number of slots searched (10 for the selected units, 100
// for the gun table).

namespace gh {

struct FoundIndex {
    int found;
    int index;

    constexpr bool operator==(const FoundIndex&) const = default;
};

} // namespace gh
