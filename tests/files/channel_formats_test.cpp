// The formats of channel lists as the window and the command line find them: which text is which,
// what each writes, and rows going into channels all or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blok/channel.h"
#include "blok/default_blok.h"
#include "files/channel_formats.h"
#include "files/chirp_csv.h"
#include "files/csv.h"

namespace tirel {
namespace {

const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
    "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
// The program's own table header has eleven columns. The reader's complaint about a short header
// asks for this count ("нужно 11").
const char* kOurHeader =
    "№,Канал выключен,Запрет передачи,Частота ПРМ (МГц),Субтон ПРМ,Частота ПРД (МГц),Субтон ПРД,"
    "Сдвиг частоты,Ширина канала,Сканирование,Запрет передачи на занятом канале\r\n";

// Only the first error is turned into text, and no errors give an empty string. A failed ASSERT
// can stream it, and an EXPECT_EQ can compare it with one expected message.
std::string first_problem(const ListImport& r) { return r.errors.empty() ? "" : problem_text(r.errors.front()); }

TEST(ChannelFormats, FileDialogsOfferOurTableThenCHIRPAndEachFilterWritesItsOwnForm) {
  std::vector<std::string> filters;
  // Only formats that have both a dialog filter and a writer are offered for saving. The order of
  // channel_list_formats decides the order checked below.
  for (const ChannelListFormat& f : channel_list_formats())
    if (f.filter && f.write) filters.emplace_back(f.filter);
  EXPECT_EQ(filters, (std::vector<std::string>{"Таблица каналов CSV (*.csv)", "Список каналов CHIRP (*.csv)"}));

  const Blok b = new_blok(1);
  EXPECT_TRUE(format_with_filter("Список каналов CHIRP (*.csv)").write(b).text.starts_with(kChirpHeader));
  EXPECT_TRUE(format_with_filter("Таблица каналов CSV (*.csv)").write(b).text.starts_with(kOurHeader));
  // A dialog that says nothing about the kind chosen writes our table.
  EXPECT_TRUE(format_with_filter("").write(b).text.starts_with(kOurHeader));
  // format_named finds a format by its short name rather than by dialog text.
  EXPECT_TRUE(format_named("CHIRP").write(b).text.starts_with(kChirpHeader));
}

TEST(ChannelFormats, EachFormatsTextIsRecognisedAsItsOwn) {
  const Blok b = new_blok(3);
  // The writer's own output, sniffed by file_format, must come back as the same format.
  EXPECT_STREQ(file_format(format_named("CSV").write(b).text).name, "CSV");
  EXPECT_STREQ(file_format(format_named("CHIRP").write(b).text).name, "CHIRP");
  // A CHIRP list a Russian spreadsheet saved: Windows-1251 and semicolons.
  EXPECT_STREQ(file_format("Name;Frequency;Location\r\n\xCA\xE0\xED\xE0\xEB;446,00625;1\r\n").name, "CHIRP");
  // Anything else is taken as our table, whose reader names what is wrong with it.
  const ChannelListFormat& other = file_format("Частота 150,000 МГц\r\n");
  EXPECT_STREQ(other.name, "CSV");
  EXPECT_EQ(first_problem(import_file(other, "Частота 150,000 МГц\r\n", b)), "строка 1: в заголовке 2 столбца, нужно 11");

  // Pasted: our rows without a header, a CHIRP list, and text that is neither.
  const ListImport row = paste_rows("3,no,no,446.006250,off,446.006250,off,on,12.5,on,off", b, 9);
  ASSERT_TRUE(row.ok) << first_problem(row);
  EXPECT_EQ(read_channel(row.blok, 9).rx.hz, 446006250);
  // Pasted at channel 4, the two CHIRP rows fill channels 4 and 5. So the second row's 446.01875
  // MHz is read back from channel 5, whatever its Location says.
  const ListImport list =
      paste_rows("Location,Frequency,Mode\r\n1,446.00625,NFM\r\n2,446.01875,NFM\r\n", b, 4);
  ASSERT_TRUE(list.ok) << first_problem(list);
  EXPECT_EQ(list.channels, 2);
  EXPECT_EQ(read_channel(list.blok, 5).rx.hz, 446018750);
  EXPECT_EQ(first_problem(paste_rows("Частота 150,000 МГц", b, 1)),
            "строка 1: это не строки таблицы каналов: нужны строки CSV, как их даёт «Экспорт в CSV…»");
}

// Rows made by hand: each puts its line number into the channel's receive frequency in kHz.
ListRows numbered_rows(std::vector<int> own_channels) {
  // Each row's line number sets its frequency, so every channel the test reads back shows which
  // row landed there.
  ListRows rows;
  for (std::size_t i = 0; i < own_channels.size(); ++i) {
    const int line = static_cast<int>(i) + 2;
    // Each row is given its line, its own channel, whether it can be entered, and a writer. The
    // placement test below shows that own channel 0 leaves the row to the start channel, while a
    // nonzero one sends it there.
    rows.rows.push_back({line, own_channels[i], true, [line](Blok& b, int n) {
                           Channel ch = read_channel(b, n);
                           ch.rx = {440000000 + line * 12500, 2500};
                           write_channel(b, n, ch);
                           // Returning true reports the row as written. A writer that returns
                           // false makes enter_rows refuse the whole import, as the end of the
                           // next test shows.
                           return true;
                         }});
  }
  return rows;
}

TEST(ChannelFormats, RowsGoIntoChannelsAllOrNothing) {
  const Blok base = new_blok(3);
  ListRows rows = numbered_rows({0, 0, 7});
  // The placement starts at channel 15, with no selection so every row is taken. Its third value,
  // as the second block shows, switches off the channels after the last one filled; here there are
  // none after 16.
  const ListImport placed = enter_rows(base, rows, {15, std::nullopt, true});
  ASSERT_TRUE(placed.ok) << first_problem(placed);
  EXPECT_EQ(placed.channels, 3);
  // The two rows without a channel of their own take 15 and 16 in order. The row naming channel 7
  // goes to 7.
  EXPECT_EQ(read_channel(placed.blok, 15).rx.hz, 440025000);
  EXPECT_EQ(read_channel(placed.blok, 16).rx.hz, 440037500);
  EXPECT_EQ(read_channel(placed.blok, 7).rx.hz, 440050000) << "a row that names its channel goes there";
  // Every channel below 15 other than 7 must keep exactly what the base set held.
  for (int n = 1; n < 15; ++n) {
    if (n != 7) {
      EXPECT_EQ(read_channel(placed.blok, n), read_channel(base, n)) << n;
    }
  }

  const ListImport after = enter_rows(base, rows, {3, std::vector<std::size_t>{1}, true});
  ASSERT_TRUE(after.ok);
  EXPECT_FALSE(read_channel(after.blok, 3).off);
  for (int n = 4; n <= 16; ++n) EXPECT_TRUE(read_channel(after.blok, n).off) << "switched off after the last: " << n;
  EXPECT_FALSE(read_channel(after.blok, 2).off);

  // Two of the three rows need consecutive channels, so a start at 16 leaves room for only 16 − 16
  // + 1 = 1. An empty selection and an index past the last row are refused too.
  struct Case {
    Placement where;
    const char* error;
  } refused[] = {
      {{16, std::nullopt, false}, "строк выбрано 2, а с канала 16 помещается 1"},
      {{0, std::nullopt, false}, "строк выбрано 2, а с канала 0 помещается 16"},
      {{1, std::vector<std::size_t>{}, false}, "не выбрано ни одной строки"},
      {{1, std::vector<std::size_t>{0, 3}, false}, "выбрана строка, которую нельзя внести"},
  };
  for (const Case& c : refused) {
    const ListImport r = enter_rows(base, rows, c.where);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(first_problem(r), c.error);
    // A refused import hands back a default Blok, never a partly filled set.
    EXPECT_EQ(r.blok, Blok{}) << "no set comes back from a refused import";
  }

  // A chosen row marked as not enterable gets the same refusal as an index that does not exist.
  rows.rows[1].can_enter = false;
  EXPECT_EQ(first_problem(enter_rows(base, rows, {1, std::vector<std::size_t>{0, 1}, false})),
            "выбрана строка, которую нельзя внести");
  rows.rows[1] = {9, 0, true, [](Blok&, int) { return false; }};
  EXPECT_EQ(first_problem(enter_rows(base, rows, {1, std::nullopt, false})), "строка 9 не вносится");
  // A reading problem carries line, column and message. Once one is present it is the single error
  // reported, even with the failing writer still in the rows and a default placement.
  rows.problems.push_back({4, 6, "частота не указана"});
  const ListImport wrong = enter_rows(base, rows, {});
  ASSERT_EQ(wrong.errors.size(), 1u);
  EXPECT_EQ(problem_text(wrong.errors[0]), "строка 4, столбец 6: частота не указана");
}

TEST(ChannelFormats, APastedListThatCannotBeReadNamesItsLineOnce) {
  const Blok base = new_blok(3);
  const ListImport open = paste_rows("Location,Frequency\r\n1,\"440.0\r\n", base, 1);
  EXPECT_EQ(first_problem(open), "строка 2: кавычка открыта и не закрыта до конца файла");
  // A CHIRP header with no rows under it ends as an empty selection.
  EXPECT_EQ(first_problem(paste_rows("Location,Frequency\r\n", base, 1)), "не выбрано ни одной строки");
  EXPECT_EQ(first_problem(paste_rows(std::string(kOurHeader), base, 1)), "строка 1: нет ни одной строки канала");
}

}  // namespace
}  // namespace tirel
