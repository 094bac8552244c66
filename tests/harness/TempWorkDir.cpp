/*
 * Gives a test its own directory under the system's temporary folder, optionally makes it the
 * current one, and can fill it with a mirror of the generated data. The file helpers resolve their
 * paths against the stored directory, so they work whether or not it was entered. Destruction goes
 * back first and then deletes the tree, unless an environment variable asks to keep it.
 */
#include "harness/TempWorkDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace harness {

TempWorkDir::TempWorkDir(bool enter)
{
    // mkdtemp replaces the X's in this string in place, so after the call the pattern is the real
    // path.
    std::string pattern = (fs::temp_directory_path() / "orvanel-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern;
    if (enter) {
        previous_ = fs::current_path().string();
        fs::current_path(path_);
        entered_ = true;
    }
}

TempWorkDir::~TempWorkDir()
{
    // The error_code overloads report failure without throwing, which a destructor must not do.
    std::error_code ec;
    if (entered_)
        fs::current_path(previous_, ec);
    if (!std::getenv("ORVANEL_KEEP_TEST_DIRS"))
        fs::remove_all(path_, ec);
}

bool TempWorkDir::Write(const std::string& relative, const std::string& bytes) const
{
    fs::path p = fs::path(path_) / relative;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool TempWorkDir::Read(const std::string& relative, std::string& bytes) const
{
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool TempWorkDir::Exists(const std::string& relative) const { return fs::exists(fs::path(path_) / relative); }

void TempWorkDir::MakeDir(const std::string& relative) const
{
    std::error_code ec;
    fs::create_directories(fs::path(path_) / relative, ec);
}

bool IsPlayersRecord(const std::string& relativePath)
{
    return relativePath == "DATA/options.dat" || relativePath == "DATA/profile.dat";
}

namespace {

// The level editor saves these, and a save goes through a link to the file it names: the
// mirror holds copies, so a test's edits never reach the generated set.
bool IsLevelDataFile(const fs::path& relative)
{
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    std::string name = relative.filename().string();
    return relative.extension() == ".dat" && (name.rfind("EnvLevData_", 0) == 0 || name.rfind("EneLevData_", 0) == 0);
}

} // namespace

bool GeneratedDataAvailable() { return fs::is_directory(fs::path(ORVANEL_RUN_DIR) / "DATA"); }

std::string GeneratedDataDir() { return ORVANEL_RUN_DIR; }

bool TempWorkDir::MirrorGeneratedData() const
{
    if (!GeneratedDataAvailable())
        return false;
    std::error_code ec;
    for (const char* top : {"DATA", "kvdata"}) {
        fs::path source = fs::path(ORVANEL_RUN_DIR) / top;
        if (!fs::is_directory(source))
            continue;
        // The top folder first: its own files come before (or without) any subfolder.
        fs::create_directories(fs::path(path_) / top, ec);
        // A folder is visited before its contents, so the target folder exists by the time its
        // files are linked.
        for (auto it = fs::recursive_directory_iterator(source, ec); it != fs::recursive_directory_iterator(); ++it) {
            fs::path relative = fs::relative(it->path(), source);
            if (IsPlayersRecord((fs::path(top) / relative).string()))
                continue;
            fs::path target = fs::path(path_) / top / relative;
            if (it->is_directory())
                fs::create_directories(target, ec);
            else if (IsLevelDataFile(relative))
                fs::copy_file(it->path(), target, ec);
            else
                fs::create_symlink(it->path(), target, ec);
            // Each call above clears or sets ec, so it is checked per entry. Mirroring twice into
            // one directory fails here, because neither the copy nor the link replaces an existing
            // file.
            if (ec)
                return false;
        }
    }
    return true;
}

} // namespace harness
