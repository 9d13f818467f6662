/*
 * Holds the command line's fixed Russian texts, grouped by what uses them. Most are whole
 * messages; some are pieces meant to be joined. Those pieces begin with ": " or "; " to follow a
 * name or an earlier message, or end without a newline as a prompt does. Slots are numbered per
 * message, so the order of values given to fill() must match each pattern's numbering.
 */
#pragma once
// Every text of tirel12-cli: the help, the usage errors and the results. "%1", "%2"… stand for
// what a message names (a file, an option, a number), put in by fill(). The radio link's own
// messages, which the window shows too, are in link/texts.h.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tirel::cli::text {

// `pattern` with %1..%9 replaced by `values` in order; a number without a value stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Every message on the error stream begins with the tool's name.
inline constexpr const char* kToolPrefix = "tirel12-cli: ";

// The help.
inline constexpr const char* kUsage =
    "Использование: tirel12-cli КОМАНДА [АРГУМЕНТЫ]\n       tirel12-cli --version\n\nКоманды:\n";
// There are three slots: two on the usage line and the third on a line of its own, ended by a
// newline.
inline constexpr const char* kCommandUsage = "Использование: tirel12-cli %1 %2\n%3\n";
inline constexpr const char* kBandsHeading = "\nДиапазоны:\n";
// The COMn mapping and the exit codes 0, 1 and 2 stated here are promises the commands have to
// keep.
inline constexpr const char* kHelpNotes =
    "\n--decimal-separator C задаёт десятичный разделитель в текстах субтонов "
    "(по умолчанию — разделитель системы).\n"
    "PORT вида COMn — устройство, которое называет раздел [Ports] файла ./config.ini, иначе /dev/ttyUSB(n-1),\n"
    "/dev/ttyACM(n-1) или /dev/ttyS(n-1).\n"
    "Файл результата не может быть одним из входных файлов команды (кроме --base у import-csv).\n"
    "Код выхода: 0 — выполнено, 1 — ошибка файла или обмена с радиостанцией, 2 — ошибка в командной строке.\n";
// The band range 0..5 written here should agree with the upper bound given to kBadBand's %1.
inline constexpr const char* kNewSummary =
    "записать набор параметров по умолчанию для диапазона N (0..5, по умолчанию 1)";
// %1: how many named values the sheet has.
inline constexpr const char* kParamsSummary =
    "%1 параметра листа печати: имя, табуляция, значение, как их показывает главное окно";
inline constexpr const char* kShowSummary = "набор параметров таблицей: диапазон, 16 каналов, основные настройки";
inline constexpr const char* kExportCsvSummary =
    "таблица каналов в CSV (UTF-8); с --chirp — список каналов CHIRP; без -o — на стандартный вывод";
// import-csv has its own exit codes: 0 for at least one row taken, 1 for none, and 2 for a bad
// file.
inline constexpr const char* kImportCsvSummary =
    "каналы из CSV в копию набора FILE, записать в OUT; при любой ошибке в ячейке ничего не пишется. "
    "Список CHIRP узнаётся по заголовку: вносятся строки --locations (иначе первые подходящие) с канала N, "
    "пропущенные перечисляются; код выхода 0 — внесена хотя бы одна, 1 — ни одной, 2 — негодный файл";
inline constexpr const char* kDiffSummary =
    "различия двух наборов словами; код выхода 0 — одинаковы, 1 — различаются, 2 — ошибка";
inline constexpr const char* kReadSummary =
    "прочитать радиостанцию через кабель программатора в файл (PORT: /dev/ttyUSB0 или COM1)";
// This describes the series run by write_series: Enter or a label between radios, and q to end.
inline constexpr const char* kWriteSummary =
    "записать файл в радиостанцию через кабель программатора; с --verify затем прочитать её и сверить с файлом; "
    "с --series — одну радиостанцию за другой, каждую с проверкой, по Enter (или метке) между ними, q — конец; "
    "с --label-each метка обязательна. Набор с замечаниями (см. lint) записывается только с --force";
inline constexpr const char* kVerifySummary =
    "прочитать радиостанцию и сверить с файлом: код выхода 0 — соответствует, 1 — различается или не прочитана";
inline constexpr const char* kFillSummary =
    "частоты каналов с шагом в килогерцах: ПРМ с --rx, ПРД с --tx или ПРМ + --tx-offset МГц; "
    "если хоть одна частота вне диапазона набора, файл не пишется";
inline constexpr const char* kLintSummary =
    "проверить набор перед записью: приоритетный канал выключен или не сканируется, сканирование без каналов, "
    "все каналы выключены, частоты вне диапазона, одинаковые каналы; код выхода 0 — замечаний нет, 1 — есть";
inline constexpr const char* kPrintSummary = "лист параметров для печати в файл PDF (A4, одна страница)";

