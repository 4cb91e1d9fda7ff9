#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace Varkel {

/// While it lives, this thread, and every thread that it starts meanwhile, reaches files as a user and a group that
/// own none of them, so that their modes deny access even when the tests run as the superuser.
class AsStranger {
public:
    AsStranger() : _isSuperuser(geteuid() == 0) {
        if (!_isSuperuser) return;
        _group = setfsgid(kNobody);
        _user = setfsuid(kNobody);
    }
    AsStranger(const AsStranger&) = delete;
    ~AsStranger() {
        if (!_isSuperuser) return;
        setfsuid(_user);
        setfsgid(_group);
    }

private:
    static constexpr int kNobody = 65534;
    bool _isSuperuser;
    int _user = 0;
    int _group = 0;
};

}  // namespace Varkel
