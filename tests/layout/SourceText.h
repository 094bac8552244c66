#pragma once
// Just enough C++ lexing to check the game's sources: comments and literals taken out, the
// include lines, and the tokens with their line numbers.
#include <string>
#include <vector>

namespace layout {

struct Include {
    int line;
    std::string path;
    bool angled; // <...> rather than "..."
};

struct Token {
    int line;
    std::string text;
    bool IsNumber() const;
    bool IsIdentifier() const;
};

// The text with every comment replaced by blanks (newlines kept, so lines still count).
std::string WithoutComments(const std::string& text);
// The text with comments, string and character literals blanked, and preprocessor lines
// dropped: what is left is code.
std::string CodeOnly(const std::string& text);

std::vector<Include> IncludesOf(const std::string& text);
std::vector<Token> TokensOf(const std::string& text);

} // namespace layout