// The command line itself.
inline constexpr const char* kUnknownCommand = "Неизвестная команда «%1»; список команд: tirel12-cli --help";
// Each option error takes the option as written on the command line in its single slot.
inline constexpr const char* kUnknownOption = "Неизвестный параметр «%1»";
inline constexpr const char* kOptionTwice = "Параметр «%1» указан дважды";
inline constexpr const char* kOptionTakesNoValue = "Параметр «%1» не принимает значения";
inline constexpr const char* kOptionNeedsValue = "После «%1» нужно значение";
inline constexpr const char* kOptionEmpty = "Пустое значение параметра «%1»";
inline constexpr const char* kBadSeparator = "Параметр «--decimal-separator» ждёт ровно один символ, а не «%1»";
// %1 is the highest band number and %2 the rejected text.
inline constexpr const char* kBadBand = "Номер диапазона должен быть от 0 до %1, а не «%2»";
inline constexpr const char* kBadFirstChannel = "Параметр «--first-channel» ждёт номер канала от 1 до 16, а не «%1»";
inline constexpr const char* kBadLocations =
    "Параметр «--locations» ждёт номера Location и диапазоны через запятую, например 23-38,40, а не «%1»";
inline constexpr const char* kChirpOptionsOnly =
    "Параметры «--locations» и «--first-channel» — только для списков CHIRP, а «%1» не такой список";
inline constexpr const char* kNoParamFile = "Не указан файл параметров";
inline constexpr const char* kExtraAfterFile = "Лишние аргументы после имени файла";
inline constexpr const char* kExtraArgument = "Лишний аргумент «%1»";
inline constexpr const char* kNoOutput = "Не указан файл: -o FILE";
inline constexpr const char* kNoCsvFile = "Не указан файл CSV";
inline constexpr const char* kExtraAfterCsv = "Лишние аргументы после имени файла CSV";
inline constexpr const char* kNoBase = "Не указан исходный набор: --base FILE";
inline constexpr const char* kNoResultFile = "Не указан файл результата: -o FILE";
inline constexpr const char* kNoPdf = "Не указан файл PDF (--pdf ФАЙЛ)";
inline constexpr const char* kNoChannels = "Не указаны каналы: --channels 1-8";
inline constexpr const char* kBadChannels =
    "Параметр «--channels» ждёт номера каналов от 1 до 16 и диапазоны через запятую, например 1-8,10, "
    "каждый канал один раз, а не «%1»";
inline constexpr const char* kNoFillStart = "Не указана начальная частота: --rx МГц, --tx МГц или обе";
inline constexpr const char* kNoStep = "Не указан шаг: --step кГц (0 — одна частота для всех каналов)";
inline constexpr const char* kOffsetNeedsRx =
    "Параметр «--tx-offset» отсчитывает частоту ПРД от частоты ПРМ: нужен «--rx», а «--tx» не нужен";
// %1 is the option (--rx, --tx or --tx-offset) and %2 its rejected value.
inline constexpr const char* kBadMhz = "Параметр «%1» ждёт частоту в мегагерцах, например 446.00625, а не «%2»";
inline constexpr const char* kBadStep = "Параметр «--step» ждёт шаг в килогерцах, например 12.5 или -25, а не «%1»";
inline constexpr const char* kTwoFiles = "Нужны два файла параметров: diff A.t12 B.t12";
inline constexpr const char* kNoPort = "Не указан порт: --port /dev/ttyUSB0 или --port COM1";
inline constexpr const char* kNoSuchPort = "Нет порта «%1»";
// config.ini is there but not read (a FIFO, a file past 1 MB): its [Ports] do not count.
inline constexpr const char* kConfigIgnored = "предупреждение: %1 — раздел [Ports] не учтён";

// Files and streams.
inline constexpr const char* kOutputIsInput =
    "Файл результата «%1» — это входной файл «%2»: команда уничтожила бы его. Укажите для результата другой файл.";
inline constexpr const char* kStdoutFailed = "Не удаётся записать стандартный вывод: %1";
inline constexpr const char* kNotWritten = "%1; файл «%2» не записан";
inline constexpr const char* kCsvErrors = "Ошибок в файле CSV: %1; файл «%2» не записан";
inline constexpr const char* kFilled = "Частоты заполнены, каналы %1; записан «%2»";
inline constexpr const char* kCsvImported = "Каналов в таблице: %1 из 16; записан «%2»";

// The radio: which port a failed exchange tried, and the bands of a refused write.
inline constexpr const char* kOnPort = " Порт: %1";
// It begins with ": " and ends with a full stop, as the detail passed to exchange_failure_text
// must.
inline constexpr const char* kWrongBandDetail = ": в файле — %1, в радиостанции — %2.";

// The checks of a set before a write.
inline constexpr const char* kLintClean = "Замечаний к набору нет.";
// It ends with a colon; the lint findings are printed after it.
inline constexpr const char* kLintRefused = "В наборе есть замечания; запись не начата (записать всё равно: --force):";

