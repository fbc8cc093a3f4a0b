// orbitax: the command-line tool for VELOX9 channel databases. The commands live in the orbitax_cli
// library, so that the tests run them as functions.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = orbitax::runOrbitax(args, {std::cin, std::cout, std::cerr});
    // A full disk or a closed pipe must not pass for a complete listing.
    if (!std::cout.flush()) {
        std::cerr << "orbitax: cannot write to standard output\n";
        return status == 0 ? 1 : status;
    }
    return status;
}
