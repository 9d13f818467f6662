#pragma once
// The main window's radio commands: read, check, write and the programmer dialog. They hold the
// window still, open the port, run the exchange with the progress window and tell how it ended.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "blok/blok.h"
#include "files/journal.h"
#include "link/exchanges.h"
#include "link/serial_port.h"
#include "ui/com_open.h"
#include "ui/programmers.h"
#include "ui/progress.h"
#include "ui/window_lock.h"

namespace tirel {

class RadioLink {
 public:
  // The fields live in the main window; the dialog and the tick read and set them.
  RadioLink(QWidget* main_window, std::int32_t& programmer_mode, std::int32_t& port_index,
            std::uint8_t& stop_usb_polling);

  // Reads the radio. On success `apply` gets the records (to put them into the window's blok
  // and redraw) before the success message; on any failure nothing is applied.
  bool read(const std::function<void(const ReadBuffer&)>& apply);
  // Reads the radio into a scratch buffer for a check: neither the window's blok nor its read
  // buffer changes. On success `check` gets the records while the window is still locked and
  // says whether the radio holds the set; a failure is told as a read's failure.
  bool read_for_check(const std::function<bool(const ReadBuffer&)>& check);
  // Writes `b` into the radio; `b` is not changed. A failure is always told; the success only
  // when `tell_success` (a write and check tells its verdict instead). A set whose records to be
  // sent lack the layout's headers is refused with a message naming the first such record.
  bool write(const Blok& b, bool tell_success = true);
  // One radio of a series: `b` written without a word of success, then read back and given to
  // `check`, which says whether the radio holds it. Nothing is told in a box but a port that will
  // not open; the journal gets one line for the radio with its label and the series' backup.
  struct SeriesStep {
    bool took = false;
    std::optional<ExchangeResult> write, read;  // none: not begun (no port, or the write failed)
    QString failure;                            // what went wrong, in the window's words
  };
  SeriesStep series_step(const Blok& b, const std::string& label, const std::string& backup,
                         const std::function<bool(const ReadBuffer&)>& check);
  // The programmer selection dialog, modal.
  void choose_programmer();

  TForm2& dialog() { return dialog_; }
  TForm10& progress() { return *progress_; }
  const ReadBuffer& read_buffer() const { return read_buffer_; }

  // Keeps the exchange journal in `file`: each read, write and check adds a line when it ends,
  // and a journal that cannot be written is told once. Without it no journal is kept.
  void keep_journal(const std::filesystem::path& file) { journal_.emplace(file); }
  // What a journal line names besides the exchange, asked for when the exchange has ended (a
  // read's set taken in): the set's file (empty when unsaved), the hash of the window's set, the
  // radio's label and the backup made for the exchange.
  struct JournalNames {
    std::string file, hash, label, backup;
  };
  std::function<JournalNames()> journal_names;
  // The command word the next exchange's journal line gives instead of its own ("series").
  void journal_as(const char* command) { journal_command_ = command; }

  // Where port numbers lead (config.ini of the working folder by default) and where the USB
  // cable is found; tests point these at the simulator.
  PortResolver resolve_port;
  std::function<std::optional<QString>()> find_usb_port;

 private:
  // Opens the port of the programmer in force; false when the exchange cannot even begin
  // (USB cable missing, already told to the user).
  bool open_port();
  // Every exchange's frame: the window locked and the USB look paused while the cable works;
  // the port opened and `exchange` run; on success the progress window hidden and `apply` run,
  // still locked; the message for the operation and its result (a success only when
  // `tell_success`); the port closed and all put back. True when the exchange succeeded.
  // None when the exchange could not begin.
  std::optional<ExchangeResult> framed(Operation op, bool tell_success, const std::function<ExchangeResult()>& exchange,
                                       const std::function<void()>& apply);
  // The exchange's journal line, `with_hash` of the window's set (not for a read that brought
  // nothing); a journal that cannot be written is told the first time.
  void note(const char* command, const std::string& result, const QByteArray& answer, bool with_hash,
            const JournalNames* given = nullptr);
  // The box text for how the exchange ended: the message and why; a band refusal names both bands.
  QString told_text(Operation op, ExchangeResult r) const;

  QWidget* window_;
  std::int32_t& programmer_mode_;
  std::int32_t& port_index_;
  std::uint8_t& stop_usb_polling_;
  SerialPort port_;
  LinkWaits waits_;
  WindowLock lock_;
  TForm2 dialog_;
  std::unique_ptr<TForm10> progress_;
  ReadBuffer read_buffer_;
  WriteReport write_report_;         // of the write in progress or the last one
  const Blok* written_ = nullptr;    // the set a write in progress sends
  std::optional<Journal> journal_;
  bool quiet_ = false;  // a series step: its ends are shown by the series, not in boxes
  const char* journal_command_ = nullptr;
};

}  // namespace tirel
