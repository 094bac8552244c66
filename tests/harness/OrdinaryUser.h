#pragma once
// Root reads and writes any file whatever its mode. A test of a file nobody may read, or of a
// folder nobody may write, meets it as an ordinary user: when the tests run as root, the
// process takes the user "nobody" for the scope of an AsOrdinaryUser.
#include <string>
#include <sys/types.h>
#include <vector>

namespace harness {

constexpr uid_t kNobody = 65534;

class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    // False when the tests run as root and the user could not be changed.
    bool Active() const { return active_; }

private:
    bool switched_ = false;
    bool active_ = true;
    std::vector<gid_t> groups_;
};

// Lets everyone into a folder and its files (folders rwx, files rw), so that an ordinary
// user can work there.
void OpenToEveryone(const std::string& path);

} // namespace harness
