#pragma once
// Nodes that are not regular files, made by tests where the game expects its own files:
// always inside the test's temporary folder, never anywhere else.
#include <string>
#include <vector>

namespace harness {

enum class NodeKind { Fifo, Directory, Socket, LinkLoop };

const char* NodeKindName(NodeKind kind);

// Makes a node of the kind at path; a socket's descriptor is added to keepOpen (close them
// when done). A loop of links is path and path + ".b" naming each other. False on failure.
bool MakeNode(NodeKind kind, const std::string& path, std::vector<int>& keepOpen);

// True when path itself (not what a link names) is still a node of the kind.
bool IsNodeOf(NodeKind kind, const std::string& path);

// The names in folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

// A FIFO whose both ends the test holds (opened read-write), so that no open of it by the
// game can block on a missing writer or reader: what reached it, and what is still
// unread, can be seen.
class HeldFifo {
public:
    explicit HeldFifo(const std::string& path);
    ~HeldFifo();
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;

    bool Ok() const { return fd_ >= 0; }
    void Put(const std::string& bytes) const;
    // Everything waiting in it now; nothing when all was read by someone else.
    std::string Pending() const;

private:
    int fd_ = -1;
};

} // namespace harness
