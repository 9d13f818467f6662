/*
 * Runs every radio exchange through `framed`. It locks the window, pauses the USB status scan,
 * opens the COM port or the USB cable, runs the exchange, and applies and tells the result before
 * releasing all of it. The read, check, write and series calls each wrap one or two such exchanges
 * and then write one journal line through `note`. `written_` and `write_report_` carry the set
 * being written and the radio's answer into the texts, and `quiet_` silences messages during a
 * series step.
 */
#include "ui/radio_link.h"

#include <QDir>

#include "blok/layout.h"
#include "blok/record_check.h"
#include "link/port_names.h"
#include "link/usb_devices.h"
#include "link/texts.h"
#include "prompt/prompter.h"
#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {
namespace {

void show_message(const LinkMessage& m, const QString& body) {
  const auto icon = m.icon == LinkMessage::Icon::information ? QMessageBox::Information : QMessageBox::Warning;
  prompter().message(nullptr, icon, m.caption_text(), body, QMessageBox::Ok);
}

void show_message(const LinkMessage& m) { show_message(m, m.body_text()); }

}  // namespace

// The dialog is bound to the main window's own fields, since the members are references. Its port
// texts go through `resolve_port` each time it is shown.
RadioLink::RadioLink(QWidget* main_window, std::int32_t& programmer_mode, std::int32_t& port_index,
                     std::uint8_t& stop_usb_polling)
    : resolve_port([](int n) { return port_device_from_config(n, QDir::currentPath()); }),
      find_usb_port([] { return find_usb_programmer_port(); }),
      window_(main_window),
      programmer_mode_(programmer_mode),
      port_index_(port_index),
      stop_usb_polling_(stop_usb_polling),
      dialog_(main_window),
      progress_(std::make_unique<TForm10>(main_window)) {
  dialog_.bind(&programmer_mode_, &port_index_);
  dialog_.describe_port = [this](int n) { return port_description(resolve_port(n), sysfs_root()); };
}

bool RadioLink::open_port() {
  if (programmer_mode_ != 0) {
    // The port's warning already told the user; a read or write that cannot begin says no more.
    return com_open(port_, port_index_, resolve_port, [this] { choose_programmer(); });
  }
  // The USB cable is a serial port of its own; it is found by its description, not by number.
  const auto device = find_usb_port ? find_usb_port() : std::nullopt;
  if (!device) {
    show_message(link_text::kUsbCableMissing);
    return false;
  }
  // The port is closed before its device is switched to the cable's.
  port_.close();
  port_.set_device(*device);
  (void)port_.open();
  return true;
}

std::optional<ExchangeResult> RadioLink::framed(Operation op, bool tell_success,
                                                const std::function<ExchangeResult()>& exchange,
                                                const std::function<void()>& apply) {
  lock_.blok_btn(window_);
  // Saved and put back at the end, so a stop set by the caller outlasts the exchange.
  const std::uint8_t polling = stop_usb_polling_;
  if (programmer_mode_ == 0) stop_usb_polling_ = 1;  // no look at the USB bus while the cable works
  std::optional<ExchangeResult> r;                  // none when the exchange could not begin
  // Cleared so this exchange's text and journal line never use an earlier write's answer or record
  // count.
  write_report_ = {};
  if (open_port()) r = exchange();
  const bool ok = r == ExchangeResult::ok;
  // A message comes only when the exchange began and no series step runs: always for a failure,
  // and for a success only with `tell_success`.
  const LinkMessage* told = r && !quiet_ && (!ok || tell_success)
                               ? &link_text::end_message(op, *r, write_report_.records_sent)
                               : nullptr;
  const QString body = told ? told_text(op, *r) : QString();
  // A read tells its success as its last step before the window is free again; a write after.
  const bool told_when_free = ok && op == Operation::write;
  if (ok) {
    progress_->hide();
    if (apply) apply();
  }
  // A failure is told with the progress window, if it came up, still behind the message.
  if (told && !told_when_free) show_message(*told, body);
  progress_->hide();
  port_.close();
  stop_usb_polling_ = polling;
  lock_.razblok_btn();
  if (told && told_when_free) show_message(*told, body);
  return r;
}

void RadioLink::note(const char* command, const std::string& result, const QByteArray& answer, bool with_hash,
                     const JournalNames* given) {
  // A word set in `journal_command_` replaces `command` for one line only and is used up even when
  // there is no journal.
  const char* word = journal_command_ ? journal_command_ : command;
  journal_command_ = nullptr;
  if (!journal_) return;
  JournalNames names = journal_names ? journal_names() : JournalNames{};
  // Only the label and the backup are replaced; the file and hash still come from `journal_names`.
  if (given) {
    names.label = given->label;
    names.backup = given->backup;
  }
  JournalEntry e;
  e.time = journal_time();
  e.command = word;
  e.result = result;
  // Answer bytes 0 and 1 are written as band and model numbers; a shorter answer leaves both
  // empty.
  if (answer.size() >= 2) {
    e.band = std::to_string(static_cast<std::uint8_t>(answer.at(0)));
    e.model = std::to_string(static_cast<std::uint8_t>(answer.at(1)));
  }
  e.file = names.file.empty() ? kUnsavedSet : names.file;
  if (with_hash) e.hash = names.hash;
  e.label = names.label;
  e.backup = names.backup;
  if (const FileResult r = journal_->append(e); !r.ok && journal_->failure_to_tell())
    prompter().message(nullptr, QMessageBox::Warning, qs(text::kJournalCaption),
                       qs(text::kJournalNotWritten).arg(QString::fromStdString(r.error)), QMessageBox::Ok);
}