// The series.
inline constexpr const char* kLabelEachWithoutSeries = "Параметр «--label-each» — только вместе с «--series»";
// %1 is the file name given to write_series.
inline constexpr const char* kSeriesStart =
    "Серийная запись набора «%1»: каждая радиостанция записывается и сверяется. q или конец ввода — закончить.";
// There is no newline: the answer is typed on the same line, and write_series flushes after it.
// This one is used without --label-each.
inline constexpr const char* kSeriesPrompt = "Подключите следующую радиостанцию и нажмите Enter (можно ввести метку): ";
inline constexpr const char* kSeriesPromptLabel = "Подключите следующую радиостанцию, введите её метку и нажмите Enter: ";
inline constexpr const char* kSeriesNoLabel = "Метка не введена.";
// %1 counts radios from 1 and includes failed ones, so a retried radio gets a new number.
inline constexpr const char* kSeriesRadio = "Радиостанция %1";
inline constexpr const char* kSeriesLabelledRadio = "Радиостанция %1 (метка «%2»)";
// These suffixes follow the radio's name directly, hence the leading colon.
inline constexpr const char* kSeriesTook = ": записана и сверена.";
inline constexpr const char* kSeriesDiffers = ": ОШИБКА — после записи не соответствует набору:";
// This is followed by the write failure text, or by kSeriesNoPort when the port did not open.
inline constexpr const char* kSeriesFailed = ": ОШИБКА — ";
// This is followed by the read failure text or kSeriesNoPort; the write itself succeeded.
inline constexpr const char* kSeriesNotChecked = ": записана, но ОШИБКА сверки — ";
inline constexpr const char* kSeriesNoPort = "порт не открылся.";
// %1 is the radios that took the set and %2 all tried. fill() with only one value would leave "%2"
// in the text as it is.
inline constexpr const char* kSeriesCount = "Набор принят радиостанций: %1 из %2.";
// It is printed after every radio whose journal result is not the done word.
inline constexpr const char* kSeriesRetry = "Чтобы повторить, подключите эту радиостанцию снова; или подключите следующую.";
// %1 is the radios that took the set and %2 the failures, computed as tried minus took.
inline constexpr const char* kSeriesEnd = "Серия закончена: записано и сверено радиостанций — %1, неудач — %2.";

// The exchange journal.
inline constexpr const char* kJournalSummary =
    "журнал обменов с радиостанциями (Save/journal.csv рабочей папки): время, команда, результат, коды диапазона "
    "и модели, файл, SHA-256 набора, метка, резервная копия; --since ГГГГ-ММ-ДД — с этого дня, --label — с этой меткой";
// The expected form ГГГГ-ММ-ДД is year-month-day.
inline constexpr const char* kBadSince = "Параметр «--since» ждёт дату ГГГГ-ММ-ДД, а не «%1»";
inline constexpr const char* kJournalEmpty = "В журнале нет подходящих записей.";
// It is a warning only: the exchange goes on when the journal cannot be written.
inline constexpr const char* kJournalNotWritten = "предупреждение: журнал обменов не записан: %1; обмен продолжается";

// A CHIRP list.
inline constexpr const char* kChirpRow = "%1: строка %2 (Location %3)";
// This is kChirpRow with the row's name added as %4.
inline constexpr const char* kChirpNamedRow = "%1: строка %2 (Location %3, «%4»)";
inline constexpr const char* kChirpRowSkipped = "%1 пропущена: %2";
inline constexpr const char* kNotInLocations = "не выбрана в --locations";
// %1 is the first channel and %2 how many rows fit from it.
inline constexpr const char* kChannelsRanOut = "каналы кончились: с канала %1 помещается строк: %2";
inline constexpr const char* kNoChirpRowImported = "Ни одна строка списка не внесена; файл «%1» не записан";
inline constexpr const char* kChirpImported = "Строк CHIRP внесено: %1 из %2, в каналы %3";
// This piece and kWritten begin with "; " so they can be appended to kChirpImported in turn.
inline constexpr const char* kChannelsSwitchedOff = "; выключены каналы %1";
inline constexpr const char* kWritten = "; записан «%1»";

// show (its column headings stand with the channel table's columns).
inline constexpr const char* kShowFile = "Файл: ";
inline constexpr const char* kShowModel = "Модель: ";
inline constexpr const char* kShowBand = "Частотный диапазон: ";
inline constexpr const char* kShowChannels = "Параметры каналов";
// Follows a frequency outside the set's band, and the note under the table explains it.
inline constexpr const char* kShowOutOfBandMark = " *";
// It ends with ": " so that what follows completes the note; it pairs with kShowOutOfBandMark.
inline constexpr const char* kShowOutOfBandNote = "* частота вне диапазона радиостанции: ";
inline constexpr const char* kShowSettings = "Основные настройки радиостанции";
inline constexpr const char* kShowRadioGroup = "Параметры радиостанции";
inline constexpr const char* kShowScanGroup = "Параметры сканирования";

}  // namespace tirel::cli::text
