/*
 * Finds the names a C++ source declares at namespace scope by reading it as text, and the clashes
 * those names make within a unity batch. Code_Only first blanks comments, literals and directives.
 * Scanner then splits the rest into statements at braces, semicolons and enum commas, keeping a
 * stack of open scopes so that only statements outside function, class and other bodies are read
 * as declarations. Each declaration head is stripped of template and attribute groups and matched
 * against patterns that pick its name and whether it is file-local. Batch_Clashes runs this on
 * every source and reports names found in two or more of them.
 */
#include "unity_build/file_local_names.h"

#include <cctype>
#include <map>
#include <regex>

namespace gh::test {
namespace {

bool Is_Word_Char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source with comments, string and character literals and preprocessor lines blanked (each
// left as one space), so that no brace, semicolon or name inside them is read.
std::string Code_Only(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    bool lineStart = true;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        // Newlines outside block comments and literals are copied, so each blanked directive or
        // line comment still ends its line and lineStart is set again.
        if (c == '\n') {
            out += c;
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A directive runs to the end of its line, backslash-newline continuing it.
            while (i < s.size() && s[i] != '\n') i += (s[i] == '\\' && i + 1 < s.size()) ? 2 : 1;
            out += ' ';
            continue;
        }
        // Leading whitespace keeps lineStart set, so an indented directive is still caught.
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            out += ' ';
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
            out += ' ';
            continue;
        }
        // Only a quote directly after R opens a raw string; a u8R prefix also ends in R.
        if (c == '"' && i > 0 && s[i - 1] == 'R') {
            // A raw string: R"delimiter( ... )delimiter".
            const size_t open = s.find('(', i);
            // The delimiter is the text between the quote and '(': for R"x(a)x" the closing
            // sequence is )x".
            const std::string close = ")" + s.substr(i + 1, open == std::string::npos ? 0 : open - i - 1) + "\"";
            const size_t end = open == std::string::npos ? std::string::npos : s.find(close, open);
            // An unterminated raw string blanks the rest of the source.
            i = end == std::string::npos ? s.size() : end + close.size();
            out += ' ';
            continue;
        }
        // A quote between two hex digits, as in 1'000.5, is a digit separator and stays as code.
        const bool digitSeparator = c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) &&
                                    i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]));
        if ((c == '"' || c == '\'') && !digitSeparator) {
            ++i;
            while (i < s.size() && s[i] != c && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            ++i;
            out += ' ';
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Removes every balanced group that opens with `open` right after a match of `lead` (the
// template parameter list after "template", the attribute list of "__attribute__" ...).
std::string Without_Groups(const std::string& text, const std::string& lead, char open, char close)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = text.find(lead, i);
        // A match preceded by a word character (the end of "mytemplate") is copied through with
        // its text.
        if (at == std::string::npos || (at > 0 && Is_Word_Char(text[at - 1]))) {
            if (at == std::string::npos) {
                out += text.substr(i);
                break;
            }
            out += text.substr(i, at + lead.size() - i);
            i = at + lead.size();
            continue;
        }
        out += text.substr(i, at - i);
        size_t j = at + lead.size();
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // With no group after the lead, the lead and the spaces after it are kept.
        if (j >= text.size() || text[j] != open) {
            out += text.substr(at, j - at);
            i = j;
            continue;
        }
        // Nesting is counted, so `template <class T = A<int>>` drops as one group; an unclosed
        // group drops everything to the end.
        int depth = 0;
        for (; j < text.size(); ++j) {
            if (text[j] == open) ++depth;
            else if (text[j] == close && --depth == 0) break;
        }
        // The lead and its group become one space: "template <class T> T Twice" turns into " T
        // Twice".
        out += ' ';
        i = j + 1;
    }
    return out;
}

// Keywords and built-in type names that Last_Name can return but that name nothing: "bool
// operator==(...)" has its '=' before its '(', so it is read as a variable whose last word is
// operator.
const std::set<std::string>& Not_Names()
{
    static const std::set<std::string> words = {
        "static_assert", "decltype", "sizeof", "alignof", "noexcept", "requires", "operator", "void", "int",
        "char", "bool", "float", "double", "long", "short", "unsigned", "signed", "auto", "const", "constexpr",
        "static", "inline", "extern", "return", "if", "for", "while", "switch", "new", "delete", "typename",
        "template", "class", "struct", "union", "enum", "using", "namespace", "volatile", "mutable"};
    return words;
}

// The name of a macro (no lower-case letter) is no declaration's: TEST(...), Q_DECLARE_...
bool Is_Macro_Name(const std::string& name)
{
    // A name with no letters, including the empty one, also counts as a macro's, so it is never
    // added.
    for (char c : name)
        if (std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}

// The last identifier of text, or empty when text does not end in one (after any array bounds).
std::string Last_Name(std::string text)
{
    // Array bounds are stepped over from the end, so "static const int kTable[] " gives kTable; a
    // ']' with no '[' before it gives no name.
    size_t end = text.size();
    while (true) {
        while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
        if (end > 0 && text[end - 1] == ']') {
            const size_t open = text.rfind('[', end - 1);
            if (open == std::string::npos) return {};
            end = open;
            continue;
        }
        break;
    }
    size_t begin = end;
    while (begin > 0 && Is_Word_Char(text[begin - 1])) --begin;
    // A trailing number such as a bound's 4 is no identifier, since one cannot begin with a digit.
    if (begin == end || std::isdigit(static_cast<unsigned char>(text[begin]))) return {};
    // A qualified name (Class::member, ns::function) is defined elsewhere.
    size_t before = begin;
    while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
    if (before >= 2 && text[before - 1] == ':' && text[before - 2] == ':') return {};
    return text.substr(begin, end - begin);
}

bool Has_Word(const std::string& text, const std::string& word)
{
    // Each word's regex is built once and kept for the program's life; the word goes into the
    // pattern as it is, so callers pass plain words only.
    static std::map<std::string, std::regex> patterns;
    auto found = patterns.find(word);
    if (found == patterns.end()) found = patterns.emplace(word, std::regex("\\b" + word + "\\b")).first;
    return std::regex_search(text, found->second);
}

// Named is a named namespace or extern "C" block, Anonymous an unnamed namespace, Other any body
// whose contents are not namespace-scope declarations, UnscopedEnum an enum body whose enumerators
// are namespace-scope names.
enum class Scope { Named, Anonymous, Other, UnscopedEnum };

class Scanner {
public:
    NamespaceScopeNames names;

    // The statement gathers every character since the last brace or semicolon, so at a '{' it
    // holds the head of what the brace opens.
    void scan(const std::string& code)
    {
        std::string statement;
        for (char c : code) {
            if (c == '{') {
                open(statement);
                statement.clear();
            } else if (c == '}') {
                if (!scopes_.empty()) {
                    // The last enumerator has no comma after it, so the closing brace reads it;
                    // after a trailing comma the item is blank and gives no name.
                    if (scopes_.back() == Scope::UnscopedEnum) enumerator(statement);
                    scopes_.pop_back();
                }
                statement.clear();
            } else if (c == ';') {
                // A ';' inside a body that is no namespace ends a member or a local, which is not
                // read.
                if (at_namespace_scope()) declaration(statement);
                statement.clear();
            } else if (c == ',' && !scopes_.empty() && scopes_.back() == Scope::UnscopedEnum) {
                enumerator(statement);
                statement.clear();
            } else {
                statement += c;
            }
        }
    }

private:
    // True when every enclosing scope is a namespace or linkage block, an empty stack included.
    bool at_namespace_scope() const
    {
        for (Scope s : scopes_)
            if (s == Scope::Other || s == Scope::UnscopedEnum) return false;
        return true;
    }
    bool in_anonymous_namespace() const
    {
        for (Scope s : scopes_)
            if (s == Scope::Anonymous) return true;
        return false;
    }

    // A name is file-local when its declaration makes it so or when any enclosing namespace is
    // anonymous.
    void add(const std::string& name, bool local)
    {
        if (name.empty() || Not_Names().count(name)) return;
        (local || in_anonymous_namespace() ? names.fileLocal : names.shared).insert(name);
    }

    // Only the text before '=' is read, so " SECOND_ROW = 2 " gives SECOND_ROW; enumerators are
    // shared unless an anonymous namespace encloses them.
    void enumerator(const std::string& item)
    {
        const std::string head = item.substr(0, item.find('='));
        add(Last_Name(head), false);
    }

    void open(const std::string& statement)
    {
        // Inside any body that is no namespace, every nested brace is just another Other scope.
        if (!at_namespace_scope()) {
            scopes_.push_back(Scope::Other);
            return;
        }
        static const std::regex anonymous(R"(^\s*(inline\s+)?namespace\s*$)");
        static const std::regex named(R"(^\s*(inline\s+)?namespace\s+[\w:]+\s*$)");
        static const std::regex linkage(R"(^\s*extern\s*$)");  // extern "C" (the string blanked)
        static const std::regex unscopedEnum(R"(^\s*enum(\s+\w+)?\s*(:[^{]*)?$)");
        if (std::regex_match(statement, anonymous)) scopes_.push_back(Scope::Anonymous);
        else if (std::regex_match(statement, named) || std::regex_match(statement, linkage))
            scopes_.push_back(Scope::Named);
        else {
            // Any other head, such as a function, class or enum definition, is read as a
            // declaration before its body opens; "int Board::cells() const" gives nothing because
            // its name is qualified.
            declaration(statement);
            // "enum class Colour" fails the pattern, since only one word may follow enum, so Red
            // and Green stay inside an Other scope.
            scopes_.push_back(std::regex_match(statement, unscopedEnum) ? Scope::UnscopedEnum : Scope::Other);
        }
    }

    void declaration(const std::string& statement)
    {
        std::string head = Without_Groups(statement, "template", '<', '>');
        head = Without_Groups(head, "__attribute__", '(', ')');
        head = Without_Groups(head, "alignas", '(', ')');
        head = Without_Groups(head, "[", '[', ']');  // [[attributes]]: the second bracket opens the group
        static const std::regex blank(R"(^\s*$)");
        // Namespace aliases, using-directives and friend declarations, like the plain
        // using-declaration below, introduce nothing to report.
        static const std::regex skipped(R"(^\s*(namespace|using\s+namespace|friend)\b[\s\S]*)");
        static const std::regex usingDeclaration(R"(^\s*using\s+[\w:]+\s*$)");
        // An alias such as "using Row = std::pair<int, int>" names the word before its '='.
        static const std::regex alias(R"(^\s*using\s+(\w+)\s*=[\s\S]*)");
        static const std::regex type(R"(^\s*(?:typedef\s+)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:final\s+)?(\w+)[\s\S]*)");
        std::smatch m;
        if (std::regex_match(head, blank) || std::regex_match(head, skipped) || std::regex_match(head, usingDeclaration))
            return;
        if (std::regex_match(head, m, alias)) return add(m[1], false);
        if (std::regex_match(head, m, type)) {
            // A typedef names its last word; a class or enumeration the word after its keyword.
            return add(Has_Word(head, "typedef") ? Last_Name(head) : std::string(m[1]), false);
        }
        // A typedef of a non-class type, such as "typedef int Count", names its last word.
        if (Has_Word(head, "typedef")) return add(Last_Name(head), false);
        // A variable or a function: the first '=' or '(' outside any brackets decides.
        int depth = 0;
        size_t equals = std::string::npos, paren = std::string::npos;
        for (size_t i = 0; i < head.size(); ++i) {
            const char c = head[i];
            // The first top-level '(' is a function's parameter list unless an '=' came first: "
            // auto Doubled = [](int n) " is a variable.
            if (depth == 0 && c == '(' && paren == std::string::npos && equals == std::string::npos) paren = i;
            if (depth == 0 && c == '=' && equals == std::string::npos && paren == std::string::npos) equals = i;
            // Brackets count as depth too, so a '(' inside an array bound or a lambda's capture
            // list is never taken.
            if (c == '(' || c == '[') ++depth;
            else if ((c == ')' || c == ']') && depth > 0) --depth;
        }
        // Whole-word matching keeps static_assert from counting as static, since '_' is a word
        // character.
        const bool isStatic = Has_Word(head, "static");
        // A function's name is the last word before its parameter list; names with no lower-case
        // letter, such as TEST, are macro calls and are dropped.
        if (paren != std::string::npos) {
            const std::string name = Last_Name(head.substr(0, paren));
            if (!Is_Macro_Name(name)) add(name, isStatic);
            return;
        }
        // With no '=', substr up to npos takes the whole head as the declarator.
        const std::string declarator = head.substr(0, equals);
        // A const object at namespace scope is file-local (a pointer to const is not const).
        static const std::regex constObject(R"(^\s*(static\s+)?const\s+[^*]*$)");
        // constexpr makes a variable file-local, and so does a leading const with no '*' after it,
        // unless extern or inline: "const std::string kTitle" matches, while "const char*
        // kPointerToConst" does not.
        const bool isConst = !Has_Word(declarator, "extern") && !Has_Word(declarator, "inline") &&
                             (Has_Word(declarator, "constexpr") || std::regex_match(declarator, constObject));
        add(Last_Name(declarator), isStatic || isConst);
    }

    // The kinds of the open braces, innermost last; scan pushes one on each '{' and pops one on
    // each '}' while any are open.
    std::vector<Scope> scopes_;
};

} // namespace

NamespaceScopeNames Namespace_Scope_Names(const std::string& source)
{
    Scanner scanner;
    // Blanking first keeps braces and semicolons inside comments and literals from moving the
    // scope stack.
    scanner.scan(Code_Only(source));
    return std::move(scanner.names);
}

std::vector<std::string> Batch_Clashes(const std::vector<BatchSource>& batch)
{
    std::vector<NamespaceScopeNames> names;
    for (const BatchSource& source : batch) names.push_back(Namespace_Scope_Names(source.text));
    std::set<std::string> fileLocal;
    // Only a name file-local in at least one source can clash; a name shared in several sources is
    // one entity declared again, as an overload from a header is.
    for (const NamespaceScopeNames& n : names) fileLocal.insert(n.fileLocal.begin(), n.fileLocal.end());
    std::vector<std::string> clashes;
    // The set is ordered, so the lines come out in name order: Count, Format, ROWS.
    for (const std::string& name : fileLocal) {
        std::vector<std::string> where;
        for (size_t i = 0; i < batch.size(); ++i) {
            // A source holding a name both file-local and shared is listed once, as file-local.
            if (names[i].fileLocal.count(name)) where.push_back(batch[i].path + " (file-local)");
            else if (names[i].shared.count(name)) where.push_back(batch[i].path);
        }
        // A name in one source only is no clash; Count, static in one.cpp and shared in two.cpp,
        // gives two entries and so one line.
        if (where.size() < 2) continue;
        std::string line = name + " in " + where[0];
        for (size_t i = 1; i < where.size(); ++i) line += ", " + where[i];
        clashes.push_back(line);
    }
    return clashes;
}

} // namespace gh::test
