// Files the command line must not take as parameter sets: damaged sets, programs, FIFOs,
// sockets and devices; each is refused at once with what is wrong, and a set from elsewhere
// with frequencies outside its band is shown with those channels marked.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>

#include "../files/temp_dir.h"
#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "files/param_file.h"
#include "run_cli.h"

namespace tirel {
namespace {

using test::run_cli;
using test::CliRun;
using test::TempDir;
using test::write_bytes;

std::string as_bytes(const Blok& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

// The command with a safety alarm, and how long it took.
CliRun timed_cli(const TempDir& dir, std::vector<std::string> args, double& seconds) {
  const auto start = std::chrono::steady_clock::now();
  CliRun r = run_cli(dir, std::move(args), "C.UTF-8", [&dir] {
    ::alarm(10);  // a hang ends the child instead of the whole test run
    if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
  });
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

TEST(CliFiles, DamagedSetsAndProgramsAreRefusedByEveryCommandNamingWhatIsWrong) {
  TempDir dir;
  std::string moved = as_bytes(new_blok(1));
  // Bytes 1 and 2 of the first record are changed, so its header reads 57 03 18 08 instead of the
  // expected 57 00 00 08.
  moved[1] = '\x03';
  moved[2] = '\x18';
  write_bytes(dir / "moved.t12", moved);
  std::string band = as_bytes(new_blok(1));
  // Byte 1480 holds the band code. The value 33 is not a known code, so the file is refused even
  // though every record header is intact.
  band[1480] = 33;
  write_bytes(dir / "band.t12", band);
  const std::string moved_error = "tirel12-cli: Файл повреждён (запись 1 начинается с 57 03 18 08, а не с 57 00 00 08): " +
                                  (dir / "moved.t12").string() + "\n";
  // show, params and export-csv must give the same one-line error with exit code 1 and print
  // nothing to stdout.
  for (const char* command : {"show", "params", "export-csv"}) {
    double s = 0;
    const CliRun r = timed_cli(dir, {command, (dir / "moved.t12").string()}, s);
    EXPECT_EQ(r.exit_code, 1) << command;
    EXPECT_EQ(r.err, moved_error) << command;
    EXPECT_EQ(r.out, "") << command;
  }
  double s = 0;
  CliRun r = timed_cli(dir, {"show", (dir / "band.t12").string()}, s);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "tirel12-cli: Файл повреждён (неизвестный код диапазона 33): " + (dir / "band.t12").string() + "\n");
  // A program file given to write is refused by its content check before the port is used, so
  // /dev/null is never written.
  r = timed_cli(dir, {"write", "--port", "/dev/null", "/bin/ls"}, s);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "tirel12-cli: Файл повреждён (запись 1 начинается с 7F 45 4C 46, а не с 57 00 00 08): /bin/ls\n");
}

TEST(CliFiles, FifoSocketDeviceAndFolderAreRefusedWithinASecond) {
  TempDir dir;
  const auto fifo = dir / "s.t12";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto sock = dir / "sock.t12";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_TRUE(save_param_file(dir / "good.t12", new_blok(1)).ok);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"show", fifo.string()}, "Указан канал (FIFO), а не файл: " + fifo.string()},
      {{"show", sock.string()}, "Указан сокет, а не файл: " + sock.string()},
      {{"show", "/dev/zero"}, "Указано устройство, а не файл: /dev/zero"},
      {{"show", dir.path().string()}, "Указана папка, а не файл: " + dir.path().string()},
      {{"import-csv", fifo.string(), "--base", (dir / "good.t12").string(), "-o", (dir / "out.t12").string()},
       "Указан канал (FIFO), а не файл: " + fifo.string()},
  };
  for (const Case& c : cases) {
    double seconds = 0;
    const CliRun r = timed_cli(dir, c.args, seconds);
    EXPECT_EQ(r.exit_code, 1) << c.args[1];
    EXPECT_EQ(r.err, "tirel12-cli: " + c.err + "\n");
    // Each refusal must come within a second, so the tool must not block opening a FIFO that has
    // no writer.
    EXPECT_LT(seconds, 1.0) << c.args[1];
  }
  ::close(fd);

  // config.ini as a FIFO is no config: COM99 then means the usual device, and nothing waits.
  ASSERT_EQ(::mkfifo((dir / "config.ini").c_str(), 0600), 0);
  double seconds = 0;
  // COM99 is looked up through config.ini, which here is a FIFO. The tool only warns, drops the
  // [Ports] section and fails fast; the rfind at position 0 checks that the warning comes first on
  // stderr.
  const CliRun r = timed_cli(dir, {"write", "--port", "COM99", (dir / "good.t12").string()}, seconds);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_LT(seconds, 1.0);
  EXPECT_EQ(r.err.rfind("tirel12-cli: предупреждение: Указан канал (FIFO), а не файл: " + (dir / "config.ini").string() +
                            " — раздел [Ports] не учтён\n",
                        0),
            0u)
      << r.err;
}

TEST(CliFiles, ShowMarksFrequenciesOutsideTheSetsBand) {
  TempDir dir;
  Blok b = new_blok(1);
  // Both frequencies are stored exactly, bypassing the band limits: 440 MHz is above band 1's
  // range and 100 MHz below it.
  ASSERT_TRUE(store_exact_frq(b, 3, Dir::rx, 440000000));
  ASSERT_TRUE(store_exact_frq(b, 4, Dir::tx, 100000000));
  ASSERT_TRUE(save_param_file(dir / "odd.t12", b).ok);
  double s = 0;
  const CliRun r = timed_cli(dir, {"show", (dir / "odd.t12").string()}, s);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("  440,000000 *"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  100,000000 *"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n* частота вне диапазона радиостанции: 146МГц - 174МГц (Р17)\n"), std::string::npos) << r.out;
  std::size_t marks = 0;
  // The footnote line begins with "\n*", not " *", so only the two channel marks count toward the
  // expected 2.
  for (std::size_t at = r.out.find(" *"); at != std::string::npos; at = r.out.find(" *", at + 1)) ++marks;
  EXPECT_EQ(marks, 2u);
}

}  // namespace
}  // namespace tirel
