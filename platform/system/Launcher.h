#pragma once
// The optional hand-offs to the desktop: a ".url" shortcut opened with the desktop's handler.
// Only http:// and https:// addresses made of the characters a URL may hold (RFC 3986) are
// handed on, as one argument of an argument vector, never through a shell; a refused one is
// reported to the refusal sink. Programs named by the data are never started.
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Reads the address from a ".url" file (its "URL=" line, or a bare first line).
// Empty when the file holds no acceptable address.
std::string ReadUrlFile(const char* path);
// The same from the file's text, reporting nothing.
std::string UrlFromShortcutText(const std::string& text);
bool IsAcceptableUrl(const std::string& url);

// Opens the address of the ".url" file with the desktop's opener, detached.
// False when the file is missing or its address is refused.
bool OpenUrlFile(const char* path);

// Tests see the argument vector instead of a started process; empty restores the default.
using LaunchSink = std::function<void(const std::vector<std::string>& argv)>;
void SetLaunchSink(LaunchSink sink);

} // namespace plat
