#pragma once
// The names a C++ source defines at namespace scope, file-local or not, and the clashes of such
// names within a unity batch.
//
// CI compiles every target as a unity build: its sources in batches of sixteen, each batch one
// translation unit that includes them one after another. A name local to one file (in an
// anonymous namespace, `static`, or a `const` or `constexpr` variable) is then visible to the
// files after it in the batch: where another file of the batch defines the same name, the build
// fails, or worse, a call of the other file silently takes the first file's overload (a helper
// taking `auto...` beats one taking `const std::string&`). Built file by file, as the README
// builds, neither shows. The scan reads the sources as text: comments, literals and preprocessor
// lines are left out, and only declarations directly at namespace scope count (not members, not
// locals of a function).

#include <set>
#include <string>
#include <vector>

namespace gh::test {

struct NamespaceScopeNames {
    std::set<std::string> fileLocal;  // anonymous namespace, static, const or constexpr variable
    std::set<std::string> shared;     // every other name declared at namespace scope
};

NamespaceScopeNames Namespace_Scope_Names(const std::string& source);

struct BatchSource {
    std::string path;  // as the clashes name it
    std::string text;
};

// One line per name that is file-local in one source of the batch and declared at namespace
// scope in another: "NAME in A (file-local), B", the sources in batch order.
std::vector<std::string> Batch_Clashes(const std::vector<BatchSource>& batch);

} // namespace gh::test
