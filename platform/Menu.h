#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace plat {

// One designed menu or item. `parent` "" = on the bar itself. Text "-" is a
// separator. Shortcut as the user sees it: "Ctrl+Q" (Cmd on the Mac).
struct MenuSpec {
    const char* name;
    const char* parent;
    const char* text;
    const char* shortcut = "";
    bool visible = true;
    bool enabled = true;
};

class MenuItem {
public:
    MenuItem(QString name, QAction* action) : name_(std::move(name)), action_(action) {}
    const QString& Name() const { return name_; }
    QString Text() const;
    void setText(const QString& text);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    QString KeyboardShortcut() const;
    QAction* action() const { return action_; }
    void Push();                        // as if the user chose it
private:
    QString name_;
    QAction* action_;
};

// A menu bar built from a table. The same table may be built for several
// windows; each build dispatches to the window that owns it.
class MenuBar {
public:
    MenuBar(QString name, const MenuSpec* specs, int count, QWidget* owner,
            std::function<bool(const QString&)> dispatch);
    ~MenuBar();
    const QString& Name() const { return name_; }
    QMenuBar* bar() const { return bar_; }
    MenuItem* item(const QString& name) const;
    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
private:
    QString name_;
    QMenuBar* bar_;
    std::map<QString, QMenu*> menus_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace plat
