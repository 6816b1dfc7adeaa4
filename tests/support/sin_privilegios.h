#pragma once
// Tests run as root, for whom a folder or file without read permission opens all the same.
// While one of these lives, the thread lacks the two capabilities that let it past the
// permission bits (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so chmod 000 bites as it would for
// the person at the screen; the effective set is given back at the end.
//
//   SinPrivilegios sin;
//   if (!sin.activo()) GTEST_SKIP() << "no se pudieron quitar los privilegios";

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace tarvel::prueba {

class SinPrivilegios {
public:
    SinPrivilegios() {
        cabecera_.version = _LINUX_CAPABILITY_VERSION_3;
        cabecera_.pid = 0;  // this thread
        if (::syscall(SYS_capget, &cabecera_, antes_) != 0) return;
        __user_cap_data_struct sin[2];
        std::memcpy(sin, antes_, sizeof sin);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            sin[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        }
        activo_ = ::syscall(SYS_capset, &cabecera_, sin) == 0;
    }
    ~SinPrivilegios() {
        if (activo_) ::syscall(SYS_capset, &cabecera_, antes_);
    }
    SinPrivilegios(const SinPrivilegios&) = delete;
    SinPrivilegios& operator=(const SinPrivilegios&) = delete;

    bool activo() const { return activo_; }

private:
    __user_cap_header_struct cabecera_{};
    __user_cap_data_struct antes_[2]{};
    bool activo_ = false;
};

}  // namespace tarvel::prueba
