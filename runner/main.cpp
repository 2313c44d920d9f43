#include <iostream>

#include "command_line.h"

int main(int argc, char** argv) {
  return runner::RunCommandLine({argv, argv + argc}, std::cout, std::cerr);
}
