// How long one redraw of the main window from the blok takes (print_wind_blok): the sixteen
// rows, the 32 boxes and the settings lists. Prints the median and the slowest of many runs,
// with the window hidden and with it shown and repainted.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "blok/default_blok.h"
#include "blok/layout.h"
#include "ui/main_window.h"

namespace {

struct Figures {
  double median_ms, worst_ms;
};

template <class F>
Figures time_runs(int runs, F&& run) {
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(runs));
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run(i);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QTemporaryDir folder;
  TForm1 w(folder.path());
  // Alternate between two different sets, so that every run really changes every cell.
  const tirel::Blok a = tirel::new_blok(1);
  tirel::Blok b = tirel::new_blok(1);
  for (int n = 1; n <= tirel::kChannelCount; ++n) {
    tirel::toggle_channel_flag(b, n, tirel::layout::ChannelFlag::narrow);
    tirel::toggle_channel_flag(b, n, tirel::layout::ChannelFlag::shift);
    if (n % 3 == 0) tirel::toggle_channel_flag(b, n, tirel::layout::ChannelFlag::tx_enabled);
  }
  const int runs = 2000;
  const Figures hidden = time_runs(runs, [&](int i) {
    w.set().start(i % 2 ? a : b, {});  // the window redraws on the set's announcement
  });
  w.show();
  QCoreApplication::processEvents();
  const Figures shown = time_runs(runs / 10, [&](int i) {
    w.set().start(i % 2 ? a : b, {});
    w.repaint();
  });
  std::printf("print_wind_blok, window hidden:          median %.3f ms, slowest %.3f ms (%d runs)\n",
              hidden.median_ms, hidden.worst_ms, runs);
  std::printf("print_wind_blok and repaint, shown:      median %.3f ms, slowest %.3f ms (%d runs)\n",
              shown.median_ms, shown.worst_ms, runs / 10);
  std::printf("goal: under 1 ms for print_wind_blok -> %s\n", hidden.median_ms < 1.0 ? "met" : "NOT met");
  return 0;
}
