#include "harness/OrdinaryUser.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace harness {

AsOrdinaryUser::AsOrdinaryUser()
{
    if (::geteuid() != 0)
        return;
    int n = ::getgroups(0, nullptr);
    groups_.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (n > 0)
        ::getgroups(n, groups_.data());
    // Without root's groups too: a file of group root must not be readable through them.
    active_ = ::setgroups(0, nullptr) == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    switched_ = true;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (!switched_)
        return;
    // The saved user is still root, so the way back is open.
    [[maybe_unused]] int a = ::seteuid(0);
    [[maybe_unused]] int b = ::setegid(0);
    [[maybe_unused]] int c = ::setgroups(groups_.size(), groups_.data());
}

void OpenToEveryone(const std::string& path)
{
    namespace fs = std::filesystem;
    ::chmod(path.c_str(), 0777);
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_symlink())
            continue;
        ::chmod(entry.path().c_str(), entry.is_directory() ? 0777 : 0666);
    }
}

} // namespace harness
