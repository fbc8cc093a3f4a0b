// orbitax: the command-line tool for VELOX9 channel databases. The commands live in the orbitax_cli
// library, so that the tests run them as functions.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orbitax::runOrbitax(args, {std::cin, std::cout, std::cerr});
}
