#pragma once
// What the player must learn even when the log cannot be written (a folder where nothing can
// be written, a full disk): said on standard error, once for each thing.
#include <string>

// Writes "Orvanel: <text>" on stderr the first time it is asked about subject.
void TellPlayerOnce(const std::string& subject, const std::string& text);
