#pragma once
// Reading the tables of a scenario source: typed look-ups that name the source line of every
// value that is missing, of the wrong kind or out of range, and a closing check that names the
// keys the compiler does not know (a misspelt key would otherwise be ignored silently).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "compile_problems.h"

namespace gh::scn {

// The source line of a node (0 when the parser kept none).
int Line_Of(const toml::node& node);

// A hex written as [x, y].
struct HexPos {
    int x = 0;
    int y = 0;
    int line = 0;
    bool operator==(const HexPos& o) const { return x == o.x && y == o.y; }
};

// Reads [x, y]; a problem and nothing when the node is not two integers.
std::optional<HexPos> Read_Hex(const toml::node& node, Problems& problems, const char* what);

class Fields {
public:
    // `what` names the table in messages ("[side_a]", "unit entry").
    Fields(const toml::table& table, Problems& problems, std::string what);

    int line() const { return line_; }
    const std::string& what() const { return what_; }
    Problems& problems() const { return problems_; }

    // The value of a key (marking it known), or nullptr when it is absent.
    const toml::node* get(std::string_view key);
    bool has(std::string_view key) const { return table_.contains(key); }
    // The line of a key's value, or the table's line when the key is absent.
    int line_of(std::string_view key) const;

    // Typed values. An absent key gives nothing (or the fallback) without a problem; a value
    // of the wrong kind or outside [min, max] gives a problem and nothing (or the fallback).
    std::optional<int64_t> integer(std::string_view key, int64_t min, int64_t max);
    int64_t integer_or(std::string_view key, int64_t fallback, int64_t min, int64_t max);
    std::optional<std::string> text(std::string_view key);
    bool flag_or(std::string_view key, bool fallback);
    const toml::array* array(std::string_view key);
    const toml::table* table(std::string_view key);
    std::optional<HexPos> hex(std::string_view key);
    std::optional<toml::date> date(std::string_view key);

    // An integer or a name: the node itself for the caller to read.
    const toml::node* integer_or_text(std::string_view key);

    // A required key that is absent: a problem naming it.
    void missing(std::string_view key) const;

    // Every key of the table that no look-up asked for is a problem.
    void finish();

private:
    const toml::table& table_;
    Problems& problems_;
    std::string what_;
    int line_;
    std::set<std::string, std::less<>> known_;
};

} // namespace gh::scn
