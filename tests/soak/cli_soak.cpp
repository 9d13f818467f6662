/*
 * Runs tirel12-cli through read and write exchanges against simulator processes, one simulator per
 * exchange and at most jobs_ exchanges at once. add queues a Run, and start_more, reached through
 * the Qt event loop, moves runs from waiting_ to active_. For each run it writes a band-1 default
 * set into the run's folder, starts the simulator on it and, once the terminal is known, starts
 * the program. The program's end is judged against the message and result the fault should give,
 * and for a read against the file it leaves. finish then destroys the run, reports the outcome
 * through done_ and fills the freed slot.
 */
#include "cli_soak.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "blok/default_blok.h"
#include "files/param_file.h"
#include "sim_process.h"

namespace tirel::soak {

// One exchange: the outcome filled in as it goes, the fault it simulates, its own folder,
// simulator and program process, and a clock for its duration.
struct CliSoak::Run {
  Outcome outcome;
  // Points at the Fault given to add, so that Fault must stay alive until the run finishes.
  const Fault* fault = nullptr;
  QStringList sim_args;
  QTemporaryDir dir;
  std::unique_ptr<SimProcess> sim;
  QProcess cli;
  QElapsedTimer clock;
};

CliSoak::CliSoak(const QString& sim_program, const QString& cli_program, int jobs,
                 std::function<void(const Outcome&)> done)
    : sim_program_(sim_program), cli_program_(cli_program), jobs_(std::max(1, jobs)), done_(std::move(done)) {}

CliSoak::~CliSoak() = default;

void CliSoak::add(Op op, const Fault& f, std::mt19937& rng) {
  auto run = std::make_unique<Run>();
  run->outcome.via = QStringLiteral("cli");
  run->outcome.op = op;
  run->outcome.fault = QString::fromLatin1(f.name);
  run->fault = &f;
  run->sim_args = sim_arguments(f, rng);
  run->outcome.sim_args = run->sim_args.join(QLatin1Char(' '));
  waiting_.push_back(std::move(run));
  // Starting is deferred to the event loop, so many runs can be queued before any begins.
  QTimer::singleShot(0, [this] { start_more(); });
}

void CliSoak::start_more() {
  // Moving the unique_ptr leaves the Run itself in place, so the raw run pointer captured below
  // stays valid until finish erases it.
  while (running_ < jobs_ && !waiting_.empty()) {
    active_.push_back(std::move(waiting_.front()));
    waiting_.pop_front();
    Run* run = active_.back().get();
    // running_ counts the run from here on, and every path below ends in finish, which takes it
    // off again.
    ++running_;

    // The set a write sends is also the radio's own memory, so the bands agree.
    const QString set = run->dir.filePath(QStringLiteral("set.t12"));
    if (!save_param_file(set.toStdString(), new_blok(1)).ok) {
      Outcome o = run->outcome;
      o.problem = QStringLiteral("cannot write ") + set;
      // finish is deferred so that it does not erase the run and re-enter start_more from inside
      // this loop.
      QTimer::singleShot(0, [this, run, o] { finish(run, o); });
      continue;
    }
    QStringList args = {QStringLiteral("--memory"), set};
    args << run->sim_args;
    run->sim = std::make_unique<SimProcess>(sim_program_, args);
    // The simulator reports its terminal path, or an empty string when it could not start.
    run->sim->start([this, run, set](const QString& terminal) {
      if (terminal.isEmpty()) {
        Outcome o = run->outcome;
        o.problem = QStringLiteral("the simulator did not start");
        QTimer::singleShot(0, [this, run, o] { finish(run, o); });
        return;
      }
      QStringList cli_args;
      // A read writes read.t12 into the run's folder; a write sends the same set the simulator
      // holds.
      if (run->outcome.op == Op::read)
        cli_args << QStringLiteral("read") << QStringLiteral("--port") << terminal << QStringLiteral("-o")
                 << run->dir.filePath(QStringLiteral("read.t12"));
      else
        cli_args << QStringLiteral("write") << QStringLiteral("--force") << QStringLiteral("--port") << terminal << set;
      QObject::connect(&run->cli, &QProcess::finished, &run->cli, [this, run](int code, QProcess::ExitStatus status) {
        Outcome o = run->outcome;
        // elapsed() is in milliseconds, so 2500 becomes 2.5 seconds.
        o.seconds = run->clock.elapsed() / 1000.0;
        const QString out = QString::fromUtf8(run->cli.readAllStandardOutput());
        QString err = QString::fromUtf8(run->cli.readAllStandardError());
        // The error stream also carries the progress bar, redrawn in place; the message is its last line.
        err = err.trimmed().section(QLatin1Char('\n'), -1);
        const LinkMessage& want = expected_message(*run->fault, o.op);
        const bool good_end = expected_result(*run->fault, o.op) == ExchangeResult::ok;
        // The command line also says why an exchange failed.
        const QString text = QString::fromStdString(want.one_line());
        const QString reason = QString::fromUtf8(link_text::failure_reason(expected_result(*run->fault, o.op)));
        o.message = good_end ? out.trimmed() : err.trimmed();
        // The message is right only when the program exited normally, its exit code is 0 exactly
        // when success was expected, and the text holds both the expected message and the reason.
        // For an expected failure, exit code 1 passes the code test and 0 does not.
        o.right_message = status == QProcess::NormalExit && (code == 0) == good_end && o.message.contains(text) &&
                          o.message.contains(reason);
        if (status != QProcess::NormalExit) o.problem = QStringLiteral("tirel12-cli crashed");
        // The radio held the default set of band 1; a good read brings exactly that back.
        Blok got{};
        // A write leaves no read.t12, so read_back is false there, but only read outcomes look at
        // it.
        const bool read_back =
            load_param_file(run->dir.filePath(QStringLiteral("read.t12")).toStdString(), got).ok && got == new_blok(1);
        if (good_end && o.op == Op::read && !read_back) o.problem = QStringLiteral("the file read is not the radio's set");
        if (!good_end && o.op == Op::read && QFile::exists(run->dir.filePath(QStringLiteral("read.t12"))))
          o.problem = QStringLiteral("a failed read left a file");
        // Deferred so that finish does not destroy this QProcess while still inside its own
        // finished signal.
        QTimer::singleShot(0, [this, run, o] { finish(run, o); });
      });
      QObject::connect(&run->cli, &QProcess::errorOccurred, &run->cli, [this, run](QProcess::ProcessError e) {
        // Only a failed start is handled here; a crash or a kill still ends in finished, with a
        // crash status.
        if (e != QProcess::FailedToStart) return;
        Outcome o = run->outcome;
        o.problem = QStringLiteral("tirel12-cli did not start");
        QTimer::singleShot(0, [this, run, o] { finish(run, o); });
      });
      // No exchange lasts half a minute; one that does is stuck.
      QTimer::singleShot(30000, &run->cli, [run] {
        if (run->cli.state() != QProcess::NotRunning) run->cli.kill();
      });
      // The clock starts just before the program, so the reported seconds leave out the
      // simulator's start.
      run->clock.start();
      run->cli.setWorkingDirectory(run->dir.path());  // its journal stays with the run
      run->cli.start(cli_program_, cli_args);
    });
  }
}

void CliSoak::finish(Run* run, Outcome o) {
  // The simulator is stopped before the outcome is reported.
  run->sim.reset();
  --running_;
  const auto it = std::find_if(active_.begin(), active_.end(), [run](const auto& r) { return r.get() == run; });
  // Erasing destroys the Run with its folder and process; o was copied before, so it stays valid.
  if (it != active_.end()) active_.erase(it);
  done_(o);
  // The freed slot is filled at once from waiting_.
  start_more();
}

}  // namespace tirel::soak
