/*
 * Turns exchange results and port troubles into the user's Russian messages and the journal's
 * English words. Multi-line texts separate their lines with '\r'. end_text builds on end_message
 * and failure_reason. port_warning_text builds on access_refused_text.
 */
#include "link/texts.h"

#include <cstdio>

#include "blok/bands.h"

namespace tirel {

// Each '\r' line break becomes a space, so a multi-line message can be written as a single line.
std::string LinkMessage::one_line() const {
  return body_text().replace(QLatin1Char('\r'), QLatin1Char(' ')).toStdString();
}

namespace link_text {

// A read has only two endings. A write with its own message for model, band or damaged set gets
// that message. Any other failed write is judged by records_sent: timed_out after 0 records gives
// kWriteFailed, and after 3 records gives kWriteIncomplete, since the radio then holds part of the
// new set.
const LinkMessage& end_message(Operation op, ExchangeResult r, int records_sent) {
  if (op == Operation::read) return r == ExchangeResult::ok ? kReadDone : kReadFailed;
  switch (r) {
    case ExchangeResult::ok: return kWriteDone;
    case ExchangeResult::unsupported_model: return kUnsupportedModel;
    case ExchangeResult::wrong_band: return kWrongBand;
    case ExchangeResult::damaged_set: return kDamagedSet;
    case ExchangeResult::no_answer:
    case ExchangeResult::timed_out:
    case ExchangeResult::cable_lost:
    case ExchangeResult::not_confirmed: break;
  }
  return records_sent > 0 ? kWriteIncomplete : kWriteFailed;
}

// A second line is added only for no_answer, timed_out, cable_lost and not_confirmed, the results
// for which failure_reason has text.
QString end_text(Operation op, ExchangeResult r, int records_sent) {
  QString text = end_message(op, r, records_sent).body_text();
  if (const QString reason = QString::fromUtf8(failure_reason(r)); !reason.isEmpty()) text += QLatin1Char('\r') + reason;
  return text;
}

QString wrong_band_text(int radio_band, int set_band) {
  return kWrongBand.body_text() + QStringLiteral("\rДиапазон радиостанции: ") + QString::fromStdString(band_name(radio_band)) +
         QStringLiteral(".\rДиапазон набора: ") + QString::fromStdString(band_name(set_band)) + QLatin1Char('.');
}

// Returns empty for ok, unsupported_model, wrong_band and damaged_set, so end_text adds no reason
// line for them.
const char* failure_reason(ExchangeResult r) {
  switch (r) {
    case ExchangeResult::no_answer: return "Радиостанция не ответила.";
    case ExchangeResult::timed_out: return "Радиостанция не ответила вовремя.";
    case ExchangeResult::cable_lost: return "Кабель программатора отключился во время обмена.";
    case ExchangeResult::not_confirmed: return "Радиостанция не подтвердила запись.";
    case ExchangeResult::damaged_set:
    case ExchangeResult::ok:
    case ExchangeResult::unsupported_model:
    case ExchangeResult::wrong_band: break;
  }
  return "";
}

// The closing return is reached only by a value outside the enum's eight.
const char* journal_result(ExchangeResult r) {
  switch (r) {
    case ExchangeResult::ok: return kJournalDone;
    case ExchangeResult::no_answer: return "no answer";
    case ExchangeResult::timed_out: return "time-out";
    case ExchangeResult::cable_lost: return "cable lost";
    case ExchangeResult::not_confirmed: return "not confirmed";
    case ExchangeResult::unsupported_model: return "wrong model";
    case ExchangeResult::wrong_band: return "wrong band";
    case ExchangeResult::damaged_set: return "damaged set";
  }
  return "";
}

// A missing device gets the plug-in advice alone. A refused one gets the access line and then the
// busy line. Any other trouble gets only the busy line. The device appears in parentheses only
// when it is not empty.
QString port_warning_text(int port_number, const QString& device, PortTrouble why) {
  QString text = QStringLiteral("Не удается открыть порт COM") + QString::number(port_number);
  if (!device.isEmpty()) text += QStringLiteral(" (") + device + QLatin1Char(')');
  text += QLatin1Char('.');
  if (why == PortTrouble::missing) {
    text += QStringLiteral("\rУстройство ") + device +
            QStringLiteral(" не найдено: подключите кабель программатора или выберите другой порт.");
  } else {
    if (why == PortTrouble::refused) text += QLatin1Char('\r') + access_refused_text(device);
    text += QStringLiteral("\rВозможно, порт занят другим приложением или отключен аппаратно.");
  }
  return text + QStringLiteral("\rВыбрать другой COM-порт?");
}

QString access_refused_text(const QString& device) {
  return QStringLiteral("Нет доступа к ") + device +
         QStringLiteral(": добавьте пользователя в группу dialout и войдите в систему заново.");
}

std::string port_busy_text(const std::string& device) {
  return "Не удаётся открыть порт «" + device + "». Возможно, порт занят другим приложением или отключён аппаратно.";
}

std::string port_missing_text(const std::string& device) {
  return "Порт «" + device + "» не найден: такого устройства нет. Подключите кабель программатора или укажите другой порт.";
}

// Indices 0 to 3 count as header bytes, and later ones as data bytes counted from 0. For example,
// byte_index 6 is shown as data byte 2. The address is printed as four hex digits.
std::string fixed_table_byte_line(int record, int address, int byte_index, std::uint8_t in_set, std::uint8_t in_radio) {
  char where[64];
  if (byte_index >= 4)
    std::snprintf(where, sizeof where, "байт данных %d", byte_index - 4);
  else
    std::snprintf(where, sizeof where, "байт заголовка %d", byte_index);
  char line[160];
  std::snprintf(line, sizeof line, "Запись %d (адрес %04X), %s: 0x%02X → 0x%02X", record, address, where, in_set,
                in_radio);
  return line;
}

std::string usb_error_text(const char* operation, std::uint32_t status) {
  static const char* const suffixes[] = {
      "",
      " - Не правильный дескриптор...",
      " - Устройство не найдено....",
      " - Устройство не открыто...",
      " - Ошибка основного IO...",
      " - Недостаточно ресурсов...",
      " - Не правильный параметр ...",
  };
  // Suffixes 1 to 6 follow FT_INVALID_HANDLE to FT_INVALID_PARAMETER in order. Any other status, 0
  // included, gets the generic text with its number, for example code 7.
  if (status >= 1 && status <= 6) return std::string(operation) + suffixes[status];
  return std::string(operation) + " - Ошибка USB, код " + std::to_string(status) + "...";
}

}  // namespace link_text
}  // namespace tirel
