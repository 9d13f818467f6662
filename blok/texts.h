#pragma once
// Every text the parameter block's code gives the user: the program's name and version, the
// channel table's cells and headings, the tone and band texts, and the sentences that tell two
// sets apart. The settings' captions and list entries stay with their settings in settings.cpp,
// the band names with their band codes in bands.cpp.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "blok/blok.h"
#include "blok/version.h"

namespace tirel::blok_text {

// The program's name and version: the window's caption, the about box and the sheet.
inline constexpr const char* kModelName = "Тирель-12";
inline constexpr const char* kProgramLine = "ПО Тирель-12";
inline constexpr const char* kVersionLine = "Версия " TIREL12_VERSION;
inline constexpr const char* kWindowCaption = "ПО Тирель-12   Версия " TIREL12_VERSION;
inline constexpr const char* kSheetProgramLine = "ПО Тирель-12  Версия " TIREL12_VERSION;

// The channel table's cells; the leading blanks place them in their columns.
inline constexpr const char* kOnText = "   Включен";
inline constexpr const char* kOffText = "  Выключен";
inline constexpr const char* kNarrowText = "  12,5 кГц";
inline constexpr const char* kWideText = "   25 кГц";
inline constexpr const char* kToneOffText = " Выключен";
inline constexpr const char* kToneCtcssPrefix = "  CTC ";
inline constexpr const char* kToneDcsPrefix = "   DCS ";
inline constexpr const char* kToneDcsInvertedPrefix = "  -DCS ";
// A tone type the program never writes: "  Тип 2 ?".
std::string unknown_tone_type_text(int type);
// The parameter sheet's tick for a ticked box.
inline constexpr const char* kSheetTick = "V";

// The channel table's column headings, as the window and the CSV file head them.
inline constexpr const char* kHeadNumber = "№";
inline constexpr const char* kHeadChannelOff = "Канал выключен";
inline constexpr const char* kHeadTxInhibit = "Запрет передачи";
inline constexpr const char* kHeadRxFrq = "Частота ПРМ (МГц)";
inline constexpr const char* kHeadRxTone = "Субтон ПРМ";
inline constexpr const char* kHeadTxFrq = "Частота ПРД (МГц)";
inline constexpr const char* kHeadTxTone = "Субтон ПРД";
inline constexpr const char* kHeadShift = "Сдвиг частоты";
inline constexpr const char* kHeadWidth = "Ширина канала";
inline constexpr const char* kHeadScan = "Сканирование";
inline constexpr const char* kHeadBusyLock = "Запрет передачи на занятом канале";

// A band code outside the band list: "неизвестный (код 7)".
std::string unknown_band_text(int code);

// A set that is not whole. What is wrong: "запись 1 начинается с 7F 45 4C 46, а не с 57 00 00 08",
// "неизвестный код диапазона 33"; then the file's or the write's sentence around it.
std::string bad_header_text(int record, const unsigned char* got, const unsigned char* want, std::size_t n);
std::string unknown_band_code_text(int code);
std::string damaged_file_text(const std::string& what);  // "Файл повреждён (...)"
std::string damaged_set_text(const std::string& what);   // "Набор параметров повреждён (...). В радиостанцию ..."

// A tone entry the radio cannot take.
std::string tone_not_valid_text(std::string_view entered);
inline constexpr const char* kUnknownToneKind = "Неизвестный вид субтона";

// The differences between two sets, one line each: "Канал 3: частота ПРМ 150,000000 → 151,000000".
inline constexpr const char* kDiffArrow = " → ";
inline constexpr const char* kDiffBand = "Диапазон:";
inline constexpr const char* kDiffYes = "да";
inline constexpr const char* kDiffNo = "нет";
inline constexpr const char* kDiffRx = "ПРМ";
inline constexpr const char* kDiffTx = "ПРД";
inline constexpr const char* kDiffFrequency = "частота ";
inline constexpr const char* kDiffTone = "субтон ";
inline constexpr const char* kDiffChannelOff = "канал выключен:";
inline constexpr const char* kDiffTxInhibit = "запрет передачи:";
inline constexpr const char* kDiffShift = "сдвиг частоты:";
inline constexpr const char* kDiffWidth = "ширина канала:";
inline constexpr const char* kDiffScan = "сканирование:";
inline constexpr const char* kDiffBusyLock = "запрет передачи на занятом канале:";
std::string diff_channel_text(int n);                  // "Канал 3: "
std::string diff_empty_setting_text(unsigned byte);    // "(пусто, байт 0xFF)"
// "Различаются байты, которых окно не показывает: смещение 19 (запись 2, байт 7), ... и ещё 3".
inline constexpr const char* kDiffHiddenHead = "Различаются байты, которых окно не показывает:";
std::string diff_hidden_offset_text(int offset, int record, int byte);  // "смещение 19 (запись 2, байт 7)"
std::string diff_hidden_more_text(std::size_t count);                   // " и ещё 3"

// A frequency of a channel that does not fit, in the words our CSV import refuses one with;
// the channel goes before it: "Канал 9: частота ПРМ 470,006250 вне диапазона 438,000000 – 470,000000 МГц".
std::string frequency_out_of_band_text(Dir d, const std::string& frq, const std::string& lower,
                                       const std::string& upper);
// "частота ПРД 150,001000 МГц не кратна ни 2,5 кГц, ни 6,25 кГц (радиостанция не настроится на неё точно)"
std::string frequency_off_raster_text(Dir d, const std::string& frq);
// A raster fill told neither where the receive nor where the transmit column starts.
inline constexpr const char* kFillNoStart = "не задана начальная частота ни ПРМ, ни ПРД";
// A transmit offset needs the receive raster it is added to, and only one transmit raster.
inline constexpr const char* kFillOffsetWithoutRx = "сдвиг ПРД задаётся только вместе с частотой ПРМ и без частоты ПРД";

// The checks of a set before it goes into a radio; a heading is the window's column heading.
// "Канал 5: приоритетный канал выключен («Канал выключен»; Приоритетный канал: 5 канал)"
std::string lint_priority_off_text(int n, const std::string& heading, const std::string& setting);
// "Канал 5: приоритетный канал не сканируется («Сканирование»: Выключен; Приоритетный канал: 5 канал)"
std::string lint_priority_not_scanned_text(int n, const std::string& heading, const std::string& setting);
// "Режим сканирования: По несущей, но ни один включённый канал не сканируется («Сканирование»)"
std::string lint_nothing_to_scan_text(const std::string& setting, const std::string& heading);
// "Все каналы выключены («Канал выключен»)"
std::string lint_all_off_text(const std::string& heading);
// "Канал 3: «Частота ПРМ (МГц)» 440,000000 вне диапазона набора 146МГц - 174МГц (Р17)"
std::string lint_out_of_band_text(int n, const std::string& heading, const std::string& mhz, const std::string& band);
// "Каналы 2, 7 и 9 совпадают во всех полях"
std::string lint_same_channels_text(const std::vector<int>& channels);

}  // namespace tirel::blok_text
