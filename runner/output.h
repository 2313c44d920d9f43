// Where the program's output goes, and whether it could be written there.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace runner {

// A buffer that writes to a file descriptor and remembers why it could not. A write that a signal
// interrupts goes on. Once a write fails, everything after it is refused, so that the stream that
// writes through it goes bad. On a terminal, each line is written as it ends.
class FileOutput : public std::streambuf {
 public:
  explicit FileOutput(int descriptor);
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  // The errno of the first write that failed, or 0. A descriptor that is not open fails at once.
  int fault() const { return fault_; }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int_type overflow(int_type letter) override;
  int sync() override;

 private:
  bool WriteOut();

  int descriptor_;
  bool by_line_;
  int fault_ = 0;
  std::string pending_;
};

// Empty while the stream is good; else why it is not, as the end of "cannot write the output: ".
std::string OutputFault(std::ostream& out);

}  // namespace runner
