/*
 * Writes text through runner::FileOutput into a pipe, a packet socket or a descriptor that refuses
 * it, then compares what came out at the other end, or the error that was kept, with what was
 * expected. Where data flows, a second thread drains the reading end until it sees the end of
 * input, and the test looks at what was read only after joining it. The tests close the
 * descriptors themselves, after the buffer that writes to them is gone.
 */
#include "output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

namespace {

TEST(FileOutput, WritesAllThatItIsGivenInOrder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string read;
  // Reads while the lines are being written: they come to about 209 KB, more than a pipe usually
  // holds, so a writer with no reader beside it would block.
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
  // The reader's loop ends only once no writing end is open, so a join before this close would
  // wait forever.
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(read, sent);
}

// A socket of packets keeps each write apart, as it was made. Lines of every length, some longer
// than the buffer, and flushes within a line: no write may end within one.
TEST(FileOutput, EachWriteEndsAtALinesEnd) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
  const int room = 1 << 21;
  setsockopt(ends[0], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
  setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
  std::vector<std::string> writes;
  std::thread reader([&] {
    // A packet longer than the space given to recv loses its tail, so this has to exceed the
    // longest write.
    std::string packet(std::size_t{1} << 20, '\0');
    for (ssize_t got; (got = ::recv(ends[0], packet.data(), packet.size(), 0)) > 0;) {
      writes.emplace_back(packet.data(), got);
    }
  });
  std::string sent;
  {
    runner::FileOutput buffer(ends[1]);
    std::ostream out(&buffer);
    for (int line = 0; line < 3000; ++line) {
      const std::string text =
          "line " + std::to_string(line) + std::string(line % 7 == 0 ? 70'000 : line % 50, '.');
      out << text.substr(0, text.size() / 2);
      if (line % 3 == 0) out << std::flush;
      out << text.substr(text.size() / 2) << '\n';
      sent += text + "\n";
    }
    out << "the end, with no line feed";
    sent += "the end, with no line feed";
    EXPECT_EQ(runner::OutputFault(out), "");
  }
  shutdown(ends[1], SHUT_WR);
  reader.join();
  close(ends[0]);
  close(ends[1]);
  std::string read;
  // The last write is exempt, since the text itself ends without a line feed.
  for (std::size_t i = 0; i < writes.size(); ++i) {
    if (i + 1 < writes.size()) {
      EXPECT_TRUE(writes[i].ends_with('\n'))
          << "write " << i << " of " << writes[i].size() << " bytes ends within a line";
    }
    read += writes[i];
  }
  EXPECT_GT(writes.size(), 10u);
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
  // By default, writing to a pipe with no reader raises SIGPIPE and ends the process; ignored, it
  // lets the write fail with EPIPE.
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
