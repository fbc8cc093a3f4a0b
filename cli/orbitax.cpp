// orbitax: the command-line tool for VELOX9 channel databases. The commands live in the orbitax_cli
// library, so that the tests run them as functions.
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    int status = orbitax::ExitFileError;
    // Nothing may end the program without a word; the commands report a lack of memory themselves.
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        status = orbitax::runOrbitax(args, {std::cin, std::cout, std::cerr, 0});
    } catch (const std::bad_alloc&) {
        std::cerr << "orbitax: there is not enough memory\n";
        return orbitax::ExitFileError;
    } catch (const std::exception& e) {
        std::cerr << "orbitax: " << e.what() << '\n';
        return orbitax::ExitFileError;
    }
    // A full disk or a closed pipe must not pass for a complete listing.
    if (!std::cout.flush()) {
        std::cerr << "orbitax: cannot write to standard output\n";
        return status == 0 ? 1 : status;
    }
    return status;
}
