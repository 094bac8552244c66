#include "app/LogFile.h"

#include "platform/system/Clock.h"
#include "platform/system/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

char* LogFile::fileName = nullptr;

namespace {

std::FILE* OpenForAppend(const char* name)
{
    return name ? plat::OpenFile(name, "a") : nullptr;
}

void Put(std::FILE* f, const char* text)
{
    if (text)
        std::fputs(text, f);
}

void PutDatedLine(std::FILE* f, const char* head)
{
    plat::UtcTime t = plat::CurrentUtcTime();
    std::fprintf(f, "%s%d.%d.%d - %d.%d.%d\n", head, t.hour, t.minute, t.second, t.day, t.month, t.year);
}

} // namespace

int LogFile::Open(const char* name)
{
    if (!name)
        return 0;
    std::free(fileName);
    fileName = strdup(name);
    if (!fileName)
        return 0;
    std::FILE* f = plat::OpenFile(fileName, "w");
    if (!f)
        return 0;
    PutDatedLine(f, "Log file opened  ");
    std::fputc('\n', f);
    std::fclose(f);
    return 1;
}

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
    std::FILE* f = OpenForAppend(fileName);
    if (!f)
        return 0;
    Put(f, message);
    std::fputs(" - ", f);
    Put(f, detail);
    std::fputc('\n', f);
    std::fclose(f);
    return 0;
}

int LogFile::WriteError(const char* message, const char* detail)
{
    std::FILE* f = OpenForAppend(fileName);
    if (!f)
        return 0;
    std::fputs("! Error ! ", f);
    Put(f, message);
    std::fputs(" - ", f);
    Put(f, detail);
    std::fputc('\n', f);
    std::fclose(f);
    return 0;
}

int LogFile::WriteInt(const char* label, int value)
{
    std::FILE* f = OpenForAppend(fileName);
    if (!f)
        return 0;
    Put(f, label);
    std::fprintf(f, " - %d\n", value);
    std::fclose(f);
    return 0;
}

int LogFile::WriteValue(const char*, int value)
{
    std::FILE* f = OpenForAppend(fileName);
    if (!f)
        return 0;
    std::fprintf(f, "%d;", value);
    std::fclose(f);
    return 0;
}

int LogFile::WriteNewLine()
{
    std::FILE* f = OpenForAppend(fileName);
    if (!f)
        return 0;
    std::fputc('\n', f);
    std::fclose(f);
    return 0;
}

void LogFile::Forget()
{
    std::free(fileName);
    fileName = nullptr;
}
