#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/settings.h"
#include "blok/subtone.h"
#include "cli_result.h"
#include "files/param_file.h"

namespace tirel {
namespace {

namespace fs = std::filesystem;
using layout::ChannelFlag;

using test::CliResult;
using test::slurp;

// Each test gets its own folder under the system temp directory, named from the process id and the
// test name, so concurrent test processes never share files; TearDown removes the folder with
// everything the tool wrote.
class CsvDiffCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tirel_cli_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path path(const std::string& name) const { return dir_ / name; }

  // The failed save is reported with EXPECT rather than ASSERT, so the path is still returned and
  // the later tool run shows what went wrong.
  fs::path save(const std::string& name, const Blok& b) const {
    const FileResult r = save_param_file(path(name), b);
    EXPECT_TRUE(r.ok) << r.error;
    return path(name);
  }

  // Runs the tool with arguments that need no quoting (the test's own file names).
  CliResult cli(const std::string& args) const {
    // TIREL12_CLI supplies the tool's path; the command line is handed to a shell and runs in the
    // test folder, so relative names resolve there.
    return test::run_shell(std::string(TIREL12_CLI) + " " + args, dir_);
  }

  fs::path dir_;
};

// Channel 6 is off, channels 9 to 16 have busy lock, every third channel gets a DCS 411 transmit
// tone, and odd channels receive at 440 MHz plus 12.5 kHz per channel number. For example, channel
// 3 receives at 440.0375 MHz, which is the CSV row checked below.
Blok busy_set() {
  Blok b = new_blok(3);
  ToneChoice dcs{ToneKind::dcs, "", "411", true};
  for (int n = 1; n <= kChannelCount; ++n) {
    // The limits passed are the band 3 range of 436 to 472 MHz; the highest value here is 440.2
    // MHz for channel 15, so every store stays inside them.
    if (n % 2) (void)store_frq(b, n, Dir::rx, 440000000 + 12500LL * n, {436000000, 472000000});
    if (n % 3 == 0) (void)store_tone(b, n, Dir::tx, dcs);
    set_channel_flag(b, n, ChannelFlag::on, n != 6);
    set_channel_flag(b, n, ChannelFlag::busy_lock, n > 8);
  }
  return b;
}

// Export to a file and export to stdout must give the same text. Importing that text onto the
// original set must then give back its exact bytes, and diff must find no difference.
TEST_F(CsvDiffCli, ExportThenImportGivesBackTheSameFile) {
  const fs::path set = save("set.t12", busy_set());
  ASSERT_EQ(cli("export-csv " + set.string() + " -o " + path("set.csv").string()).status, 0);
  const CliResult to_stdout = cli("export-csv " + set.string());
  EXPECT_EQ(to_stdout.status, 0);
  EXPECT_EQ(to_stdout.out, slurp(path("set.csv")));
  // The row starts with "\r\n", so it is a whole CSV record; the 460.000000 transmit frequency is
  // band 3's default, which busy_set leaves unchanged.
  EXPECT_NE(to_stdout.out.find("\r\n3,no,no,440.037500,off,460.000000,D411I,"), std::string::npos);

  const CliResult imported =
      cli("import-csv " + path("set.csv").string() + " --base " + set.string() + " -o " + path("back.t12").string());
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(slurp(path("back.t12")), slurp(set));
  EXPECT_EQ(cli("diff " + set.string() + " " + path("back.t12").string()).status, 0);
}

// The sixteen PMR446 channels, 446.00625 MHz and on in 12.5 kHz: on the 6.25 kHz raster only.
const char* const kPmr446Csv =
    "№,Канал выключен,Запрет передачи,Частота ПРМ (МГц),Субтон ПРМ,Частота ПРД (МГц),Субтон ПРД,"
    "Сдвиг частоты,Ширина канала,Сканирование,Запрет передачи на занятом канале\r\n"
    "1,no,no,446.006250,off,446.006250,off,off,12.5,on,off\r\n"
    "2,no,no,446.018750,off,446.018750,off,off,12.5,on,off\r\n"
    "3,no,no,446.031250,off,446.031250,off,off,12.5,on,off\r\n"
    "4,no,no,446.043750,off,446.043750,off,off,12.5,on,off\r\n"
    "5,no,no,446.056250,off,446.056250,off,off,12.5,on,off\r\n"
    "6,no,no,446.068750,off,446.068750,off,off,12.5,on,off\r\n"
    "7,no,no,446.081250,off,446.081250,off,off,12.5,on,off\r\n"
    "8,no,no,446.093750,off,446.093750,off,off,12.5,on,off\r\n"
    "9,no,no,446.106250,off,446.106250,off,off,12.5,on,off\r\n"
    "10,no,no,446.118750,off,446.118750,off,off,12.5,on,off\r\n"
    "11,no,no,446.131250,off,446.131250,off,off,12.5,on,off\r\n"
    "12,no,no,446.143750,off,446.143750,off,off,12.5,on,off\r\n"
    "13,no,no,446.156250,off,446.156250,off,off,12.5,on,off\r\n"
    "14,no,no,446.168750,off,446.168750,off,off,12.5,on,off\r\n"
    "15,no,no,446.181250,off,446.181250,off,off,12.5,on,off\r\n"
    "16,no,no,446.193750,off,446.193750,off,off,12.5,on,off\r\n";

TEST_F(CsvDiffCli, Pmr446ChannelsSurviveImportAndExportToTheHertz) {
  ASSERT_EQ(cli("new --band 3 -o " + path("base.t12").string()).status, 0);
  // Binary mode keeps the "\r\n" line ends exactly as written, so the file matches the later
  // export byte for byte.
  std::ofstream(path("pmr.csv"), std::ios::binary) << kPmr446Csv;
  const CliResult made =
      cli("import-csv " + path("pmr.csv").string() + " --base " + path("base.t12").string() + " -o " + path("pmr.t12").string());
  ASSERT_EQ(made.status, 0) << made.err;
  const std::string pmr = slurp(path("pmr.t12"));
  // Channel 1's receive field: 71361 steps of 6.25 kHz (the step flag and the channel-on bit set).
  EXPECT_EQ(pmr.substr(4, 3), std::string("\xC1\x16\x0D", 3));

  ASSERT_EQ(cli("export-csv " + path("pmr.t12").string() + " -o " + path("again.csv").string()).status, 0);
  // Export must reproduce the input text exactly: every 6.25 kHz frequency goes back to six
  // decimals with no rounding drift.
  EXPECT_EQ(slurp(path("again.csv")), kPmr446Csv);
  // The result must not depend on the base, whether it is an untouched band 3 set or the PMR set
  // itself, so every field the CSV names overrides the base.
  for (const char* base : {"base.t12", "pmr.t12"}) {
    const CliResult back = cli("import-csv " + path("again.csv").string() + " --base " + path(base).string() + " -o " +
                               path("back.t12").string());
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(slurp(path("back.t12")), pmr) << base;
  }
}

TEST_F(CsvDiffCli, AFrequencyOnNeitherRasterIsRefusedNotRounded) {
  ASSERT_EQ(cli("new --band 3 -o " + path("base.t12").string()).status, 0);
  std::string csv = kPmr446Csv;
  csv.replace(csv.find("446.031250,off,446.031250"), 25, "446.031250,off,446.030001");
  std::ofstream(path("odd.csv"), std::ios::binary) << csv;
  const CliResult r = cli("import-csv " + path("odd.csv").string() + " --base " + path("base.t12").string() + " -o " +
                          path("odd.t12").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("odd.csv: строка 4, столбец 6: частота 446,030001 МГц не кратна ни 2,5 кГц, ни 6,25 кГц"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(path("odd.t12")));
}

TEST_F(CsvDiffCli, ImportWithBadCellsListsThemAllAndWritesNothing) {
  const fs::path base = save("base.t12", new_blok(1));
  std::string csv = cli("export-csv " + base.string()).out;
  csv.replace(csv.find("\r\n2,no,no,150.000000"), 20, "\r\n2,no,no,190.000000");
  // Channel 5's receive tone becomes an unparsable code. Both errors must appear in one run, so
  // the import checks every cell before it refuses.
  csv.replace(csv.find("\r\n5,no,no,150.000000,off"), 24, "\r\n5,no,no,150.000000,D999N");
  std::ofstream(path("bad.csv"), std::ios::binary) << csv;
  const fs::path out = save("out.t12", new_blok(0));  // an existing file must survive

  // The import targets out.t12, which already exists; on failure its band 0 contents must stay
  // byte for byte.
  const CliResult r = cli("import-csv " + path("bad.csv").string() + " --base " + base.string() + " -o " + out.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("bad.csv: строка 3, столбец 4: частота 190,000000 вне диапазона"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("bad.csv: строка 6, столбец 5: субтон «D999N»"), std::string::npos) << r.err;
  Blok kept{};
  ASSERT_TRUE(load_param_file(out, kept).ok);
  EXPECT_EQ(kept, new_blok(0));

  // With a target that does not exist yet, a failed import must not create the file at all.
  EXPECT_EQ(cli("import-csv " + path("bad.csv").string() + " --base " + base.string() + " -o " +
                path("new.t12").string())
                .status,
            1);
  EXPECT_FALSE(fs::exists(path("new.t12")));
}

TEST_F(CsvDiffCli, DiffNamesEachDifferenceAndAnswersInItsStatus) {
  const Blok a = new_blok(1);
  Blok b = a;
  (void)store_frq(b, 3, Dir::rx, 151000000, {136000000, 175000000});
  toggle_channel_flag(b, 7, ChannelFlag::scan_skip);
  // The three changes are a receive frequency, a scan-skip toggle and one setting. The diff lists
  // them in that order: the channels first, then the setting.
  store_setting(b, *setting_by_combo(203), 8);
  const fs::path pa = save("a.t12", a), pb = save("b.t12", b);

  // Comparing a file with itself gives status 0 and prints nothing.
  const CliResult same = cli("diff " + pa.string() + " " + pa.string());
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");

  const CliResult differ = cli("diff " + pa.string() + " " + pb.string());
  EXPECT_EQ(differ.status, 1);
  EXPECT_EQ(differ.out,
            "Канал 3: частота ПРМ 150,000000 → 151,000000\n"
            "Канал 7: сканирование: Включен → Выключен\n"
            "Уровень шумоподавителя: 5 → 9\n");

  Blok c = a;
  // This byte is one the window does not display. The report must begin with its absolute offset
  // and with its record and byte, which rfind at position 0 checks as a prefix.
  c[static_cast<std::size_t>(data_offset(100, 0))] = 0xAA;
  const CliResult hidden = cli("diff " + pa.string() + " " + save("c.t12", c).string());
  EXPECT_EQ(hidden.status, 1);
  EXPECT_EQ(hidden.out.rfind("Различаются байты, которых окно не показывает: смещение 1192 (запись 100, байт 4)", 0),
            0u);

  // A missing file or a missing second argument gives status 2, not the status 1 that means the
  // files differ.
  EXPECT_EQ(cli("diff " + pa.string() + " " + path("missing.t12").string()).status, 2);
  EXPECT_EQ(cli("diff " + pa.string()).status, 2);
}

}  // namespace
}  // namespace tirel
