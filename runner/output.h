// Where the program's output goes, and whether it could be written there.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace runner {

// A buffer that writes to a file descriptor and remembers why it could not. A write that a signal
// interrupts goes on. Once a write fails, everything after it is refused, so that the stream that
// writes through it goes bad. On a terminal, each line is written as it ends, and a flush writes
// all that waits. Elsewhere each write ends at a line's end, so that programs that append to one
// file never splice their lines: a flush, or a buffer grown large, writes the whole lines, and the
// rest of a line waits for its end, or for the buffer to go. Once memory has run out, what the
// buffer has no room for is written at once, after what waits, whole.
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
  // Writes the first size bytes that wait.
  bool WriteOut(std::size_t size);
  bool Write(std::string_view text);

  int descriptor_;
  bool by_line_;
  int fault_ = 0;
  std::string pending_;
  std::size_t lines_ = 0;  // of pending_, up to the end of its last whole line
};

// Empty while the stream is good; else why it is not, as the end of "cannot write the output: ".
std::string_view OutputFault(std::ostream& out);

}  // namespace runner
