/*
 * Maps relative paths to files under one root and ends the process at the first problem. Write
 * goes through Prepare, which checks the name, creates the folders and records the file; callers
 * that write for themselves call Prepare directly. Names are compared in lower case, so two
 * spellings that differ only in case count as the same.
 */
#include "tools/datagen/OutputTree.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace datagen {

namespace {

std::string Lower(std::string s)
{
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "datagen: %s\n", what.c_str());
    std::exit(1);
}

} // namespace

OutputTree::OutputTree(std::string root) : root_(std::move(root)) {}

std::string OutputTree::Prepare(const std::string& relative)
{
    std::string lower = Lower(relative);
    for (const char* banned : {"website.url", "play.url", "fscommand/plexa.exe"})
        if (lower == banned)
            Fail("refusing to write " + relative);
    size_t slash = relative.rfind('/');
    std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash);
    // Every prefix folder must keep the spelling it was first written with.
    for (size_t at = folder.find('/'); ; at = folder.find('/', at + 1)) {
        // For "DATA/Player/Shot.ini" the prefixes are "DATA" and then "DATA/Player"; a later
        // "data/x.ini" stops the run.
        std::string prefix = at == std::string::npos ? folder : folder.substr(0, at);
        if (!prefix.empty()) {
            auto [it, inserted] = folderSpelling_.emplace(Lower(prefix), prefix);
            if (!inserted && it->second != prefix)
                Fail("folder " + prefix + " also written as " + it->second);
        }
        if (at == std::string::npos)
            break;
    }
    for (const std::string& f : files_)
        if (Lower(f) == lower)
            Fail("written twice: " + relative);
    std::error_code ec;
    fs::path target = fs::path(root_) / relative;
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        Fail("cannot create the folder of " + target.string());
    // Recorded before any bytes exist, so a path can be prepared only once.
    files_.push_back(relative);
    return target.string();
}

void OutputTree::Write(const std::string& relative, const std::string& bytes)
{
    std::string path = Prepare(relative);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the one test below catches a failed open, write or flush.
    out.close();
    if (!out)
        Fail("cannot write " + path);
}

} // namespace datagen
