#include "platform/system/Launcher.h"

#include "platform/system/Paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>

#include <cctype>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plat {

namespace {
LaunchSink g_launchSink;

// An Internet shortcut is a few lines; the address in it is far shorter than this.
constexpr size_t MaxUrlFileBytes = size_t{64} << 10;

std::string TrimLine(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    return s.substr(b);
}

// Starts the opener in a grandchild so that it is detached from us and leaves no zombie.
// Everything is prepared before fork: the child of a threaded process may not allocate.
void SpawnDetached(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    // These pointers borrow from args, which must outlive the spawn below.
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return;
    // The opener gets /dev/null for its three standard streams, so it neither reads our input nor
    // writes into our output.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        pid_t grandchild;
        int rc = posix_spawnp(&grandchild, argv[0], &actions, nullptr, argv.data(), environ);
        ::_exit(rc == 0 ? 0 : 1);
    }
    if (child > 0) {
        // The child exits as soon as the spawn returns, so this wait is short. Its status is not
        // passed on: OpenUrlFile returns true once the address has been handed over.
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}
} // namespace

void SetLaunchSink(LaunchSink sink) { g_launchSink = std::move(sink); }

bool IsAcceptableUrl(const std::string& url)
{
    bool http = url.size() > 7 && ::strncasecmp(url.c_str(), "http://", 7) == 0;
    bool https = url.size() > 8 && ::strncasecmp(url.c_str(), "https://", 8) == 0;
    if (!http && !https)
        return false;
    // Only what a URL may hold: unreserved, reserved and "%" with two hex digits. The opener
    // is a shell script on most desktops, so nothing else may reach it.
    static const char kUrlChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                    "-._~:/?#[]@!$&'()*+,;=%";
    for (size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        if (c == '\0' || std::strchr(kUrlChars, c) == nullptr)
            return false;
        if (c == '%' && (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
                         !std::isxdigit(static_cast<unsigned char>(url[i + 2]))))
            return false;
    }
    return true;
}

std::string UrlFromShortcutText(const std::string& text)
{
    std::string firstLine;
    size_t pos = 0;
    bool first = true;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = TrimLine(text.substr(pos, end - pos));
        pos = end + 1;
        if (first) {
            firstLine = line;
            first = false;
        }
        if (line.size() > 4 && ::strncasecmp(line.c_str(), "URL=", 4) == 0) {
            std::string url = TrimLine(line.substr(4));
            return IsAcceptableUrl(url) ? url : std::string();
        }
    }
    return IsAcceptableUrl(firstLine) ? firstLine : std::string();
}

std::string ReadUrlFile(const char* path)
{
    std::string text;
    if (!path || !ReadWholeFile(path, text, MaxUrlFileBytes))
        return {};
    std::string url = UrlFromShortcutText(text);
    if (url.empty())
        ReportRefusedFile(path, "the address is no plain web address, not opened");
    return url;
}

bool OpenUrlFile(const char* path)
{
    std::string url = ReadUrlFile(path);
    if (url.empty())
        return false;
    std::vector<std::string> argv{"xdg-open", url};
    if (g_launchSink)
        g_launchSink(argv);
    else
        SpawnDetached(argv);
    return true;
}

} // namespace plat