QString RadioLink::told_text(Operation op, ExchangeResult r) const {
  // Needs the radio's two-byte answer and the set being written, and names the radio's band from
  // byte 0 beside the set's band code.
  if (r == ExchangeResult::wrong_band && write_report_.answer.size() == 2 && written_)
    return link_text::wrong_band_text(static_cast<std::uint8_t>(write_report_.answer.at(0)), band_code(*written_));
  return link_text::end_text(op, r, write_report_.records_sent);
}

bool RadioLink::read(const std::function<void(const ReadBuffer&)>& apply) {
  // Cleared so a read that never began journals no band or model from an earlier read; the hash
  // goes in only after a read that worked.
  read_buffer_.answer.clear();
  const auto r = framed(
      Operation::read, true, [this] { return read_radio(port_, waits_, *progress_, read_buffer_); },
      [&] {
        if (apply) apply(read_buffer_);
      });
  note(link_text::kJournalRead, r ? link_text::journal_result(*r) : link_text::kJournalNoPort, read_buffer_.answer,
       r == ExchangeResult::ok);
  return r == ExchangeResult::ok;
}

bool RadioLink::read_for_check(const std::function<bool(const ReadBuffer&)>& check) {
  ReadBuffer scratch;
  bool holds = false;
  // Without a check function, the radio counts as not holding the set.
  const auto r = framed(
      Operation::read, false, [&] { return read_radio(port_, waits_, *progress_, scratch); },
      [&] { holds = check && check(scratch); });
  const std::string result = !r                       ? link_text::kJournalNoPort
                             : r != ExchangeResult::ok ? link_text::journal_result(*r)
                             : holds                   ? link_text::kJournalDone
                                                       : link_text::kJournalDiffers;
  // The line names the set the radio was checked against.
  note(link_text::kJournalVerify, result, scratch.answer, true);
  return r == ExchangeResult::ok;
}

bool RadioLink::write(const Blok& b, bool tell_success) {
  // A damaged set is told by its first bad record, before the window is locked or the port opened.
  if (const Result whole = check_set_for_radio(b); !whole.ok) {
    prompter().message(nullptr, QMessageBox::Warning, link_text::kDamagedSet.caption_text(),
                       QString::fromStdString(whole.error), QMessageBox::Ok);
    return false;
  }
  // Points at the caller's set only during the exchange, so `told_text` can name its band.
  written_ = &b;
  const auto r = framed(
      Operation::write, tell_success, [&] { return write_radio(port_, waits_, *progress_, b, &write_report_); }, {});
  written_ = nullptr;
  note(link_text::kJournalWrite, r ? link_text::journal_result(*r) : link_text::kJournalNoPort, write_report_.answer,
       true);
  return r == ExchangeResult::ok;
}

RadioLink::SeriesStep RadioLink::series_step(const Blok& b, const std::string& label, const std::string& backup,
                                             const std::function<bool(const ReadBuffer&)>& check) {
  SeriesStep step;
  const JournalNames given{{}, {}, label, backup};
  if (const Result whole = check_set_for_radio(b); !whole.ok) {
    step.failure = QString::fromStdString(whole.error);
    return step;
  }
  quiet_ = true;
  written_ = &b;
  step.write = framed(
      Operation::write, false, [&] { return write_radio(port_, waits_, *progress_, b, &write_report_); }, {});
  // Copied now because the read's `framed` call clears `write_report_`, and the journal line names
  // the write's answer.
  const QByteArray answer = write_report_.answer;
  bool holds = false;
  ReadBuffer scratch;
  // The read-back runs only after a successful write; otherwise `step.read` stays empty.
  if (step.write == ExchangeResult::ok)
    step.read = framed(
        Operation::read, false, [&] { return read_radio(port_, waits_, *progress_, scratch); },
        [&] { holds = check && check(scratch); });
  quiet_ = false;

  // The first stage that did not finish decides the journal result and the failure text. Only a
  // finished read sets `took`, which is true when the check found the set.
  std::string result;
  if (!step.write) {
    result = link_text::kJournalNoPort;
  } else if (*step.write != ExchangeResult::ok) {
    result = link_text::journal_result(*step.write);
    // Has to come before `written_` is cleared below.
    step.failure = told_text(Operation::write, *step.write);  // names both bands when they differ
  } else if (!step.read) {
    result = link_text::kJournalNoPort;
  } else if (*step.read != ExchangeResult::ok) {
    result = link_text::journal_result(*step.read);
    step.failure = link_text::end_text(Operation::read, *step.read);
  } else {
    result = holds ? link_text::kJournalDone : link_text::kJournalDiffers;
    step.took = holds;
  }
  written_ = nullptr;
  note(link_text::kJournalSeries, result, answer, true, &given);
  return step;
}

// Modal: returns once the dialog closes, by which time it may have written the bound fields.
void RadioLink::choose_programmer() { dialog_.exec(); }

}  // namespace tirel
