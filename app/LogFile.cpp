#include "app/LogFile.h"

#include "app/PlayerNotice.h"
#include "platform/system/Clock.h"
#include "platform/system/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

char* LogFile::fileName = nullptr;

namespace {

// A null name, as before Open or after Forget, gives no file, and the callers then return quietly.
std::FILE* OpenForAppend(const char* name)
{
    return name ? plat::OpenFile(name, "a") : nullptr;
}

bool Put(std::FILE* f, const char* text) { return !text || std::fputs(text, f) >= 0; }

std::string AbsoluteName(const char* name)
{
    std::error_code ec;
    std::string absolute = std::filesystem::absolute(name, ec).string();
    return ec ? std::string(name) : absolute;
}

std::string WhyNotWritten(const char* name, int error)
{
    if (plat::FileExists(name) && !plat::IsRegularFile(name))
        return "not a regular file";
    return std::strerror(error);
}

// A full disk stops the log mid-line; the player hears of it once.
void TellLogStopped(const char* name, int error)
{
    TellPlayerOnce("log stopped " + AbsoluteName(name),
                   "the log \"" + std::string(name) + "\" could not be written further (" + std::strerror(error) + ")");
}

// Every write opens the file, appends and closes it: the log is whole up to its last line.
void AppendTo(const char* name, std::initializer_list<const char*> pieces)
{
    std::FILE* f = OpenForAppend(name);
    if (!f)
        return;
    bool ok = true;
    for (const char* piece : pieces)
        ok = ok && Put(f, piece);
    int error = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        TellLogStopped(name, error);
}

void PutDatedLine(std::FILE* f, const char* head)
{
    plat::UtcTime t = plat::CurrentUtcTime();
    std::fprintf(f, "%s%d.%d.%d - %d.%d.%d\n", head, t.hour, t.minute, t.second, t.day, t.month, t.year);
}

// What the platform refused of the game's files is logged; a refusal of the log itself has
// nowhere to go but stderr, which Open tells.
void LogRefusedFile(const std::string& path, const std::string& why)
{
    static bool logging = false;
    if (logging)
        return;
    logging = true;
    LogFile::WriteError(path.c_str(), (" Refused: " + why).c_str());
    logging = false;
}

} // namespace

int LogFile::Open(const char* name)
{
    if (!name)
        return 0;
    plat::SetFileRefusalSink(LogRefusedFile);
    std::free(fileName);
    fileName = strdup(name);
    if (!fileName)
        return 0;
    std::FILE* f = plat::OpenFile(fileName, "w");
    if (!f) {
        // Where the log cannot be written, nothing else may be heard of a failure.
        std::string why = WhyNotWritten(fileName, errno);
        TellPlayerOnce("log " + AbsoluteName(fileName),
                       "could not write the log \"" + std::string(fileName) + "\" (" + why + ")");
        return 0;
    }
    PutDatedLine(f, "Log file opened  ");
    std::fputc('\n', f);
    std::fclose(f);
    return 1;
}

// Returns 0 either way and keeps the name, so a later write still appends.
int LogFile::Close()
{
    std::FILE* f = OpenForAppend(fileName);
    if (!f)
        return 0;
    PutDatedLine(f, "Log file closed  ");
    std::fclose(f);
    return 0;
}

int LogFile::Write(const char* message, const char* detail)
{
    Append({message, " - ", detail, "\n"});
    return 0;
}

int LogFile::WriteError(const char* message, const char* detail)
{
    Append({"! Error ! ", message, " - ", detail, "\n"});
    return 0;
}

int LogFile::WriteInt(const char* label, int value)
{
    std::string number = std::to_string(value);
    Append({label, " - ", number.c_str(), "\n"});
    return 0;
}

// The label is ignored and no line is ended: 3 and then 7 give "3;7;" until WriteNewLine is
// called.
int LogFile::WriteValue(const char*, int value)
{
    std::string number = std::to_string(value) + ";";
    Append({number.c_str()});
    return 0;
}

int LogFile::WriteNewLine()
{
    Append({"\n"});
    return 0;
}

void LogFile::Forget()
{
    std::free(fileName);
    fileName = nullptr;
}

void LogFile::Append(std::initializer_list<const char*> pieces) { AppendTo(fileName, pieces); }
