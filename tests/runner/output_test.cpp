#include "output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace {

TEST(FileOutput, WritesAllThatItIsGivenInOrder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string read;
  std::thread reader([&] {
    char chunk[4096];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;) read.append(chunk, got);
  });
  std::string sent;
  {
    runner::FileOutput buffer(ends[1]);
    std::ostream out(&buffer);
    for (int line = 0; line < 20'000; ++line) {
      out << "line " << line << '\n';
      sent += "line " + std::to_string(line) + "\n";
    }
    EXPECT_EQ(runner::OutputFault(out), "");
  }
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(read, sent);
}

// Each way that a descriptor can refuse what is written to it.
TEST(FileOutput, AFailedWriteMakesTheStreamBadAndSaysWhy) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  int dead[2];
  ASSERT_EQ(pipe(dead), 0);
  close(dead[0]);
  int closed[2];
  ASSERT_EQ(pipe(closed), 0);
  close(closed[0]);
  close(closed[1]);  // and opened again by none, until the cases are run
  struct sigaction ignoring = {}, before;
  ignoring.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignoring, &before);

  const std::pair<int, int> cases[] = {{dead[1], EPIPE}, {closed[1], EBADF}, {full, ENOSPC}};
  for (const auto& [descriptor, fault] : cases) {
    SCOPED_TRACE(fault);
    runner::FileOutput buffer(descriptor);
    std::ostream out(&buffer);
    out << "a line\n" << std::flush;
    EXPECT_FALSE(out);
    EXPECT_EQ(buffer.fault(), fault);
    EXPECT_EQ(runner::OutputFault(out), std::strerror(fault));
  }
  sigaction(SIGPIPE, &before, nullptr);
  close(dead[1]);
  if (full >= 0) close(full);
}

}  // namespace
