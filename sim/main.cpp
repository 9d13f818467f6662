// tirel12-sim: a simulated radio on a pseudo-terminal. The first line on stdout is the
// terminal the program should open; --link PATH also makes PATH point at it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "blok/default_blok.h"
#include "sim/demo_set.h"
#include "sim/radio.h"

namespace {

using Clock = std::chrono::steady_clock;
// 10 bits per byte on the line at 9600 bit/s.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);
// After this long with no byte from the program, the radio is told it is idle.
constexpr auto kGiveUp = std::chrono::milliseconds(2000);

// Set by the signal handler and read by the main loop, hence the volatile sig_atomic_t.
volatile sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

const char* const kUsage =
    "usage: tirel12-sim [--link PATH] [--memory FILE.t12 | --default-band N | --demo] [--band CODE] [--model CODE]\n"
    "                   [--fault silent|one-byte|stop-after=N|wrong-model|wrong-band|lowercase-ok|\n"
    "                            byte-per-record|vanish=N] [--save FILE] [--log FILE]\n"
    "                   [--corrupt-record R]   (a write stores record R with its first data byte changed)\n"
    "                   [--series N:FAULT ...] (the radio of the N-th write command is another one: FAULT is\n"
    "                            wrong-band|wrong-model|band=CODE|model=CODE|corrupt-record=R|lowercase-ok|\n"
    "                            byte-per-record; it holds until the next write command)\n"
    "  --demo: a band-1 radio holding a demonstration set, not the default one\n";

// The whole text as a number from `low` to `high`; anything else is a usage error naming `what`.
int number(const std::string& what, const std::string& text, int low, int high) {
  int value = 0;
  // Only digits are accepted: no sign, no blanks, and nothing empty. At most nine digits always
  // fits an int, so `stoi` cannot overflow.
  const bool digits = !text.empty() && text.size() <= 9 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (digits) value = std::stoi(text);
  if (!digits || value < low || value > high)
    throw std::invalid_argument(what + " takes a number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

// Returns false for a fault name it does not know. A known counting prefix with a bad number
// throws instead. "wrong-band" only sets a flag, because the changed band code is taken from the
// memory, which is not loaded yet during option parsing.
bool parse_fault(const std::string& f, sim::Options& o, bool& wrong_band) {
  auto count = [&](const char* prefix) -> bool {
    const std::size_t n = std::strlen(prefix);
    if (f.compare(0, n, prefix) != 0) return false;
    // "stop-after=40" stores 40 as the fault count; the number must be from 0 to 1000000.
    o.fault_count = number(std::string("--fault ") + prefix + "N", f.substr(n), 0, 1000000);
    return true;
  };
  if (f == "silent") o.fault = sim::Fault::silent;
  else if (f == "one-byte") o.fault = sim::Fault::one_byte;
  else if (count("stop-after=")) o.fault = sim::Fault::stop_after;
  else if (count("vanish=")) o.fault = sim::Fault::vanish;
  else if (f == "wrong-model") o.model_code = 3;
  else if (f == "wrong-band") wrong_band = true;
  else if (f == "lowercase-ok") o.fault = sim::Fault::lowercase_ok;
  else if (f == "byte-per-record") o.fault = sim::Fault::byte_per_record;
  else return false;
  return true;
}

// One radio of a series: "3:corrupt-record=5" makes the third radio written store record 5 wrongly.
struct SeriesRadio {
  // The write command this radio answers, counted from 1.
  int n = 0;
  // The fault text as given after the colon.
  std::string fault;
};

SeriesRadio parse_series(const std::string& s) {
  const auto colon = s.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("--series takes N:FAULT, not \"" + s + "\"");
  // "3:corrupt-record=5" gives n 3 and fault "corrupt-record=5".
  SeriesRadio r{number("--series N", s.substr(0, colon), 1, 1000000), s.substr(colon + 1)};
  // The options and flag are filled only to check the fault name, then thrown away.
  sim::Options probe;
  bool wrong_band = false;
  const std::string& f = r.fault;
  const bool known = f == "wrong-band" || f == "wrong-model" || f == "lowercase-ok" || f == "byte-per-record" ||
                     f.rfind("band=", 0) == 0 || f.rfind("model=", 0) == 0 || f.rfind("corrupt-record=", 0) == 0;
  if (!known) throw std::invalid_argument("unknown series fault " + f);
  // The numbers are checked now, not when the radio comes.
  if (f.rfind("band=", 0) == 0) number("--series band=", f.substr(5), 0, 255);
  else if (f.rfind("model=", 0) == 0) number("--series model=", f.substr(6), 0, 255);
  else if (f.rfind("corrupt-record=", 0) == 0) number("--series corrupt-record=", f.substr(15), 1, 128);
  else parse_fault(f, probe, wrong_band);
  return r;
}

// The options of a series radio: the simulator's own, changed by the radio's fault.
sim::Options series_options(sim::Options o, const std::string& f, const tirel::Blok& memory) {
  // The `stoi` calls below cannot fail, because `parse_series` has already checked these numbers.
  bool wrong_band = false;
  if (f.rfind("band=", 0) == 0) o.band_code = std::stoi(f.substr(5));
  else if (f.rfind("model=", 0) == 0) o.model_code = std::stoi(f.substr(6));
  else if (f.rfind("corrupt-record=", 0) == 0) o.corrupt_record = std::stoi(f.substr(15));
  else parse_fault(f, o, wrong_band);
  // The band code becomes the memory's stored byte plus one, wrapped to 0..5, read from the radio
  // memory at the time of that write.
  if (wrong_band) o.band_code = (memory[tirel::data_offset(124, 0)] + 1) % 6;
  return o;
}

}  // namespace

// Parses the options, builds the radio memory, and opens a raw pseudo-terminal. It then serves
// bytes until a signal arrives or the radio vanishes. Replies are queued with due times so they
// leave at the line's pace.
int main(int argc, char** argv) {
  std::string link, memory_file, save_file, log_file;
  int default_band = 1;
  bool demo = false;
  sim::Options opt;
  bool wrong_band = false;
  std::vector<SeriesRadio> series;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string a = argv[i];
      // Takes the argument that follows the option and moves `i` past it, or throws when there is
      // none.
      auto next = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
        return argv[++i];
      };
      // Help is printed and the program ends before any terminal is opened.
      if (a == "--help" || a == "-h") {
        std::cout << kUsage;
        return 0;
      } else if (a == "--link") link = next();
      else if (a == "--memory") memory_file = next();
      else if (a == "--demo") demo = true;
      else if (a == "--default-band") default_band = number(a, next(), 0, 5);
      else if (a == "--band") opt.band_code = number(a, next(), 0, 255);
      else if (a == "--model") opt.model_code = number(a, next(), 0, 255);
      else if (a == "--save") save_file = next();
      else if (a == "--log") log_file = next();
      else if (a == "--corrupt-record") opt.corrupt_record = number(a, next(), 1, 128);
      else if (a == "--series") series.push_back(parse_series(next()));
      else if (a == "--fault") {
        const std::string f = next();
        if (!parse_fault(f, opt, wrong_band)) throw std::invalid_argument("unknown fault " + f);
      } else throw std::invalid_argument("unknown option " + a);
    }
  } catch (const std::exception& e) {
    std::cerr << "tirel12-sim: " << e.what() << "\n" << kUsage;
    // Exit code 2 for any usage error; terminal and link errors below give 1.
    return 2;
  }

  // A memory file overwrites whichever starting set is chosen here.
  tirel::Blok memory = demo ? sim::demo_set() : tirel::new_blok(default_band);
  if (!memory_file.empty()) {
    std::ifstream in(memory_file, std::ios::binary);
    // A file shorter than the parameter set is an error; extra bytes are ignored.
    if (!in.read(reinterpret_cast<char*>(memory.data()), memory.size())) {
      std::cerr << "tirel12-sim: cannot read 1536 bytes from " << memory_file << "\n";
      return 2;
    }
  }
  memory = sim::to_radio_image(memory);
  // Taken after the image is built, so the changed band code is based on the byte the radio itself
  // holds.
  if (wrong_band) opt.band_code = (memory[tirel::data_offset(124, 0)] + 1) % 6;

  int master = -1, slave = -1;
  char name[256] = {};
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    std::perror("tirel12-sim: openpty");
    return 1;
  }
  // Raw both ways, applied at once: the default would flush and eat the first bytes. The
  // slave stays open here so the line does not hang up between the program's opens.
  termios t{};
  // Set on the slave side so the program's opens find it already raw.
  tcgetattr(slave, &t);
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  // Non-blocking, so a read or write on the master never stalls the loop.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

  if (!link.empty()) {
    // Any old file at the link path is removed first, since `symlink` fails when the name exists.
    unlink(link.c_str());
    if (symlink(name, link.c_str()) != 0) {
      std::perror("tirel12-sim: symlink");
      return 1;
    }
  }
  std::printf("%s\n", name);
  // Flushed at once, because stdout is block-buffered when it is a pipe and a parent waits for
  // this line.
  std::fflush(stdout);

  signal(SIGTERM, on_signal);
  signal(SIGINT, on_signal);
  // Ignored, so a write to a closed pipe returns an error instead of ending the program.
  signal(SIGPIPE, SIG_IGN);

  const auto start = Clock::now();
  std::ofstream log;
  if (!log_file.empty()) log.open(log_file, std::ios::trunc);
  // Milliseconds since start with three decimals, e.g. "1523.417".
  auto stamp = [&] {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f",
                  std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return std::string(buf);
  };

  // One reply byte waiting to go out. `data` marks bytes whose sending the radio must hear about,
  // and `due` is the earliest moment it may be written.
  struct Out {
    std::uint8_t byte;
    bool data;
    Clock::time_point due;
  };
  std::deque<Out> out;
  // The time the line finishes the last queued byte.
  Clock::time_point line_free = start;
  bool gone = false;

  sim::Radio radio(memory, opt);
  // The first byte of a reply is due 1 ms after the request. Each later one is due one byte time
  // (10/9600 s ≈ 1.04 ms) after the one before it, so 4 bytes are spread over about 4.1 ms.
  radio.send = [&](std::uint8_t b, bool data) {
    // A reply starts a little after the request, then goes at the line's pace.
    const auto due = std::max(Clock::now() + std::chrono::milliseconds(1), line_free);
    line_free = due + kByteTime;
    out.push_back({b, data, due});
  };
  radio.log = [&](const std::string& s) {
    if (log.is_open()) log << stamp() << ' ' << s << std::endl;
  };
  radio.vanish = [&] { gone = true; };
  if (!series.empty())
    radio.options_for_write = [&](int n) {
      sim::Options o = opt;
      for (const SeriesRadio& r : series)
        if (r.n == n) o = series_options(o, r.fault, radio.memory());
      return o;
    };
  // The memory is saved again after each finished write.
  radio.write_finished = [&] {
    if (save_file.empty()) return;
    std::ofstream f(save_file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(radio.memory().data()), radio.memory().size());
  };

  auto last_input = Clock::now();
  while (!g_stop && !gone) {
    auto now = Clock::now();
    // A failed write, such as one that would block, leaves the byte at the head of the queue to be
    // tried on the next turn.
    while (!out.empty() && out.front().due <= now && !gone) {
      const Out o = out.front();
      if (write(master, &o.byte, 1) != 1) break;
      out.pop_front();
      // The radio hears of a data byte only once it has really been written.
      if (o.data) radio.on_data_sent();
    }
    if (gone) break;
    // Once the queue is empty, the line-free time is never left in the past.
    if (out.empty()) line_free = std::max(line_free, now);

    // With nothing queued, the wait is 100 ms. Otherwise it lasts until the next byte is due, and
    // never below zero.
    timespec wait{0, 100'000'000};
    if (!out.empty()) {
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(out.front().due - Clock::now()).count();
      wait = {0, std::max<long>(0, static_cast<long>(ns))};
    }
    pollfd p{master, POLLIN, 0};
    const int r = ppoll(&p, 1, &wait, nullptr);
    if (r > 0 && (p.revents & POLLIN)) {
      std::uint8_t buf[256];
      const ssize_t n = read(master, buf, sizeof buf);
      // Bytes after the radio vanishes are dropped.
      for (ssize_t i = 0; i < n && !gone; ++i) radio.on_byte(buf[i]);
      if (n > 0) last_input = Clock::now();
    }
    // Each 2 s of silence calls `on_idle` once, and the timer restarts.
    if (Clock::now() - last_input > kGiveUp) {
      radio.on_idle();
      last_input = Clock::now();
    }
  }
  if (gone) radio.log("line closed");
  close(master);
  close(slave);
  // The link is removed on exit.
  if (!link.empty()) unlink(link.c_str());
  return 0;
}
