#pragma once
// Every text of the radio link, for the window and the command-line tool alike: how an exchange
// ends, the progress lines, the port warnings, the radio check, the programmer dialog and status
// panel, and the USB listing's errors.
#include <QString>
#include <cstdint>
#include <string>

#include "link/exchanges.h"

namespace tirel {

struct LinkMessage {
  enum class Icon { information, warning };
  Icon icon;
  const char* caption;  // UTF-8
  const char* text;     // UTF-8; "\r" is a line break
  QString caption_text() const { return QString::fromUtf8(caption); }
  QString body_text() const { return QString::fromUtf8(text); }
  // The text on one line, as the command line and the check's report give it.
  std::string one_line() const;
};

namespace link_text {

// The progress window's caption is the operation's name; its first line says what goes where.
inline constexpr const char* kReadCaption = "Чтение";
inline constexpr const char* kReadLabel = "Чтение данных из радиостанции :";
inline constexpr const char* kWriteCaption = "Запись";
inline constexpr const char* kWriteLabel = "Запись данных в радиостанцию :";
inline const char* progress_caption(Operation op) { return op == Operation::read ? kReadCaption : kWriteCaption; }
inline const char* progress_label(Operation op) { return op == Operation::read ? kReadLabel : kWriteLabel; }

inline constexpr LinkMessage kReadDone{LinkMessage::Icon::information, kReadCaption, "Чтение данных успешно завершено."};
inline constexpr LinkMessage kReadFailed{
    LinkMessage::Icon::warning, "Ошибка чтения данных",
    "Данные не считаны. Проверьте включена ли радиостанция и\rподключение кабеля программатора."};
inline constexpr LinkMessage kWriteDone{LinkMessage::Icon::information, kWriteCaption, "Запись данных успешно завершена."};
inline constexpr LinkMessage kWriteFailed{
    LinkMessage::Icon::warning, "Ошибка записи данных",
    "Данные не записаны. Проверьте включена ли радиостанция и\rподключение кабеля программатора."};
inline constexpr LinkMessage kUnsupportedModel{LinkMessage::Icon::warning, "Ошибка",
                                               "Данная радиостанция не поддерживается\rПО Тирель-12."};
inline constexpr LinkMessage kWrongBand{LinkMessage::Icon::warning, "Ошибка",
                                        "Данная радиостанция не соответствует\rвыбранному диапазону частот"};
// A write that failed after records went out: the radio holds part of the new set.
inline constexpr LinkMessage kWriteIncomplete{
    LinkMessage::Icon::warning, "Ошибка записи данных",
    "Запись прервана: радиостанция приняла только часть записей и теперь хранит\r"
    "неполный набор параметров. Запишите набор в радиостанцию ещё раз.\r"
    "Проверьте включена ли радиостанция и подключение кабеля программатора."};
// The set's records to be sent do not carry the layout's headers (the window and the command line
// name the record themselves, from the set).
inline constexpr LinkMessage kDamagedSet{LinkMessage::Icon::warning, "Ошибка записи данных",
                                         "Набор параметров повреждён. В радиостанцию ничего не передано."};
// The USB programmer is in force but its cable is nowhere on the USB bus.
inline constexpr LinkMessage kUsbCableMissing{
    LinkMessage::Icon::warning, "Предупреждение",
    "USB-Программатор не подключен.\rПодключите кабель программатора или выберите COM-программатор\r"
    "в меню \"Программатор\"."};

// The message an exchange ends with, by operation and result; a write that failed after
// `records_sent` records went out tells of the incomplete set the radio now holds.
const LinkMessage& end_message(Operation op, ExchangeResult r, int records_sent = 0);
// Why a failed exchange failed, as a sentence the command line adds; empty where the message
// itself says it (ok, a refused model or band).
const char* failure_reason(ExchangeResult r);
// The window's box text for how an exchange ended: the message and, on a line of its own, why.
QString end_text(Operation op, ExchangeResult r, int records_sent = 0);
// The window's band refusal with both bands named:
// "…диапазону частот\rДиапазон радиостанции: 146МГц - 174МГц (Р17).\rДиапазон набора: …".
QString wrong_band_text(int radio_band, int set_band);

// Why a port would not open: held by another program (or refused by the system in another
// way), no access for this user, or no such device at all.
enum class PortTrouble { busy, refused, missing };
// The window's warning of a port that will not open, for port number n and the device it
// stands for, with its Yes/No question.
inline constexpr const char* kPortWarningCaption = "Предупреждение";
QString port_warning_text(int port_number, const QString& device, PortTrouble why);
// "Нет доступа к /dev/ttyUSB0: добавьте пользователя в группу dialout и войдите в систему заново."
QString access_refused_text(const QString& device);
// The command line's warning of a port that will not open; it asks nothing, and is written with
// «» and ё like every message of the command line, where the window keeps its own wording above.
std::string port_busy_text(const std::string& device);
std::string port_missing_text(const std::string& device);

// The radio check.
inline constexpr const char* kVerifyCaption = "Сверка с радиостанцией";
inline constexpr const char* kVerifyMatches = "Радиостанция соответствует набору параметров.";
inline constexpr const char* kVerifyDiffers = "Радиостанция не соответствует набору параметров (в наборе → в радиостанции):";
inline constexpr const char* kFixedTableAdvice =
    "Записи 69–88 — постоянная таблица радиостанции: окно её не показывает, а запись передаёт её из набора "
    "без изменений. Запишите набор в радиостанцию ещё раз и повторите сверку; если различие останется, "
    "радиостанцию нужно проверить.";
inline constexpr const char* kVerifyModelCode = " Код модели: ";
inline constexpr const char* kVerifyMore = "… и ещё различий: ";
// One byte of the fixed table: "Запись 70 (адрес 0450), байт данных 3: 0x12 → 0x13".
std::string fixed_table_byte_line(int record, int address, int byte_index, std::uint8_t in_set, std::uint8_t in_radio);

// The exchange journal's words for how an exchange ended; they stay the same in every language,
// so that a spreadsheet can filter on them.
inline constexpr const char* kJournalDone = "done";
inline constexpr const char* kJournalDiffers = "differs";   // a check found the radio unlike the set
inline constexpr const char* kJournalNoPort = "no port";    // the port would not open: nothing was sent
const char* journal_result(ExchangeResult r);
// The journal's commands.
inline constexpr const char* kJournalRead = "read";
inline constexpr const char* kJournalWrite = "write";
inline constexpr const char* kJournalVerify = "verify";
inline constexpr const char* kJournalSeries = "series";

// The programmer selection dialog.
inline constexpr const char* kProgrammerCaption = "Выбор программатора";
inline constexpr const char* kProgrammerTypeFrame = " Выбор типа программатора ";
inline constexpr const char* kUsbProgrammerItem = "USB-программатор";
inline constexpr const char* kComProgrammerItem = "СОМ- программатор";
inline constexpr const char* kComPortFrame = " Выбор СОМ-порта ";
inline constexpr const char* kComPortItems[] = {"COM 1", "COM 2", "COM 3", "COM 4"};
inline constexpr const char* kProgrammerYes = "Да";
inline constexpr const char* kProgrammerNo = "Нет";
// Beside a port number whose device does not exist.
inline constexpr const char* kNoDeviceMark = " (нет устройства)";

// The programmer status panel.
inline constexpr const char* kComProgrammerText = "Программатор COM";
inline constexpr const char* kUsbConnectedText = "USB-Программатор подключен";
inline constexpr const char* kUsbMissingText = "USB-Программатор не подключен";

// The USB listing's error box: caption, and the text for a status of an operation.
inline constexpr const char* kUsbErrorCaption = "Error";
std::string usb_error_text(const char* operation, std::uint32_t status);

}  // namespace link_text
}  // namespace tirel
