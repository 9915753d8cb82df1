#pragma once
// The process's resident memory, as the kernel counts it: shared by the benches and the start-up
// probe, which is loaded into the program and so takes nothing of the program's own code.
#include <cstdio>
#include <unistd.h>

namespace tovbench {

// The process's resident memory now, in KiB (0 where it cannot be read).
inline long long ResidentKiB()
{
    long long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace tovbench
