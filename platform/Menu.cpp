/*
 * Builds a window's menu bar from a flat table of MenuSpec entries, read in order: each entry
 * becomes a menu, a separator or a command item, either on the bar or under an earlier menu. Every
 * entry, menus and separators included, gets a MenuItem wrapping its QAction. Choosing a command
 * item calls the dispatch function with the entry's name, so one table built for several windows
 * reaches each window's own handler. Menus are looked up by name while the table is being built,
 * so a parent must come before its children.
 */
#include "platform/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace plat {

// Every accessor forwards to the QAction the bar made; the MenuItem keeps only a pointer, and the
// action belongs to its menu or bar.
QString MenuItem::Text() const { return action_->text(); }
void MenuItem::setText(const QString& text) { action_->setText(text); }
bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool on) { action_->setEnabled(on); }
bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool on) { action_->setVisible(on); }
QString MenuItem::KeyboardShortcut() const { return action_->shortcut().toString(); }
void MenuItem::Push() { action_->trigger(); }

MenuBar::MenuBar(QString name, const MenuSpec* specs, int count, QWidget* owner,
                 std::function<bool(const QString&)> dispatch)
    : name_(std::move(name)), bar_(new QMenuBar(owner))
{
    bar_->setObjectName(name_);
    // Keeps the bar inside its window rather than handing it to a platform-wide menu bar.
    bar_->setNativeMenuBar(false);
    QSet<QString> shortcuts;
    for (int i = 0; i < count; ++i) {
        const MenuSpec& s = specs[i];
        const QString itemName = QString::fromLatin1(s.name);
        const QString text = QString::fromUtf8(s.text);
        const bool onBar = !s.parent || !*s.parent;
        // Parents are found only among menus already built, so a child listed before its parent
        // stops the program here.
        QMenu* parentMenu = onBar ? nullptr : menus_[QString::fromLatin1(s.parent)];
        if (!onBar && !parentMenu)
            qFatal("menu item %s names unknown menu %s", s.name, s.parent);

        // A menu is an entry that some later entry names as its parent.
        bool isMenu = false;
        for (int j = i + 1; j < count && !isMenu; ++j)
            isMenu = specs[j].parent && itemName == QLatin1String(specs[j].parent);

        QAction* action;
        if (isMenu) {
            QMenu* menu = onBar ? bar_->addMenu(text) : parentMenu->addMenu(text);
            menu->setObjectName(itemName);
            menus_[itemName] = menu;
            action = menu->menuAction();
        } else if (text == QLatin1String("-")) {
            action = parentMenu ? parentMenu->addSeparator() : bar_->addSeparator();
        } else {
            action = onBar ? bar_->addAction(text) : parentMenu->addAction(text);
            // The connection's context is the bar, so it goes away when the bar does; dispatch's
            // result is ignored.
            QObject::connect(action, &QAction::triggered, bar_, [dispatch, itemName] { dispatch(itemName); });
        }
        action->setObjectName(itemName);
        const QString keys = QString::fromLatin1(s.shortcut ? s.shortcut : "");
        if (keys == QLatin1String("Quit")) {
            // "Quit" names the platform's own quit key and makes the item the
            // application's quit command (the application menu's on the Mac).
            QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::Quit);
            if (standard.isEmpty())   // some platforms name none: Ctrl+Q then
                standard << QKeySequence(QStringLiteral("Ctrl+Q"));
            action->setShortcuts(standard);
            action->setMenuRole(QAction::QuitRole);
            shortcuts.insert(keys);
        } else if (!keys.isEmpty() && !shortcuts.contains(keys)) {
            // Qt fires neither of two actions sharing a shortcut: the first keeps it.
            action->setShortcut(QKeySequence(keys));
            shortcuts.insert(keys);
        }
        action->setVisible(s.visible);
        action->setEnabled(s.enabled);
        items_.push_back(std::make_unique<MenuItem>(itemName, action));
    }
}

MenuBar::~MenuBar() = default;

MenuItem* MenuBar::item(const QString& name) const
{
    // Items are kept in table order, so of two entries with one name the first is returned.
    for (const auto& i : items_)
        if (i->Name() == name)
            return i.get();
    return nullptr;
}

} // namespace plat
