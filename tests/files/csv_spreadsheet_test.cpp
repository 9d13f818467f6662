// CSV as spreadsheets save it on a Russian system, and the messages a user reads about a file
// that is not quite right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/subtone.h"
#include "files/csv.h"
#include "files/path_text.h"
#include "temp_dir.h"

namespace tirel {
namespace {

using layout::ChannelFlag;

// The header row in Windows-1251, separated by semicolons, as a spreadsheet saves it.
const std::string kHeader1251 =
    "\xB9" ";"
    "\xCA\xE0\xED\xE0\xEB \xE2\xFB\xEA\xEB\xFE\xF7\xE5\xED" ";"
    "\xC7\xE0\xEF\xF0\xE5\xF2 \xEF\xE5\xF0\xE5\xE4\xE0\xF7\xE8" ";"
    "\xD7\xE0\xF1\xF2\xEE\xF2\xE0 \xCF\xD0\xCC (\xCC\xC3\xF6)" ";"
    "\xD1\xF3\xE1\xF2\xEE\xED \xCF\xD0\xCC" ";"
    "\xD7\xE0\xF1\xF2\xEE\xF2\xE0 \xCF\xD0\xC4 (\xCC\xC3\xF6)" ";"
    "\xD1\xF3\xE1\xF2\xEE\xED \xCF\xD0\xC4" ";"
    "\xD1\xE4\xE2\xE8\xE3 \xF7\xE0\xF1\xF2\xEE\xF2\xFB" ";"
    "\xD8\xE8\xF0\xE8\xED\xE0 \xEA\xE0\xED\xE0\xEB\xE0" ";"
    "\xD1\xEA\xE0\xED\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5" ";"
    "\xC7\xE0\xEF\xF0\xE5\xF2 \xEF\xE5\xF0\xE5\xE4\xE0\xF7\xE8 \xED\xE0 \xE7\xE0\xED\xFF\xF2\xEE\xEC \xEA\xE0\xED\xE0\xEB\xE5\r\n";

// The same header in UTF-8 with commas, byte for byte what export_csv writes.
const std::string kHeader =
    "№,Канал выключен,Запрет передачи,Частота ПРМ (МГц),Субтон ПРМ,Частота ПРД (МГц),Субтон ПРД,"
    "Сдвиг частоты,Ширина канала,Сканирование,Запрет передачи на занятом канале\r\n";

// Turns each problem into the sentence the user reads, so the tests compare whole messages.
std::vector<std::string> messages(const ListImport& r) {
  std::vector<std::string> m;
  for (const ListProblem& e : r.errors) m.push_back(problem_text(e));
  return m;
}

TEST(CsvSpreadsheet, AWindows1251FileWithSemicolonsAndDecimalCommasIsRead) {
  // Decimal commas stay inside one cell because semicolons separate the columns; row 2 uses the
  // 1/0 spellings of the flags.
  const std::string csv = kHeader1251 +
                          "1;no;yes;150,012500;67,0;151,025000;D023N;on;12,5;off;on\r\n"
                          "2;1;0;160,000000;off;160,000000;off;0;25;1;0\r\n";
  // new_blok(1) sets the band limits of 136 to 175 MHz, so both frequencies of row 1 are accepted.
  const ListImport r = import_csv(csv, new_blok(1));
  ASSERT_TRUE(r.ok) << problem_text(r.errors.at(0));
  EXPECT_EQ(r.encoding, csv::Encoding::windows1251);
  EXPECT_EQ(csv_encoding_text(r), "Файл CSV прочитан в кодировке Windows-1251.");
  EXPECT_EQ(r.channels, 2);
  EXPECT_EQ(frequency_hz(r.blok, 1, Dir::rx), 150012500);
  EXPECT_EQ(frequency_hz(r.blok, 1, Dir::tx), 151025000);
  EXPECT_EQ(tone_type(r.blok, 1, Dir::rx), kToneCtcss);
  EXPECT_EQ(tone_type(r.blok, 1, Dir::tx), kToneDcs);
  // "yes" under the transmit-ban heading clears tx_enabled, 12,5 sets narrow, and scanning "off"
  // sets scan_skip: the flags keep the polarity the columns show.
  EXPECT_FALSE(channel_flag(r.blok, 1, ChannelFlag::tx_enabled));
  EXPECT_TRUE(channel_flag(r.blok, 1, ChannelFlag::narrow));
  EXPECT_TRUE(channel_flag(r.blok, 1, ChannelFlag::scan_skip));
  // Row 2's "1" in the switched-off column clears the on flag.
  EXPECT_FALSE(channel_flag(r.blok, 2, ChannelFlag::on));
  EXPECT_EQ(frequency_hz(r.blok, 2, Dir::rx), 160000000);

  // The same rows with commas and dots are detected as UTF-8, and the message names that encoding.
  const ListImport utf8 = import_csv(kHeader + "1,no,no,150.000000,off,150.000000,off,off,25,on,off\r\n", new_blok(1));
  ASSERT_TRUE(utf8.ok);
  EXPECT_EQ(csv_encoding_text(utf8), "Файл CSV прочитан в кодировке UTF-8.");
}

TEST(CsvSpreadsheet, AWrongHeadingInAWindows1251FileIsQuotedInReadableLetters) {
  std::string csv = kHeader1251 + "1;no;no;150,0;off;150,0;off;off;25;on;off\r\n";
  // Replaces the three bytes before the first match and keeps its semicolon; as the expected
  // message shows, the changed heading is column 5.
  csv.replace(csv.find("\xCF\xD0\xCC;"), 3, "\xCF\xD0\xC6");  // "Субтон ПРЖ"
  const ListImport r = import_csv(csv, new_blok(1));
  EXPECT_EQ(r.encoding, csv::Encoding::windows1251);
  EXPECT_EQ(messages(r), std::vector<std::string>{
                             "строка 1, столбец 5: заголовок столбца должен быть «Субтон ПРМ», а не «Субтон ПРЖ»"});
}

// With commas as separators, "150,012500" becomes two cells and the row has 12; the message names
// that cause and gives the dot form.
TEST(CsvSpreadsheet, ADecimalCommaInACommaSeparatedFileIsNamedAsSuch) {
  const ListImport r = import_csv(kHeader + "1,no,no,150,012500,off,150.000000,off,off,25,on,off\r\n", new_blok(1));
  EXPECT_EQ(messages(r),
            std::vector<std::string>{
                "строка 2: в строке 12 ячеек, нужно 11: десятичная запятая в числе «150,012500» разделила его на два "
                "столбца, потому что столбцы в файле разделены запятыми. Пишите числа с точкой (150.012500) или "
                "разделяйте столбцы точкой с запятой"});
}

// The counts pick the Russian form that fits: 1 and 21 take столбец, 3 takes столбца, 12 takes
// столбцов.
TEST(CsvSpreadsheet, CountsAreInTheRightRussianForm) {
  const Blok base = new_blok(1);
  EXPECT_EQ(messages(import_csv("№\r\n", base)),
            std::vector<std::string>{"строка 1: в заголовке 1 столбец, нужно 11"});
  EXPECT_EQ(messages(import_csv("№,a,b\r\n", base)),
            std::vector<std::string>{"строка 1: в заголовке 3 столбца, нужно 11"});
  // Ten commas, then ",x": eleven commas make twelve cells.
  EXPECT_EQ(messages(import_csv(std::string(10, ',') + ",x\r\n", base)),
            std::vector<std::string>{"строка 1: в заголовке 12 столбцов, нужно 11"});
  EXPECT_EQ(messages(import_csv("№" + std::string(20, ',') + "\r\n", base)),
            std::vector<std::string>{"строка 1: в заголовке 21 столбец, нужно 11"});
  EXPECT_EQ(messages(import_csv(kHeader + "1\r\n2,no,no\r\n3" + std::string(13, ',') + "\r\n", base)),
            (std::vector<std::string>{"строка 2: в строке 1 ячейка, нужно 11", "строка 3: в строке 3 ячейки, нужно 11",
                                      "строка 4: в строке 14 ячеек, нужно 11"}));
}

// The errors of one row come in column order; column 6 holds a valid frequency and gives none.
TEST(CsvSpreadsheet, BadCellsOfARowAreListedLeftToRightAndFlagsSayWhatTheyAccept) {
  const ListImport r =
      import_csv(kHeader + "4,maybe,no,190.000000,68.0,150.000000,off,perhaps,25,on,off\r\n", new_blok(1));
  // The message writes the frequency with a decimal comma and six places. Column 2 takes yes or no
  // and column 8 takes on or off.
  EXPECT_EQ(messages(r),
            (std::vector<std::string>{
                "строка 2, столбец 2: «maybe» — нужно yes или no (можно 1 или 0)",
                "строка 2, столбец 4: частота 190,000000 вне диапазона 136,000000 – 175,000000 МГц",
                "строка 2, столбец 5: субтон «68.0» не из таблиц: нужно off, тон CTCSS от 67.0 до 254.1 или код DCS "
                "вида D023N / D023I",
                "строка 2, столбец 8: «perhaps» — нужно on или off (можно 1 или 0)"}));
}

// "Unicode text" as spreadsheets offer it is UTF-16: told as such, not read as Windows-1251.
TEST(CsvSpreadsheet, AUtf16FileIsRecognisedAndRefused) {
  test::TempDir dir;
  std::string le, be;
  // Each ASCII character becomes its byte then a zero in little-endian UTF-16, and a zero then its
  // byte in big-endian.
  for (char c : std::string("No,Channel\r\n1,no\r\n")) {
    le += std::string{c, '\0'};
    be += std::string{'\0', c};
  }
  // Files with and without a byte order mark must all be recognised.
  const std::pair<const char*, std::string> files[] = {
      {"le_bom.csv", "\xFF\xFE" + le}, {"be_bom.csv", "\xFE\xFF" + be}, {"le.csv", le}, {"be.csv", be}};
  for (const auto& [name, bytes] : files) {
    test::write_bytes(dir / name, bytes);
    // The text is set beforehand, so the test can see that a refused load leaves the caller's
    // string untouched.
    std::string text = "kept";
    const FileResult r = load_csv_file(dir / name, text);
    EXPECT_FALSE(r.ok) << name;
    EXPECT_EQ(r.error, "Файл CSV записан в кодировке UTF-16, а читаются UTF-8 и Windows-1251: сохраните его в одной "
                       "из них: " + path_text(dir / name));
    EXPECT_EQ(text, "kept");
  }
  // A Windows-1251 file has no zero bytes and still loads.
  test::write_bytes(dir / "plain.csv", kHeader1251);
  std::string text;
  EXPECT_TRUE(load_csv_file(dir / "plain.csv", text).ok);
}

}  // namespace
}  // namespace tirel
