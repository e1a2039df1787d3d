#pragma once
// A table of values by 32-bit key for answers asked again and again: open addressing with
// linear probing from a Fibonacci hash of the key, kept at most half full. It starts at 4096
// slots on the first insertion and doubles whenever one more entry would pass half; clear()
// empties it and keeps its memory. The kept line-of-sight traces (board/los_answers) and the
// computer's kept line-of-sight answers (ai/shared/los_cache) are such tables, keyed by line.
//
// A key is stored as key + 1, so that 0 marks a free slot: every key but 0xFFFFFFFF may be used.
// A pointer or reference into the table holds until the next insertion or clear().

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gh {

template <class Value>
class OpenTable {
public:
    // The value kept under the key, or nullptr.
    Value* find(uint32_t key)
    {
        if (keys_.empty()) return nullptr;
        const uint32_t stored = key + 1;
        const size_t mask = keys_.size() - 1;
        for (size_t i = Slot(key);; i = (i + 1) & mask) {
            if (keys_[i] == stored) return &values_[i];
            if (keys_[i] == FREE) return nullptr;
        }
    }
    // The value kept under the key; a new key's value is value-initialised.
    Value& operator[](uint32_t key)
    {
        if (2 * (size_ + 1) > keys_.size()) grow();
        const uint32_t stored = key + 1;
        const size_t mask = keys_.size() - 1;
        size_t i = Slot(key);
        while (keys_[i] != FREE && keys_[i] != stored) i = (i + 1) & mask;
        if (keys_[i] == FREE) {
            keys_[i] = stored;
            values_[i] = Value{};
            ++size_;
        }
        return values_[i];
    }
    size_t size() const { return size_; }
    // Forgets every entry; the memory stays for the next ones.
    void clear()
    {
        std::fill(keys_.begin(), keys_.end(), FREE);
        size_ = 0;
    }

private:
    static constexpr uint32_t FREE = 0;
    static constexpr size_t FIRST_SLOTS = size_t(1) << 12;

    // The top bits of the key times 2^64 / phi: as many bits as the table has slots.
    size_t Slot(uint32_t key) const { return size_t((uint64_t(key) * 0x9E3779B97F4A7C15ull) >> shift_); }
    void grow()
    {
        std::vector<uint32_t> keys(keys_.empty() ? FIRST_SLOTS : 2 * keys_.size(), FREE);
        std::vector<Value> values(keys.size());
        int shift = 64;
        for (size_t n = keys.size(); n > 1; n >>= 1) --shift;
        keys_.swap(keys);
        values_.swap(values);
        shift_ = shift;
        const size_t mask = keys_.size() - 1;
        for (size_t j = 0; j < keys.size(); ++j) {
            if (keys[j] == FREE) continue;
            size_t i = Slot(keys[j] - 1);
            while (keys_[i] != FREE) i = (i + 1) & mask;
            keys_[i] = keys[j];
            values_[i] = values[j];
        }
    }

    std::vector<uint32_t> keys_;  // key + 1; FREE: no entry
    std::vector<Value> values_;
    size_t size_ = 0;
    int shift_ = 64;
};

} // namespace gh
