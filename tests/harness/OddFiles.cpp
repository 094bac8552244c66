/*
 * Makes and recognises file system nodes that are not regular files, lists a folder, and holds a
 * FIFO open for feeding and draining. MakeNode and IsNodeOf switch over the same kinds, so a new
 * kind needs a case in both and a name in NodeKindName. A HeldFifo that could not be made keeps
 * descriptor -1, and its Put and Pending then do nothing.
 */
#include "harness/OddFiles.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace harness {

const char* NodeKindName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Fifo: return "FIFO";
    case NodeKind::Directory: return "directory";
    case NodeKind::Socket: return "socket";
    case NodeKind::LinkLoop: return "loop of links";
    }
    return "?";
}

bool MakeNode(NodeKind kind, const std::string& path, std::vector<int>& keepOpen)
{
    std::error_code ec;
    switch (kind) {
    case NodeKind::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case NodeKind::Directory:
        return fs::create_directory(path, ec);
    case NodeKind::Socket: {
        sockaddr_un address{};
        // A path of exactly this length is refused too, since the copy below takes the terminating
        // zero along.
        if (path.size() >= sizeof address.sun_path)
            return false;
        int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (s < 0)
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(s);
            return false;
        }
        keepOpen.push_back(s);
        return true;
    }
    case NodeKind::LinkLoop: {
        std::string name = fs::path(path).filename().string();
        // The target is a bare name, resolved from the link's own folder: for t/a, a points to a.b
        // and a.b back to a, so following either never reaches a file.
        fs::create_symlink(name + ".b", path, ec);
        if (ec)
            return false;
        fs::create_symlink(name, path + ".b", ec);
        return !ec;
    }
    }
    return false;
}

bool IsNodeOf(NodeKind kind, const std::string& path)
{
    struct stat st{};
    // lstat looks at the link itself; stat would follow the loop and fail.
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    switch (kind) {
    case NodeKind::Fifo: return S_ISFIFO(st.st_mode);
    case NodeKind::Directory: return S_ISDIR(st.st_mode);
    case NodeKind::Socket: return S_ISSOCK(st.st_mode);
    case NodeKind::LinkLoop: return S_ISLNK(st.st_mode);
    }
    return false;
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

HeldFifo::HeldFifo(const std::string& path)
{
    if (::mkfifo(path.c_str(), 0600) == 0)
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
}

HeldFifo::~HeldFifo()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void HeldFifo::Put(const std::string& bytes) const
{
    if (fd_ >= 0 && !bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        (void)n;
    }
}

std::string HeldFifo::Pending() const
{
    std::string all;
    char buffer[4096];
    ssize_t n;
    // This descriptor is a writer too, so an emptied FIFO gives no end of file; O_NONBLOCK makes
    // read return -1 there, which ends the loop. Bytes read here are gone from the FIFO.
    while (fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0)
        all.append(buffer, static_cast<size_t>(n));
    return all;
}

} // namespace harness
