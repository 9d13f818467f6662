/*
 * Turns command options into an open serial port and a running exchange. port_device_argument
 * resolves --port, mapping COMn names through config.ini. set_for_radio gathers file, separator,
 * device and set in that order. run_exchange opens the port and passes it, with link waits and a
 * progress bar on standard error, to the exchange callback. The commands call ensure_event_loop
 * before any exchange and hold the returned application while it runs.
 */
#include "cli/radio_port.h"
#include "cli/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <filesystem>
#include <ostream>

#include <unistd.h>

#include "files/config_ini.h"
#include "link/port_names.h"
#include "link/texts.h"
#include "link/waits.h"

namespace tirel::cli {

// Whether standard error is a terminal is decided once, and it picks between a redrawn bar and a
// single final line.
StderrProgress::StderrProgress(std::ostream& err) : err_(err), terminal_(::isatty(STDERR_FILENO) == 1) {}

StderrProgress::~StderrProgress() {
  // Nothing is written if begin or advance never ran.
  if (!drawn_) return;
  // On a terminal the bar has already been redrawn in place, so only the line end is missing;
  // otherwise the label and the last percent go out once here.
  if (terminal_)
    err_ << '\n' << std::flush;
  else
    err_ << label_ << ' ' << last_percent_ << '\n' << std::flush;
}

void StderrProgress::begin(Operation op, int total) {
  label_ = link_text::progress_label(op);
  // A total of zero or less becomes 1, so advance never divides by zero.
  maximum_ = total > 0 ? total : 1;
  advance(0, QStringLiteral("0%"));
}

void StderrProgress::advance(int position, const QString& percent) {
  drawn_ = true;
  last_percent_ = percent.toStdString();
  if (!terminal_) return;
  constexpr int kWidth = 30;
  // Position 50 of 200 gives 50*30/200 = 7 '#' and 23 spaces; '\r' redraws the same line each
  // time.
  const int filled = position * kWidth / maximum_;
  err_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << last_percent_ << std::flush;
}

std::unique_ptr<QCoreApplication> ensure_event_loop() {
  // When an application already exists the result is null and the existing one is used. argc and
  // argv are static because Qt keeps using them for the application's lifetime.
  if (QCoreApplication::instance()) return nullptr;
  static int argc = 1;
  static char name[] = "tirel12-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QCoreApplication>(argc, argv);
}

std::optional<QString> port_device_argument(Invocation& inv, const ParsedArgs& p) {
  if (!p.has("--port") || p.options.at("--port").empty()) {
    fail(inv, text::kNoPort, kExitUsage);
    return std::nullopt;
  }
  const QString port = QString::fromStdString(p.options.at("--port"));
  // COM1 to COM999 in any letter case; "com3" gives n = 3. Any other text is used as the device
  // path unchanged.
  static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,3})$"), QRegularExpression::CaseInsensitiveOption);
  if (const auto m = com.match(port); m.hasMatch()) {
    const int n = m.captured(1).toInt();
    const std::filesystem::path config = std::filesystem::current_path() / "config.ini";
    std::error_code ec;
    std::string bytes;
    // config.ini is read only when something exists at that path (a dangling link counts, since
    // symlink_status is used). A read failure is a warning, and the lookup goes on.
    if (std::filesystem::symlink_status(config, ec).type() != std::filesystem::file_type::not_found)
      if (const FileResult r = read_config_bytes(config, bytes); !r.ok)
        inv.err << text::kToolPrefix << text::fill(text::kConfigIgnored, {r.error}) << '\n';
    const QString device = port_device_from_config(n, QDir::currentPath());
    // An unknown number is a usage error that names the text the user typed.
    if (device.isEmpty()) {
      fail(inv, text::fill(text::kNoSuchPort, {port.toStdString()}), kExitUsage);
      return std::nullopt;
    }
    return device;
  }
  return port;
}

std::optional<SetForRadio> set_for_radio(Invocation& inv, const ParsedArgs& p, int& exit_code) {
  // The code stays usage for every early stop; only a file that fails to load turns it into the
  // failure code. The cheap checks come before the file is loaded.
  exit_code = kExitUsage;
  if (!p.error.empty()) {
    fail(inv, p.error, kExitUsage);
    return std::nullopt;
  }
  const auto file = one_file_argument(inv, p);
  if (!file) return std::nullopt;
  auto sep = decimal_separator(inv, p);
  if (!sep) return std::nullopt;
  auto device = port_device_argument(inv, p);
  if (!device) return std::nullopt;
  auto set = open_param_file(inv, *file);
  if (!set) {
    exit_code = kExitFailed;
    return std::nullopt;
  }
  return SetForRadio{*set, std::move(*sep), std::move(*device)};
}

std::optional<ExchangeResult> run_exchange(Invocation& inv, const QString& device, const Exchange& exchange) {
  SerialPort port;
  port.set_device(device);
  if (!port.open()) {
    const std::string name = device.toStdString();
    fail(inv,
         port.refused()   ? link_text::access_refused_text(device).toStdString()
         : port.missing() ? link_text::port_missing_text(name)
                          : link_text::port_busy_text(name),
         kExitFailed);
    return std::nullopt;
  }
  LinkWaits waits;
  // The bar lives only for the exchange, and its destructor finishes the line when the exchange
  // returns.
  StderrProgress bar(inv.err);
  return exchange(port, waits, bar);
}

std::string exchange_failure_text(Operation op, ExchangeResult r, const QString& device, const std::string& detail,
                                  int records_sent) {
  // The line is built as the end message, then the detail, then the reason when there is one, then
  // the port.
  std::string line = link_text::end_message(op, r, records_sent).one_line() + detail;
  if (const std::string reason = link_text::failure_reason(r); !reason.empty()) line += ' ' + reason;
  return line + text::fill(text::kOnPort, {device.toStdString()});
}

int exchange_failed(Invocation& inv, Operation op, ExchangeResult r, const QString& device, const std::string& detail,
                    int records_sent) {
  return fail(inv, exchange_failure_text(op, r, device, detail, records_sent), kExitFailed);
}

}  // namespace tirel::cli
