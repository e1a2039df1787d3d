#pragma once
// Files refused by their permissions, for tests of a read-only file or folder that must also
// refuse when the tests run as root: while a PermissionsEnforced lives, this thread's file
// accesses are checked against the permission bits as any user's are (root's capabilities to pass
// over them are set aside, and taken up again at its end). For any other user it changes nothing.
// The capabilities are the thread's own: the write under test must be made on this thread.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace gh::test {

class PermissionsEnforced {
public:
    PermissionsEnforced()
    {
        ::syscall(SYS_capget, &header_, held_);
        __user_cap_data_struct without[2] = {held_[0], held_[1]};
        // The three are in the first word (numbers below 32).
        without[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        ::syscall(SYS_capset, &header_, without);
    }
    ~PermissionsEnforced() { ::syscall(SYS_capset, &header_, held_); }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held_[2]{};
};

} // namespace gh::test
