/*
 * Reduces C++ source to what the layout rules look at: its include lines and its tokens, each with
 * a line number. One scanner overwrites comments, and on request literals, with spaces instead of
 * removing them, so line counts stay those of the input. Includes are read from text that keeps
 * its literals, because a quoted path looks like one; tokens are read after literals and
 * preprocessor lines have been emptied.
 */
#include "layout/SourceText.h"

#include <cctype>
#include <regex>
#include <sstream>

namespace layout {

namespace {

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A quote inside a number is a digit separator (1'000), not a character literal.
bool InNumber(const std::string& s, size_t quote)
{
    // Walks back to the start of the run of letters, digits, underscores and quotes. For 1'000 the
    // run starts at 1, so the quote is a separator; for L'x' it starts at L, so the quote opens a
    // literal.
    size_t k = quote;
    while (k > 0 && (IdentChar(s[k - 1]) || s[k - 1] == '\''))
        --k;
    return k < quote && std::isdigit(static_cast<unsigned char>(s[k]));
}

// Blanks comments and, when literalsToo, the contents of string and character literals.
std::string Blank(const std::string& s, bool literalsToo)
{
    std::string out = s;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            size_t end = s.find('\n', i);
            end = end == std::string::npos ? s.size() : end;
            blank(i, end);
            i = end;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !IdentChar(s[i - 1]))) {
            size_t open = s.find('(', i + 2);
            if (open == std::string::npos) {
                ++i;
                continue;
            }
            // For R"x(...)x" this is )x", so quotes and comment marks inside the raw string do not
            // end it.
            std::string closing = ")" + s.substr(i + 2, open - (i + 2)) + "\"";
            size_t end = s.find(closing, open);
            end = end == std::string::npos ? s.size() : end + closing.size();
            if (literalsToo)
                blank(i + 1, end);
            i = end;
        } else if (c == '"' || (c == '\'' && !InNumber(s, i))) {
            // Literals are stepped over even when they are kept, or the // in "a//b" would be
            // taken for a comment. A backslash also skips the character after it, so an escaped
            // quote does not close the literal.
            size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n') {
                if (s[j] == '\\')
                    ++j;
                ++j;
            }
            size_t end = j < s.size() ? j + 1 : s.size();
            if (literalsToo)
                blank(i + 1, end - 1);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace

bool Token::IsNumber() const { return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])); }
bool Token::IsIdentifier() const { return !text.empty() && IdentStart(text[0]); }

std::string WithoutComments(const std::string& text) { return Blank(text, false); }

std::string CodeOnly(const std::string& text)
{
    std::string code = Blank(text, true);
    // Preprocessor lines (with their continuations) are no code to check.
    std::string out;
    std::istringstream in(code);
    std::string line;
    bool continued = false;
    while (std::getline(in, line)) {
        size_t first = line.find_first_not_of(" \t");
        bool directive = continued || (first != std::string::npos && line[first] == '#');
        continued = directive && !line.empty() && line.back() == '\\';
        // A directive becomes an empty line rather than vanishing, so the line numbers of later
        // tokens still hold.
        out += directive ? std::string() : line;
        out += '\n';
    }
    return out;
}

std::vector<Include> IncludesOf(const std::string& text)
{
    // Group 1 is the opening mark and group 2 the path: # include <GL/gl.h> gives GL/gl.h with
    // angled true. Conditions such as #if are not evaluated, so includes in either branch count.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::istringstream in(WithoutComments(text));
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (std::regex_search(line, m, include))
            found.push_back({number, m[2].str(), m[1].str() == "<"});
    }
    return found;
}

std::vector<Token> TokensOf(const std::string& text)
{
    std::string s = CodeOnly(text);
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (IdentStart(c)) {
            size_t j = i;
            while (j < s.size() && IdentChar(s[j]))
                ++j;
            tokens.push_back({line, s.substr(i, j - i)});
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            // Letters, dots and quotes stay in the number, so 0x1F, 1.5f and 1'000 are one token
            // each.
            while (j < s.size() && (IdentChar(s[j]) || s[j] == '.' || s[j] == '\''))
                ++j;
            tokens.push_back({line, s.substr(i, j - i)});
            i = j;
        } else {
            // Two-character operators that matter here; everything else one character.
            static const char* const pairs[] = {"==", "!=", "<=", ">=", "+=", "-=", "::", "->", "&&", "||"};
            // CheckStateNamed compares whole tokens, so a two-character operator it looks for must
            // be in pairs. Without "==" there, AppState == 3 would give two = tokens and match no
            // pattern.
            std::string op(1, c);
            for (const char* p : pairs)
                if (s.compare(i, 2, p) == 0)
                    op = p;
            tokens.push_back({line, op});
            i += op.size();
        }
    }
    return tokens;
}

} // namespace layout
