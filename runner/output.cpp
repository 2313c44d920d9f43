/*
 * Text gathers in pending_ until WriteOut sends it, and lines_ marks how much of it ends in whole
 * lines. Single characters pass through overflow to xsputn, which decides whether a write is due,
 * while sync and the destructor ask for one themselves. The first errno kept in fault_ stops
 * further writes and makes the stream functions report failure, which OutputFault turns into
 * words.
 */
#include "output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace runner {
namespace {

// Written in one go once this much is waiting.
constexpr std::size_t kChunk = std::size_t{1} << 16;

}  // namespace

FileOutput::FileOutput(int descriptor)
    : descriptor_(descriptor), by_line_(isatty(descriptor) == 1) {
  if (fcntl(descriptor, F_GETFD) == -1) fault_ = errno;
  // Without the room, the buffer grows as it is written to.
  try {
    pending_.reserve(kChunk);
  } catch (const std::bad_alloc&) {
  }
}

FileOutput::~FileOutput() { WriteOut(pending_.size()); }

// A write may take only part of the text, so done moves on by what was taken and the rest is
// offered again. EINTR leaves done as it was.
bool FileOutput::Write(std::string_view text) {
  std::size_t done = 0;
  while (fault_ == 0 && done < text.size()) {
    const ssize_t written = ::write(descriptor_, text.data() + done, text.size() - done);
    if (written >= 0) {
      done += static_cast<std::size_t>(written);
    } else if (errno != EINTR) {
      fault_ = errno;
    }
  }
  return fault_ == 0;
}

bool FileOutput::WriteOut(std::size_t size) {
  // After a failure all that waits is dropped, not only the first size bytes, as nothing more will
  // be written.
  if (!Write({pending_.data(), size})) size = pending_.size();
  pending_.erase(0, size);
  lines_ -= std::min(lines_, size);
  return fault_ == 0;
}

std::streamsize FileOutput::xsputn(const char* text, std::streamsize size) {
  if (fault_ != 0) return 0;
  const std::string_view added(text, static_cast<std::size_t>(size));
  try {
    pending_ += added;
  } catch (const std::bad_alloc&) {
    // No memory for it to wait in: what waits is written, and then what is added, as they stand.
    return WriteOut(pending_.size()) && Write(added) ? size : 0;
  }
  const std::size_t last_end = added.rfind('\n');
  // With "ab" waiting and "c\nd" added, this is 5 - 3 + 1 + 1 = 4, the length of "abc\n".
  if (last_end != added.npos) lines_ = pending_.size() - added.size() + last_end + 1;
  const bool due = by_line_ ? last_end != added.npos : pending_.size() >= kChunk;
  // A single line longer than kChunk keeps growing here, as lines_ stays 0 until its end arrives.
  if (due && lines_ > 0 && !WriteOut(lines_)) return 0;
  return size;
}

FileOutput::int_type FileOutput::overflow(int_type letter) {
  if (traits_type::eq_int_type(letter, traits_type::eof())) {
    return sync() == 0 ? traits_type::not_eof(letter) : traits_type::eof();
  }
  const char written = traits_type::to_char_type(letter);
  return xsputn(&written, 1) == 1 ? letter : traits_type::eof();
}

int FileOutput::sync() { return WriteOut(by_line_ ? pending_.size() : lines_) ? 0 : -1; }

std::string_view OutputFault(std::ostream& out) {
  if (out.flush()) return "";
  const auto* file = dynamic_cast<const FileOutput*>(out.rdbuf());
  if (file && file->fault() != 0) return std::strerror(file->fault());
  return "the stream failed";
}

}  // namespace runner
