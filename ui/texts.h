/*
 * Holds the texts as UTF-8 constants; the shown code turns them into QString with qs() or
 * QString::fromUtf8. A %1 or %2 is filled by QString::arg, which always replaces the
 * lowest-numbered placeholder first. Box texts break lines with \r, while the usage texts and the
 * CHIRP intro use \n. A constant set to another constant shares its words, so editing one changes
 * every alias.
 */
#pragma once
// Every text the window, its dialogs and the start-up show: captions, messages, menu items,
// button and label texts, file filters and the names of undo steps. The window and its tests
// take them from here; a text with the same words for the same thing is written once and
// referred to under its other names.
#include "blok/texts.h"
#include "files/texts.h"

namespace tirel::text {

// The program and its start-up.
inline constexpr const char* kAppTitle = blok_text::kProgramLine;
// These start-up texts come from blok_text, so the program line, the version and the caption are
// the same words wherever they are shown.
inline constexpr const char* kVersion = blok_text::kVersionLine;
// window_title puts kMainCaption into kTitleFormat as %2, after the set's name.
inline constexpr const char* kMainCaption = blok_text::kWindowCaption;

inline constexpr const char* kAlreadyRunning = "Программа уже запущена!";
inline constexpr const char* kErrorCaption = "Ошибка";
inline constexpr const char* kWarningCaption = "Внимание";
// This caption is an alias, so changing kErrorCaption also changes this box and kFileErrorCaption.
inline constexpr const char* kAlreadyRunningCaption = kErrorCaption;
// The one-copy lock cannot be trusted or made; the caption is kErrorCaption.
inline constexpr const char* kLockFolderNotPrivate =
    "Папка %1 принадлежит другому пользователю или открыта для других: в ней нельзя проверить, "
    "не запущена ли программа. Удалите эту папку или задайте переменную XDG_RUNTIME_DIR.";
// Takes two arguments, %1 on the first line and %2 after the colon.
inline constexpr const char* kLockNotMade = "Не удалось создать файл блокировки %1: %2";
// A second copy started with a file could not give it to the running one.
inline constexpr const char* kHandoverFailed =
    "Программа уже запущена, но не приняла файл\r%1\r\rОткройте его в запущенной программе.";
// Shown under kNotFixedDiskCaption, which is written in capitals and is not an alias of
// kErrorCaption.
inline constexpr const char* kNotFixedDisk =
    "Программа запущена со сменного носителя информации! Перенесите программу на жесткий диск и запустите. ";
inline constexpr const char* kNotFixedDiskCaption = "ОШИБКА ОТКРЫТИЯ ПРОГРАММЫ";
// The working folder named by --workdir (%1: the folder).
inline constexpr const char* kWorkdirNotMade = "Не удаётся создать рабочую папку %1";
inline constexpr const char* kWorkdirNotEntered = "Рабочая папка %1 недоступна";
// Starts with the program's name and ends in \n, and carries no placeholder.
inline constexpr const char* kWorkdirNeedsValue = "tirel12: после --workdir нужно имя рабочей папки\n";
// Lists the three ways to start the program and what ПАПКА means. It names --workdir, --version
// and --help, so it has to change along with the options the start-up accepts.
inline constexpr const char* kProgramUsage =
    "Использование: tirel12 [--workdir ПАПКА] [ФАЙЛ.t12]\n"
    "       tirel12 --version\n"
    "       tirel12 --help\n"
    "ПАПКА — рабочая папка с config.ini и Save/ (~ — домашняя папка; создаётся, если её нет);\n"
    "без --workdir рабочая папка — текущая.\n";

// The menu and the tool bar.
inline constexpr const char* kMenuFile = "Файл";
// kNewQuestionCaption is kToolNewFile, not this menu word.
inline constexpr const char* kMenuNew = "Новый";
inline constexpr const char* kMenuOpen = "Открыть";
inline constexpr const char* kMenuSave = "Сохранить";
inline constexpr const char* kMenuSaveAs = "Сохранить как ...";
inline constexpr const char* kMenuCsvExport = "Экспорт в CSV…";
inline constexpr const char* kMenuCsvImport = "Импорт из CSV…";
inline constexpr const char* kMenuPrint = "Печать";
inline constexpr const char* kMenuExit = "Выход";
inline constexpr const char* kMenuOperations = "Операции";
inline constexpr const char* kMenuRead = "Чтение";
inline constexpr const char* kMenuWrite = "Запись";
inline constexpr const char* kMenuVerify = "Сверка с радиостанцией";
inline constexpr const char* kMenuWriteVerify = "Запись со сверкой";
inline constexpr const char* kMenuOptions = "Опции";
inline constexpr const char* kMenuProgrammer = "Программатор";
inline constexpr const char* kMenuHelp = "Помощь";
inline constexpr const char* kMenuHelpContents = "Справка";
inline constexpr const char* kMenuAbout = "О программе";
// These are the tool bar tips; kToolNewFile also serves as the caption of the new-set question.
inline constexpr const char* kToolNewFile = "Новый файл";
inline constexpr const char* kToolOpenFile = "Открыть файл";
inline constexpr const char* kToolSaveFile = "Сохранить файл";
inline constexpr const char* kToolPrint = "Печать параметров";
inline constexpr const char* kToolRead = "Чтение параметров";
inline constexpr const char* kToolWrite = "Запись параметров";

// The pages; the "Опции" menu names them the same way.
inline constexpr const char* kBandLabel = "Частотный диапазон радиостанции :";
// kMenuChannels and kMenuSettings are aliases of these two, so a page and its menu item always
// read the same.
inline constexpr const char* kPageChannels = "Параметры каналов";
inline constexpr const char* kPageSettings = "Основные настройки";
// SettingsPage uses this as the caption of its first frame, drawn there in bold navy; the spaces
// around the words are part of the caption.
inline constexpr const char* kGroupRadio = " Параметры радиостанции ";
// This is the caption of the second frame, which SettingsPage fills with the settings whose list
// number is above 205.
inline constexpr const char* kGroupScan = " Параметры сканирования ";
inline constexpr const char* kMenuChannels = kPageChannels;
inline constexpr const char* kMenuSettings = kPageSettings;

// A channel frequency outside the set's band, as the table's tip tells it.
inline constexpr const char* kOutOfBandTip = "Частота вне диапазона радиостанции %1";

// Choosing another band.
inline constexpr const char* kBandQuestion =
    "При выборе нового частотного диапазона, все параметры каналов будут стерты. Продолжить?";
// This caption goes with kBandQuestion, which warns that every channel parameter is erased when
// the band changes.
inline constexpr const char* kBandQuestionCaption = "Выбор частотного диапазона.";

// The files.
inline constexpr const char* kNewQuestion =
    "При создании нового файла, будет уничтожена информация\rпредыдущего файла. Продолжить?";
// new_set shows kNewQuestion under this caption with Да and Нет, and only Да builds the default
// set of the band shown.
inline constexpr const char* kNewQuestionCaption = kToolNewFile;
// may_replace asks this with Да, Нет and Отмена. Нет goes on without saving, and Да goes on only
// when the save succeeds.
inline constexpr const char* kSaveQuestion = "Параметры были изменены. Сохранить файл параметров?";
inline constexpr const char* kSaveQuestionCaption = kWarningCaption;
// The open and save dialogs both get this filter, and save_file_name also gets kFileSuffix.
inline constexpr const char* kFileFilter = "Файлы Тирель-12 (*.t12)";
inline constexpr const char* kFileSuffix = "t12";
// report_file_error fills %1 with the path in native separators and %2 with the cause from the
// file layer, each on its own line.
inline constexpr const char* kOpenFailed = "Не удалось открыть файл параметров\r%1\r\r%2";
inline constexpr const char* kSaveFailed = "Не удалось сохранить файл параметров\r%1\r\r%2";
inline constexpr const char* kFileErrorCaption = kErrorCaption;
// The window title: what the set is ("%1"), the modified mark, the program's caption ("%2").
inline constexpr const char* kTitleFormat = "%1[*] — %2";
// These three texts are the %1 for a set without a file: one that was created, one read from a
// radio, or one left after a cancelled open.
inline constexpr const char* kTitleNewSet = "Новый набор";
inline constexpr const char* kTitleReadSet = "Считано с радиостанции";
inline constexpr const char* kTitleUnnamed = "Без имени";

// Two placeholders, each on its own line, followed by a note that the program keeps working.
inline constexpr const char* kConfigNotSaved =
    "Не удалось записать файл настроек программы\r%1\r\r%2\r\r"
    "Программа работает, но выбор программатора и положение окна не будут сохранены.";
// The same at close, when there is nothing left to go on working with.
inline constexpr const char* kConfigNotSavedAtClose =
    "Не удалось записать файл настроек программы\r%1\r\r%2\r\r"
    "Выбор программатора и положение окна не сохранены.";
// A file that is there but cannot be read (a FIFO, a file past 1 MB): the defaults are used and
// the file is left as it is.
inline constexpr const char* kConfigNotRead =
    "Не удалось прочитать файл настроек программы\r%1\r\r%2\r\r"
    "Программа работает с настройками по умолчанию; файл не будет перезаписан.";
// The config boxes share the warning caption with the save question and the backup message.
inline constexpr const char* kConfigCaption = kWarningCaption;

// Help and the about box.
inline constexpr const char* kHelpFile = "Tirel12.html";
// The file name is written out here again instead of being built from kHelpFile, so a rename has
// to change both places. %1 follows the list of places where the file is looked for.
inline constexpr const char* kHelpMissing =
    "Файл справки Tirel12.html не найден.\rОн ищется в рабочей папке программы и рядом с программой:\r%1";
// The help and about captions reuse the words of their menu items.
inline constexpr const char* kHelpCaption = kMenuHelpContents;
inline constexpr const char* kHelpWindowTitle = "Справка — ПО Тирель-12";
inline constexpr const char* kAboutCaption = kMenuAbout;
// kAboutClose and kJournalClose are separate constants that hold the same word.
inline constexpr const char* kAboutClose = "Закрыть";

// The channel table's entry dialogs.
inline constexpr const char* kRxFrqCaption = "Частота приема (МГц)";
// These captions name the unit of the frequency entries, megahertz, for both directions.
inline constexpr const char* kTxFrqCaption = "Частота передачи (МГц)";
inline constexpr const char* kRxToneCaption = "Субтон приема";
inline constexpr const char* kTxToneCaption = "Субтон передачи";

inline constexpr const char* kYes = "Да";
inline constexpr const char* kNo = "Нет";

// This caption heads the messages about frequencies and tones that follow it.
inline constexpr const char* kInputErrorCaption = "Ошибка ввода";
inline constexpr const char* kFrqOutOfRange = "Введенная частота вне диапазона!";
// Pasted text that is not a frequency; %1 is the field's text.
inline constexpr const char* kFrqNotANumber =
    "\"%1\" не является частотой.\rВведите частоту в мегагерцах: цифры и одна запятая, например 146,025";
// Says only that the tone was left as it was, and takes no argument.
inline constexpr const char* kToneNotANumber = "Субтон не изменен.";

// These are the names of the sub-tone kinds: CTC, DCS, off and inverted DCS.
inline constexpr const char* kToneCtc = "CTC";
inline constexpr const char* kToneDcs = "DCS";
inline constexpr const char* kToneOff = "Выключен";
inline constexpr const char* kToneInverted = "Инверт. DCS";

// Checking a radio against the set, automatic backups and the channel table in CSV.
inline constexpr const char* kBackupFailed =
    "Не удалось сохранить резервную копию набора параметров в папке\r%1\r\r%2\r\r"
    "Чтение и запись радиостанции выполняются без резервных копий. "
    "До перезапуска программы это сообщение больше не появится.";
// The backup text promises not to appear again until the program restarts, so whatever shows it
// has to keep that promise. %1 is the folder and %2 the cause.
inline constexpr const char* kBackupCaption = kWarningCaption;

// The suffix and the captions for the CSV export and import dialogs and their messages.
inline constexpr const char* kCsvSuffix = "csv";
inline constexpr const char* kCsvExportCaption = "Экспорт в CSV";
inline constexpr const char* kCsvImportCaption = "Импорт из CSV";
// kCsvImportFailed takes three arguments and says that the set was not changed.
inline constexpr const char* kCsvExportFailed = "Не удалось записать файл CSV\r%1\r\r%2";
inline constexpr const char* kCsvOpenFailed = "Не удалось открыть файл CSV\r%1\r\r%2";
inline constexpr const char* kCsvImportFailed = "Файл CSV не импортирован, набор параметров не изменён.\r%1\r%2\r\r%3";
// The last line of a long error list, for CSV and CHIRP files and for pasted rows.
inline constexpr const char* kCsvMoreErrors = "… и ещё ошибок: %1";

// The "Правка" menu, the names of undo steps, the channel clipboard and the recent files.
inline constexpr const char* kEditMenu = "Правка";
inline constexpr const char* kUndo = "Отменить";
inline constexpr const char* kRedo = "Повторить";
inline constexpr const char* kStepSeparator = ": ";
// kPasteEmpty quotes the words of kCopyChannel, so renaming that command means changing that text
// as well.
inline constexpr const char* kCopyChannel = "Копировать канал";
inline constexpr const char* kPasteChannel = "Вставить канал";

// Names of undo steps; %1 is the channel number.
inline constexpr const char* kStepRxFrq = "частота приема, канал %1";
// Step names start in lower case and take the channel number as %1. SettingsPage names its steps
// the same way, by lowering the first letter of a list's label.
inline constexpr const char* kStepRxTone = "субтон приема, канал %1";
inline constexpr const char* kStepTxFrq = "частота передачи, канал %1";
inline constexpr const char* kStepTxTone = "субтон передачи, канал %1";
inline constexpr const char* kStepShift = "сдвиг частоты, канал %1";
inline constexpr const char* kStepWidth = "ширина канала, канал %1";
inline constexpr const char* kStepScan = "сканирование, канал %1";
inline constexpr const char* kStepBusyLock = "запрет передачи на занятом канале, канал %1";
// Switching a channel off or on puts the number inside the phrase, not after a comma.
inline constexpr const char* kStepChannelOff = "выключение канала %1";
inline constexpr const char* kStepChannelOn = "включение канала %1";
inline constexpr const char* kStepTxInhibit = "запрет передачи, канал %1";
inline constexpr const char* kStepTxAllow = "разрешение передачи, канал %1";
// Steps that touch the whole set take no channel number.
inline constexpr const char* kStepBand = "частотный диапазон";
inline constexpr const char* kStepRead = "чтение параметров";
inline constexpr const char* kStepCsvImport = "импорт из CSV";
// kStepPasteMany takes the first and last channel, joined by an en dash as in kChannelRange.
inline constexpr const char* kStepPaste = "вставка канала %1";
inline constexpr const char* kStepPasteMany = "вставка каналов %1–%2";

inline constexpr const char* kPasteCaption = "Вставка канала";
inline constexpr const char* kPasteEmpty =
    "В буфере обмена нет канала: сначала скопируйте канал («Копировать канал») или строки таблицы каналов CSV.";
// States that the set was not changed and gives the reason as %1 after a blank line.
inline constexpr const char* kPasteFailed = "Текст из буфера обмена не вставлен, набор параметров не изменён.\r\r%1";

inline constexpr const char* kRecentCaption = "Недавние файлы";
// %1 is the missing file, on a line of its own; the text says the file was dropped from the recent
// list.
inline constexpr const char* kRecentMissing = "Файл\r%1\rне найден. Он удалён из списка недавних файлов.";

// CHIRP lists: the choice of rows and the export's kind of file.
inline constexpr const char* kChirpRowsCaption = "Импорт списка CHIRP";
// Breaks lines with \n, not \r, and %1 follows the words that name the list. It tells the user
// that channels after the last one filled are switched off and that the main settings are kept.
inline constexpr const char* kChirpRowsIntro =
    "Список каналов CHIRP %1.\nОтмеченные строки будут внесены в каналы по порядку, начиная с выбранного; "
    "каналы после последнего внесённого будут выключены, основные настройки не меняются.";
// The two tone headings are taken from blok_text instead of being written here.
inline constexpr const char* kChirpRowsHeadings[] = {
    "Строка", "Location", "Имя", "ПРМ, МГц", "ПРД, МГц", blok_text::kHeadRxTone, blok_text::kHeadTxTone,
    "Ширина", "Примечание"};
// These three value texts are aliases of files_text, so the dialog and the file layer share the
// same words.
inline constexpr const char* kChirpTxOff = files_text::kChirpTxOff;
inline constexpr const char* kChirpNarrow = files_text::kChirpNarrow;
inline constexpr const char* kChirpWide = files_text::kChirpWide;
inline constexpr const char* kChirpFirstChannel = "С канала:";
inline constexpr const char* kChirpImportButton = "Внести";
inline constexpr const char* kChirpCancelButton = "Отмена";
// %1 counts the ticked rows and %2 is a channel range written like kChannelRange.
inline constexpr const char* kChirpTicked = "Отмечено строк: %1, каналы %2";
inline constexpr const char* kChirpRestOff = "; каналы %1 будут выключены";
inline constexpr const char* kChannelRange = "%1–%2";  // "3–16"
inline constexpr const char* kChirpNoneTicked = "Не отмечено ни одной строки";
// %1 is a number of rows and %2 the channel they start from.
inline constexpr const char* kChirpNoRoom = "Больше %1 строк с канала %2 не поместится";
// %1 is the file that was written and %2 lists the values that could not be written to it.
inline constexpr const char* kChirpExportNotes =
    "Файл %1 записан, но эти значения в CHIRP не записать, их в файле нет:\r%2";
inline constexpr const char* kChirpImportFailed = "Список CHIRP не импортирован, набор параметров не изменён.\r%1\r\r%2";

// Several channels at once: the names of their undo steps ("ширина канала, каналы 1–16"; %1 is
// the list of channels) and the fill dialog.
inline constexpr const char* kStepManyRxFrq = "частота приема, каналы %1";
// Each kStepMany text has a single-channel kStep twin; in these, %1 is the list of channels, such
// as "1–16".
inline constexpr const char* kStepManyRxTone = "субтон приема, каналы %1";
inline constexpr const char* kStepManyTxFrq = "частота передачи, каналы %1";
inline constexpr const char* kStepManyTxTone = "субтон передачи, каналы %1";
inline constexpr const char* kStepManyShift = "сдвиг частоты, каналы %1";
inline constexpr const char* kStepManyWidth = "ширина канала, каналы %1";
inline constexpr const char* kStepManyScan = "сканирование, каналы %1";
inline constexpr const char* kStepManyBusyLock = "запрет передачи на занятом канале, каналы %1";
inline constexpr const char* kStepManyChannelOff = "выключение каналов %1";
inline constexpr const char* kStepManyChannelOn = "включение каналов %1";
inline constexpr const char* kStepManyTxInhibit = "запрет передачи, каналы %1";
inline constexpr const char* kStepManyTxAllow = "разрешение передачи, каналы %1";
// The fill and follow steps exist only in this several-channel form.
inline constexpr const char* kStepFill = "заполнение частот, каналы %1";
inline constexpr const char* kStepTxFrqFollows = "частота ПРД = частоте ПРМ, каналы %1";
inline constexpr const char* kStepTxToneFollows = "субтон ПРД = субтону ПРМ, каналы %1";
inline constexpr const char* kStepTakeValues = "значения из сравнения: %1";
inline constexpr const char* kStepTakenChannels = "каналы %1";
inline constexpr const char* kStepTakenSettings = "основные настройки";

// kFillItem ends in an ellipsis because it opens a dialog, captioned kFillCaption.
inline constexpr const char* kFillItem = "Заполнить частоты…";
inline constexpr const char* kTxFrqFollowsItem = "Частота ПРД = частоте ПРМ";
inline constexpr const char* kTxToneFollowsItem = "Субтон ПРД = субтону ПРМ";
inline constexpr const char* kFillCaption = "Заполнение частот";
inline constexpr const char* kFillChannels = "Каналы %1, по порядку";
inline constexpr const char* kFillColumn = "Столбец:";
inline constexpr const char* kFillRx = "ПРМ";
inline constexpr const char* kFillTx = "ПРД";
inline constexpr const char* kFillBoth = "ПРМ и ПРД";
// The units differ: the start frequency and the offset are in megahertz and the step in kilohertz.
// Each kFillBad text gives an example with a decimal comma.
inline constexpr const char* kFillStart = "Начальная частота (МГц):";
inline constexpr const char* kFillStep = "Шаг (кГц):";
inline constexpr const char* kFillOffset = "Сдвиг ПРД от ПРМ (МГц):";
inline constexpr const char* kFillBadStart = "Начальная частота — число мегагерц, например 446,00625.";
inline constexpr const char* kFillBadStep = "Шаг — число килогерц, например 12,5 или -25.";
inline constexpr const char* kFillBadOffset = "Сдвиг ПРД — число мегагерц, например -5 или 4,6.";
// These refusals say that nothing changed, with the reason as %1 after a line break.
inline constexpr const char* kFillRefused = "Частоты не заполнены, набор параметров не изменён.\r%1";
inline constexpr const char* kToneRefused = "Субтон не изменён ни в одном канале.\r%1";
inline constexpr const char* kTakeRefused = "Значения не взяты, набор параметров не изменён.\r%1";

// Comparing the set on screen with a file or with a radio.
inline constexpr const char* kCompareFileItem = "Сравнить с файлом…";
// kCompareWithFile takes the file as %1, while the radio variant takes no argument.
inline constexpr const char* kCompareRadioItem = "Сравнить с радиостанцией";
inline constexpr const char* kTakeValueItem = "Взять значение";
inline constexpr const char* kClearMarksItem = "Снять отметки различий";
inline constexpr const char* kComparePanel = "Различия";
inline constexpr const char* kCompareWithFile = "Набор на экране → файл %1";
inline constexpr const char* kCompareWithRadio = "Набор на экране → радиостанция";
inline constexpr const char* kCompareSame = "Различий нет.";
// %1 counts the differences that are still marked.
inline constexpr const char* kCompareLeft = "Отмечено различий: %1";
inline constexpr const char* kCompareCaption = "Сравнение";
inline constexpr const char* kCompareOpenFailed = "Файл для сравнения не открыт.\r%1";
// The tip of a marked cell or setting: what the other set holds there.
inline constexpr const char* kMarkedTip = "Отличается: %1";

// The series, the exchange journal and the checks of a set before it goes out.
inline constexpr const char* kMenuSeries = "Серийная запись";
inline constexpr const char* kMenuJournal = "Журнал";
inline constexpr const char* kMenuLintSet = "Проверить набор";
inline constexpr const char* kLintCaption = "Проверка набора";
inline constexpr const char* kLintClean = "Замечаний к набору нет.";
inline constexpr const char* kLintFound = "Замечания к набору:\r%1";
// kLintFound only reports the remarks, while kLintAsk adds the question whether to write anyway.
inline constexpr const char* kLintAsk = "Замечания к набору:\r%1\r\rЗаписать всё равно?";
inline constexpr const char* kSeriesCaption = "Серийная запись";
// SeriesDialog shows kSeriesNext after a radio took the set and kSeriesRetry after one that did
// not. kSeriesBusy is shown while a radio is being written.
inline constexpr const char* kSeriesNext = "Подключите следующую радиостанцию и нажмите Enter";
inline constexpr const char* kSeriesRetry =
    "Чтобы повторить, подключите эту радиостанцию снова, или подключите следующую, и нажмите Enter";
inline constexpr const char* kSeriesBusy = "Запись и сверка радиостанции…";
// The & makes the letter М the shortcut that moves to the label field, which is this caption's
// buddy.
inline constexpr const char* kSeriesLabel = "&Метка (серийный номер):";
inline constexpr const char* kSeriesWriteButton = "Записать";
inline constexpr const char* kSeriesEndButton = "Закончить";
// show_state fills %1 with took_ and %2 with radios_, so two sets taken out of three radios read
// "… 2 из 3".
inline constexpr const char* kSeriesCount = "Набор принят радиостанций: %1 из %2";
inline constexpr const char* kSeriesNoneYet = "Радиостанции ещё не записывались.";
inline constexpr const char* kSeriesRadio = "Радиостанция %1";
// %1 is the radio's number and %2 its trimmed label; kSeriesRadio is used when the label is empty.
inline constexpr const char* kSeriesLabelledRadio = "Радиостанция %1 (метка «%2»)";
inline constexpr const char* kSeriesTook = "записана и сверена.";
// %1 is the failure text, the lines of the check's report, or kSeriesNoPort.
inline constexpr const char* kSeriesFailed = "ОШИБКА — %1";
inline constexpr const char* kSeriesNoPort = "порт не открылся.";
inline constexpr const char* kJournalCaption = "Журнал обменов";
// %1 is the cause. The text says the exchange goes on, and RadioLink tells an unwritable journal
// only the first time.
inline constexpr const char* kJournalNotWritten = "Журнал обменов не записан: %1\rОбмен с радиостанцией продолжается.";
inline constexpr const char* kJournalFilterLabel = "&Метка:";
inline constexpr const char* kJournalFilterResult = "&Результат:";
inline constexpr const char* kJournalFilterSince = "&С даты:";
// This is the pattern shown for the date filter, in year-month-day order.
inline constexpr const char* kJournalDatePattern = "ГГГГ-ММ-ДД";
inline constexpr const char* kJournalAllResults = "все";
// Shown when the journal holds no exchange yet; kJournalReadFailed takes its cause as %1.
inline constexpr const char* kJournalEmpty = "В журнале пока нет ни одного обмена.";
inline constexpr const char* kJournalReadFailed = "Журнал не прочитан: %1";
inline constexpr const char* kJournalClose = "Закрыть";

}  // namespace tirel::text
