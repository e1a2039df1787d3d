/*
 * Reads typed values out of one TOML table of a scenario source and reports each refused value to
 * a shared Problems list, naming the line it came from. Every accessor goes through get, which
 * records the key as asked for. finish then walks the table and reports every key no accessor
 * asked for. An absent key gives nothing, nullptr or the fallback without a problem; a refused
 * value gives the same result but also adds a problem.
 */
#include "toml_fields.h"

namespace gh::scn {

int Line_Of(const toml::node& node) { return int(node.source().begin.line); }

std::optional<HexPos> Read_Hex(const toml::node& node, Problems& problems, const char* what)
{
    const toml::array* pair = node.as_array();
    // Only an array of exactly two integers passes this test; a table, a lone number, [3] or [3,
    // "a"] all fall through to the problem below.
    if (pair && pair->size() == 2 && (*pair)[0].is_integer() && (*pair)[1].is_integer()) {
        int64_t x = *(*pair)[0].value<int64_t>();
        int64_t y = *(*pair)[1].value<int64_t>();
        // Both coordinates must lie in -1000..1000 inclusive, which also keeps the narrowing to
        // int exact; [2000, 0] is refused like a malformed pair.
        if (x >= -1000 && x <= 1000 && y >= -1000 && y <= 1000) return HexPos{int(x), int(y), Line_Of(node)};
    }
    problems.add(Line_Of(node), Format("%s must be a hex written as [x, y]", what));
    return std::nullopt;
}

Fields::Fields(const toml::table& table, Problems& problems, std::string what)
    : table_(table), problems_(problems), what_(std::move(what)), line_(Line_Of(table))
{
}

const toml::node* Fields::get(std::string_view key)
{
    // The key is marked known before the look-up, even when it is absent or its value is later
    // refused. A wrongly typed value is therefore reported once by its accessor and not again as
    // unknown by finish.
    known_.insert(std::string(key));
    return table_.get(key);
}

int Fields::line_of(std::string_view key) const
{
    // Reads the table directly instead of calling get, so asking for a line does not mark the key
    // as known.
    const toml::node* node = table_.get(key);
    return node ? Line_Of(*node) : line_;
}

std::optional<int64_t> Fields::integer(std::string_view key, int64_t min, int64_t max)
{
    const toml::node* node = get(key);
    if (!node) return std::nullopt;
    // value_exact gives a value only for a node stored as an integer, so a quoted number is
    // refused as not whole.
    std::optional<int64_t> value = node->value_exact<int64_t>();
    if (!value) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be a whole number", what_.c_str(), int(key.size()), key.data()));
        return std::nullopt;
    }
    // The bounds are inclusive: with min 1 and max 6, the value 7 is reported as "is 7; it must
    // lie between 1 and 6" and yields nothing.
    if (*value < min || *value > max) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' is %lld; it must lie between %lld and %lld", what_.c_str(),
                                             int(key.size()), key.data(), (long long)*value, (long long)min,
                                             (long long)max));
        return std::nullopt;
    }
    return value;
}

int64_t Fields::integer_or(std::string_view key, int64_t fallback, int64_t min, int64_t max)
{
    // The fallback covers both an absent key and a refused value; in the second case integer has
    // already recorded the problem.
    return integer(key, min, max).value_or(fallback);
}

std::optional<std::string> Fields::text(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node) return std::nullopt;
    if (!node->is_string()) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be a text in quotes", what_.c_str(), int(key.size()), key.data()));
        return std::nullopt;
    }
    return std::string(*node->value<std::string_view>());
}

bool Fields::flag_or(std::string_view key, bool fallback)
{
    const toml::node* node = get(key);
    if (!node) return fallback;
    if (!node->is_boolean()) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be true or false", what_.c_str(), int(key.size()), key.data()));
        return fallback;
    }
    return *node->value<bool>();
}

const toml::array* Fields::array(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node) return nullptr;
    if (!node->is_array()) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be a list in [ ]", what_.c_str(), int(key.size()), key.data()));
        return nullptr;
    }
    return node->as_array();
}

const toml::table* Fields::table(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node) return nullptr;
    if (!node->is_table()) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be a table", what_.c_str(), int(key.size()), key.data()));
        return nullptr;
    }
    return node->as_table();
}

std::optional<HexPos> Fields::hex(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node) return std::nullopt;
    // Builds a prefix such as "[side_a]: 'pos'" so that Read_Hex's message names both the table
    // and the key.
    std::string what = what_ + ": '" + std::string(key) + "'";
    return Read_Hex(*node, problems_, what.c_str());
}

std::optional<toml::date> Fields::date(std::string_view key)
{
    const toml::node* node = get(key);
    if (!node) return std::nullopt;
    if (!node->is_date()) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be a date such as 1944-07-14", what_.c_str(),
                                             int(key.size()), key.data()));
        return std::nullopt;
    }
    return *node->value<toml::date>();
}

const toml::node* Fields::integer_or_text(std::string_view key)
{
    const toml::node* node = get(key);
    // An absent key passes through as nullptr with no problem, and a refused one also gives
    // nullptr. An accepted node is returned unread for the caller to interpret.
    if (node && !node->is_integer() && !node->is_string()) {
        problems_.add(Line_Of(*node), Format("%s: '%.*s' must be a type number or a name in quotes", what_.c_str(),
                                             int(key.size()), key.data()));
        return nullptr;
    }
    return node;
}

void Fields::missing(std::string_view key) const
{
    // An absent key has no node of its own, so the problem carries the table's line.
    problems_.add(line_, Format("%s: '%.*s' is missing", what_.c_str(), int(key.size()), key.data()));
}

void Fields::finish()
{
    // Must run after every look-up on this table, since any key not yet passed to get is reported
    // here as unknown.
    for (const auto& [key, node] : table_) {
        if (known_.count(key.str()) == 0) {
            // Uses the key's own line, or the value's line when the parser kept none for the key.
            int line = key.source().begin.line ? int(key.source().begin.line) : Line_Of(node);
            problems_.add(line, Format("%s: unknown key '%s'", what_.c_str(), std::string(key.str()).c_str()));
        }
    }
}

} // namespace gh::scn
