#include "ui/menu_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace tirel {
namespace {

// The Russian layout (ЙЦУКЕН) over the Latin one (QWERTY), key by key.
constexpr char16_t kRussian[] = u"йцукенгшщзхъфывапролджэячсмитьбюё";
constexpr int kLatin[] = {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y, Qt::Key_U,
                          Qt::Key_I, Qt::Key_O, Qt::Key_P, Qt::Key_BracketLeft, Qt::Key_BracketRight,
                          Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G, Qt::Key_H, Qt::Key_J,
                          Qt::Key_K, Qt::Key_L, Qt::Key_Semicolon, Qt::Key_Apostrophe, Qt::Key_Z,
                          Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B, Qt::Key_N, Qt::Key_M, Qt::Key_Comma,
                          Qt::Key_Period, Qt::Key_QuoteLeft};
static_assert(std::size(kRussian) - 1 == std::size(kLatin));

// The letter of the Russian layout on the key `key` of the Latin one; none for another key.
QChar russian_on(int key) {
  for (std::size_t i = 0; i < std::size(kLatin); ++i)
    if (kLatin[i] == key) return QChar(kRussian[i]);
  return {};
}

// Inside an open menu the toolkit compares the typed character with the underlined letters, so
// with the Latin layout on no Cyrillic letter could be typed: the key is passed on as the
// letter of the Russian layout on the same key, where an item is underlined with it.
class LatinMnemonics : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier)) return false;
    const QChar letter = russian_on(k->key());
    if (letter.isNull() || k->text() == QString(letter)) return false;
    const bool underlined = std::any_of(menu->actions().cbegin(), menu->actions().cend(), [&](const QAction* a) {
      const QKeySequence m = QKeySequence::mnemonic(a->text());
      return !m.isEmpty() && QChar(m[0].key()).toLower() == letter;
    });
    if (!underlined) return false;
    QKeyEvent as_russian(QEvent::KeyPress, letter.toUpper().unicode(), k->modifiers(), QString(letter));
    QCoreApplication::sendEvent(menu, &as_russian);
    return true;
  }
};

void open_menu(QMenuBar* bar, QAction* item) {
  if (!bar->isEnabled() || !bar->window()->isEnabled()) return;  // a radio exchange holds the window
  QMenu* menu = item->menu();
  if (!menu) {
    item->trigger();  // "Программатор" has no menu: it runs at once
    return;
  }
  bar->setActiveAction(item);
  // As the toolkit's own Alt+letter does: the first item is picked, so Enter runs it.
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
      menu->setActiveAction(a);
      break;
    }
}

}  // namespace

QString marked(const char* text, int at) {
  QString s = QString::fromUtf8(text);
  if (at >= 0 && at < s.size()) s.insert(at, QLatin1Char('&'));
  return s;
}

int latin_key_of(QChar letter) {
  const char16_t lower = letter.toLower().unicode();
  for (std::size_t i = 0; i < std::size(kLatin); ++i)
    if (kRussian[i] == lower) return kLatin[i];
  return 0;
}

void add_menu_bar_keys(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  const QList<QAction*> items = bar->actions();
  auto* filter = new LatinMnemonics(bar);
  for (QAction* item : items) {
    const QKeySequence own = QKeySequence::mnemonic(item->text());
    if (own.isEmpty()) continue;
    const int latin = latin_key_of(QChar(own[0].key()));
    if (!latin) continue;
    // With the Russian layout on, the key gives both letters; both shortcuts then open the
    // same menu, so neither the one nor the other may be lost as ambiguous.
    if (item->menu()) item->menu()->installEventFilter(filter);
    auto* key = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(latin)), window);
    QObject::connect(key, &QShortcut::activated, bar, [bar, item] { open_menu(bar, item); });
    QObject::connect(key, &QShortcut::activatedAmbiguously, bar, [bar, item] { open_menu(bar, item); });
  }
  if (items.isEmpty()) return;
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
  QObject::connect(f10, &QShortcut::activated, bar, [bar, first = items.first()] { open_menu(bar, first); });
}

}  // namespace tirel
