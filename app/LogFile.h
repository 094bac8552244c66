#pragma once
// The game's one text log, "LogFile.txt". Every write opens the file, appends and closes it,
// so the log is complete up to its last line however the program stops. Texts are written
// verbatim, never read as formats.
#include <initializer_list>

class LogFile {
public:
    static int Open(const char* name);
    static int Close();
    static int Write(const char* message, const char* detail);
    static int WriteError(const char* message, const char* detail);
    static int WriteInt(const char* label, int value);
    static int WriteValue(const char* label, int value);
    static int WriteNewLine();

    // Forgets the kept name, as at program start (tests run many games in one process).
    static void Forget();

private:
    static void Append(std::initializer_list<const char*> pieces);
    static char* fileName;
};
