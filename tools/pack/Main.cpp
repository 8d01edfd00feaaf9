/*
 * Connects the pack tool to the process's arguments, standard streams and exit status.
 */
#include <iostream>

#include "pack/Commands.h"

int main(int argc, char** argv) {
    return pack::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
