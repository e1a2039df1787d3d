// The scan of names at namespace scope, on sources planted with the clashes a unity batch must
// not hold, and with names the scan must leave alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unity_build/file_local_names.h"

namespace gh::test {
namespace {

using Names = std::set<std::string>;

TEST(NamespaceScopeNames, TellFileLocalNamesFromShared)
{
    const std::string source = R"src(
#include "game/text_format.h"
#define TWICE(x) ((x) + (x))
namespace gh {
namespace {
// A comment naming Commented(int) { and a brace.
constexpr int LIMIT = 3;
struct Listing { int count = 0; void add(int n) { int local = n; count += local; } };
using Row = std::pair<int, int>;
enum { FIRST_ROW, SECOND_ROW = 2 };
template <class... Args> std::string Format(const char* text, Args... args) { return text; }
const char* const kText = "Quoted(int) { ; }";
auto Doubled = [](int n) { return TWICE(n); };
} // namespace

static bool Is_Even(int n) { return n % 2 == 0; }
constexpr double SCALE = 1'000.5;
const std::string kTitle = "title";
const char* kPointerToConst = "pointed";
static const int kTable[] = {1, 2, 3};
[[nodiscard]] int Counted(const std::vector<int>& list) { static int calls = 0; return int(list.size()) + ++calls; }
int Declared(int n);
template <class T> T Twice(T t) { return t + t; }
class Board { public: int cells() const; static int rows(); };
int Board::cells() const { return 0; }
extern int sharedCounter;
enum class Colour { Red, Green };
bool operator==(const Board&, const Board&) { return true; }
TEST(Suite, Case) { EXPECT_TRUE(Is_Even(2)); }
static_assert(sizeof(int) == 4);
namespace fs = std::filesystem;
using std::string;
} // namespace gh
extern "C" int Entry_Point(const unsigned char* data, unsigned long size) { return 0; }
)src";
    const NamespaceScopeNames names = Namespace_Scope_Names(source);
    EXPECT_EQ(names.fileLocal, (Names{"Doubled", "FIRST_ROW", "Format", "Is_Even", "LIMIT", "Listing", "Row",
                                      "SCALE", "SECOND_ROW", "kTable", "kText", "kTitle"}));
    EXPECT_EQ(names.shared, (Names{"Board", "Colour", "Counted", "Declared", "Entry_Point", "Twice", "kPointerToConst",
                                   "sharedCounter"}));
}

// The fault this check is for: two files of a batch, each with a helper of its own under one
// name. In the batch the variadic one, seen first, takes the second file's calls.
TEST(BatchClashes, NameEveryFileLocalNameDeclaredInAnotherSourceOfTheBatch)
{
    const std::vector<BatchSource> batch = {
        {"src/rules/one.cpp", R"src(
namespace gh {
namespace {
template <class... Args> std::string Format(const char* text, Args... args) { return text; }
constexpr int ROWS = 4;
} // namespace
static int Count(int n) { return n; }
int Shared_Total() { return Count(ROWS); }
} // namespace gh
)src"},
        {"src/rules/two.cpp", R"src(
namespace gh {
namespace {
std::string Format(const std::string& text) { return text; }
}
int Count(double n) { return int(n); }
void Member_Owner::Format() {}
int Other_Total() { int ROWS = 2; return ROWS; }
} // namespace gh
)src"},
        {"src/rules/three.cpp", R"src(
namespace gh {
const int ROWS = 7;
// Format(int) in a comment, "Count(1)" in a text.
const char* kLabel = "Format";
} // namespace gh
)src"},
    };
    EXPECT_EQ(Batch_Clashes(batch),
              (std::vector<std::string>{"Count in src/rules/one.cpp (file-local), src/rules/two.cpp",
                                        "Format in src/rules/one.cpp (file-local), src/rules/two.cpp (file-local)",
                                        "ROWS in src/rules/one.cpp (file-local), src/rules/three.cpp (file-local)"}));
    // Names declared in one source only, and the same names shared by several without any being
    // file-local (an overload declared in a header), are no clash.
    EXPECT_TRUE(Batch_Clashes({batch[0]}).empty());
    EXPECT_TRUE(Batch_Clashes({{"a.cpp", "namespace gh { int Total(int n) { return n; } }"},
                               {"b.cpp", "namespace gh { int Total(double n) { return 0; } }"}})
                    .empty());
}

} // namespace
} // namespace gh::test
