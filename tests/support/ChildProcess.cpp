/*
 * Both runners share one fork-and-wait helper that carries the check's result back as an exit
 * status; starveMemory limits whichever process calls it.
 */
#include "tests/support/ChildProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

int runForked(const std::function<bool()>& check, bool dropToNobody) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (dropToNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

int runInChild(const std::function<bool()>& check) { return runForked(check, false); }

int runAsOrdinaryUser(const std::function<bool()>& check) { return runForked(check, true); }

bool starveMemory() {
    static std::vector<void*>* held = new std::vector<void*>();
    // Room for 65536 pointers is taken before the limit, so push_back below does not reallocate
    // while memory is short.
    held->reserve(1 << 16);
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    if (!(statm >> pages)) return false;
    const rlim_t room = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (1u << 20);
    // Hard and soft limit are both lowered, so an ordinary process cannot raise them again.
    const rlimit limit{room, room};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) return false;
    while (held->size() < held->capacity()) {
        void* block = std::malloc(1 << 20);
        if (!block) break;
        held->push_back(block);
    }
    for (int i = 0; i < 4 && !held->empty(); ++i) {
        std::free(held->back());
        held->pop_back();
    }
    return true;
}
