/*
 * Forks, drops root's identity in the child alone and returns the check's result as an exit
 * status, so the caller keeps its own rights.
 */
#include "AsOrdinaryUser.h"

#include <sys/wait.h>
#include <unistd.h>

int runAsOrdinaryUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
