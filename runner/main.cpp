#include <unistd.h>

#include <iostream>

#include "command_line.h"
#include "output.h"

int main(int argc, char** argv) {
  runner::FileOutput output(STDOUT_FILENO);
  std::streambuf* const standard = std::cout.rdbuf(&output);
  const int status = runner::RunCommandLine({argv, argv + argc}, std::cout, std::cerr);
  std::cout.rdbuf(standard);
  return status;
}
