/*
 * Builds a window's controls from a table of ControlSpec lines. createControls first stops the
 * program on any settings key that no kind reads. It then goes through each line in order: it
 * makes the control of that kind on its parent's widget or the window's surface, places it,
 * applies its text, its parsed settings and its backdrop, then its enabled and visible state, and
 * hands it to the window. A parent is looked up by name among the controls already added, so it
 * must come earlier in the table. Each widget carries its table tab index as a property;
 * applyTabOrder chains focus depth-first from the table's parent names.
 */
#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/TextList.h"
#include "platform/Window.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace plat {

namespace {

// The name of the dynamic property that keeps each widget's designed tab index, read back by
// designedTabIndex.
const char* const kTabIndexProperty = "tarvenorTabIndex";

// "Key=value; Key; Key=\"quoted; text\"" -> map. Quoted values may hold any
// character; \" stands for a quote inside them.
std::map<QString, QString> parseOther(const char* other)
{
    // A null string parses as empty, giving an empty map.
    std::map<QString, QString> out;
    const QString s = QString::fromUtf8(other ? other : "");
    int i = 0;
    const int n = s.size();
    while (i < n) {
        // Semicolons and whitespace between entries are skipped, so ";;" or trailing separators
        // add no entry.
        while (i < n && (s[i] == QLatin1Char(';') || s[i].isSpace()))
            ++i;
        if (i >= n)
            break;
        int k = i;
        // A key runs up to '=' or ';'; a key with no '=' keeps "true". "Bold; TextSize=20" gives
        // Bold=true and TextSize=20.
        while (k < n && s[k] != QLatin1Char('=') && s[k] != QLatin1Char(';'))
            ++k;
        const QString key = s.mid(i, k - i).trimmed();
        QString value = QStringLiteral("true");
        i = k;
        if (i < n && s[i] == QLatin1Char('=')) {
            ++i;
            // Only spaces, not other whitespace, are skipped after '='.
            while (i < n && s[i] == QLatin1Char(' '))
                ++i;
            if (i < n && s[i] == QLatin1Char('"')) {
                value.clear();
                ++i;
                while (i < n && s[i] != QLatin1Char('"')) {
                    // Only a backslash that precedes a quote is dropped; any other backslash
                    // stays. The quoted text a\"b gives a"b.
                    if (s[i] == QLatin1Char('\\') && i + 1 < n && s[i + 1] == QLatin1Char('"'))
                        ++i;
                    value += s[i++];
                }
                // Steps over the closing quote; with no closing quote, i has already reached n and
                // the scan ends.
                ++i;
            } else {
                int e = i;
                while (e < n && s[e] != QLatin1Char(';'))
                    ++e;
                // An unquoted value runs to the next ';' and is trimmed, so "TextSize = 20 " gives
                // "20".
                value = s.mid(i, e - i).trimmed();
                i = e;
            }
        }
        // A repeated key keeps its last value.
        out[key] = value;
    }
    return out;
}

// The keys applyOther and applyText read, and AcceptTabs, which a designed
// field carries although Tab already moves on from every field; anything
// else in a table is a slip.
const char* const kSettingKeys[] = {
    "AcceptTabs",
    "Bold", "Underline", "Default", "Cancel", "TextSize", "TextFont", "TextAlign", "Alignment", "TextColor",
    "BackColor", "FillColor", "TopLeftColor", "BottomRightColor", "BorderWidth", "Multiline", "Transparent",
    "Border", "Password", "ReadOnly", "LimitText", "Styled", "ScrollbarVertical", "ScrollbarHorizontal",
    "ColumnCount", "ColumnWidths", "HasHeading", "HeadingIndex", "InitialValue", "ListIndex", "EnableDrag",
    "Value", "Maximum", "Mode", "Period", "Facing", "HelpTag", "EraseBackground", "Stretch", "WrapRows",
};

bool truthy(const QString& text)
{
    // Any value but "false" in any case, or "0", is on; "Bold=" gives an empty value, which counts
    // as on.
    return text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 && text != QLatin1String("0");
}

QColor colour(const QString& text)
{
    // A missing '#' is added, so "FF0000" and "#FF0000" give the same colour.
    return QColor(text.startsWith(QLatin1Char('#')) ? text : QLatin1Char('#') + text);
}

std::unique_ptr<Control> make(Window& window, const ControlSpec& spec, QWidget* parent)
{
    const QString name = QString::fromLatin1(spec.name);
    switch (spec.kind) {
    case Kind::PushButton: return std::make_unique<PushButton>(&window, name, parent);
    case Kind::TextField: return std::make_unique<TextField>(&window, name, parent);
    case Kind::Label: return std::make_unique<Label>(&window, name, parent);
    case Kind::GroupBox: return std::make_unique<GroupBox>(&window, name, parent);
    case Kind::Canvas: return std::make_unique<Canvas>(&window, name, parent);
    case Kind::Timer: return std::make_unique<Timer>(&window, name);
    case Kind::MagicSpellerTA: return std::make_unique<MagicSpellerTA>(&window, name, parent);
    case Kind::Listbox: return std::make_unique<Listbox>(&window, name, parent);
    case Kind::RadioButton: return std::make_unique<RadioButton>(&window, name, parent);
    case Kind::PopupArrow: return std::make_unique<PopupArrow>(&window, name, parent);
    case Kind::TextArea: return std::make_unique<TextArea>(&window, name, parent);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(&window, name, parent);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(&window, name, parent);
    case Kind::ComboBox: return std::make_unique<ComboBox>(&window, name, parent);
    case Kind::CheckBox: return std::make_unique<CheckBox>(&window, name, parent);
    case Kind::Rectangle: return std::make_unique<Rectangle>(&window, name, parent);
    case Kind::MoviePlayer: return std::make_unique<MoviePlayer>(&window, name, parent);
    case Kind::ImageWell: return std::make_unique<ImageWell>(&window, name, parent);
    case Kind::Line: return std::make_unique<Line>(&window, name, parent);
    case Kind::TextList: return std::make_unique<TextList>(&window, name, parent);
    }
    return nullptr;
}

void applyText(Control& control, const QString& text, const std::map<QString, QString>& settings)
{
    // The first class that matches wins; each control gets only one branch.
    if (auto* button = dynamic_cast<PushButton*>(&control)) button->setCaption(text);
    else if (auto* field = dynamic_cast<TextField*>(&control)) field->setText(text);
    else if (auto* label = dynamic_cast<Label*>(&control)) label->setText(text);
    else if (auto* box = dynamic_cast<GroupBox*>(&control)) box->setCaption(text);
    else if (auto* area = dynamic_cast<TextArea*>(&control)) area->setText(text);
    else if (auto* radio = dynamic_cast<RadioButton*>(&control)) radio->setCaption(text);
    else if (auto* check = dynamic_cast<CheckBox*>(&control)) check->setCaption(text);
    else if (auto* popup = dynamic_cast<PopupMenu*>(&control)) {
        // For a popup, a non-empty text is its initial value.
        if (!text.isEmpty())
            popup->setInitialValue(text);
        // An explicit ListIndex wins. Otherwise only a control of kind PopupMenu with text starts
        // on row 0, so another kind handled as a PopupMenu is left without a selection.
        if (auto it = settings.find(QStringLiteral("ListIndex")); it != settings.end())
            popup->setListIndex(it->second.toInt());
        else if (!text.isEmpty() && control.kind() == Kind::PopupMenu)
            popup->setListIndex(0);
    } else if (auto* list = dynamic_cast<Listbox*>(&control)) {
        // Each non-empty line is a row, and tabs split it into cells. "a\tb\nc" gives the rows [a,
        // b] and [c].
        for (const QString& row : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            list->AddRow(row.split(QLatin1Char('\t')));
    }
}

void applyOther(Control& control, const std::map<QString, QString>& settings)
{
    // setting uses at, so it is called only after has has confirmed the key.
    auto has = [&](const char* key) { return settings.count(QString::fromLatin1(key)) != 0; };
    auto setting = [&](const char* key) { return settings.at(QString::fromLatin1(key)); };
    auto on = [&](const char* key) { return truthy(setting(key)); };

    // The font and help settings apply to every kind with a widget; the branches below then apply
    // the settings of one class only.
    if (has("HelpTag")) control.setHelpTag(setting("HelpTag"));
    if (has("Bold")) control.setBold(on("Bold"));
    if (has("TextSize")) control.setTextSize(setting("TextSize").toDouble());
    if (has("TextFont")) control.setTextFont(setting("TextFont"));
    if (has("Underline")) {
        if (QWidget* widget = control.widget()) {
            QFont font = widget->font();
            font.setUnderline(on("Underline"));
            widget->setFont(font);
        }
    }

    if (auto* button = dynamic_cast<PushButton*>(&control)) {
        if (has("Default")) button->setDefault(on("Default"));
        if (has("Cancel")) button->setCancel(on("Cancel"));
    } else if (auto* field = dynamic_cast<TextField*>(&control)) {
        if (has("TextColor")) field->setTextColor(colour(setting("TextColor")));
        if (has("BackColor")) field->setBackColor(colour(setting("BackColor")));
        if (has("Border")) field->setBorder(on("Border"));
        if (has("Password")) field->setPassword(on("Password"));
        if (has("ReadOnly")) field->setReadOnly(on("ReadOnly"));
        if (has("LimitText")) field->setLimitText(setting("LimitText").toInt());
        if (has("Alignment")) field->setAlignment(setting("Alignment").toInt());
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        if (has("TextColor")) label->setTextColor(colour(setting("TextColor")));
        if (has("TextAlign")) label->setTextAlign(setting("TextAlign").toInt());
        if (has("Multiline")) label->setMultiline(on("Multiline"));
        if (has("Transparent")) label->setTransparent(on("Transparent"));
        if (has("BackColor")) label->setBackColor(colour(setting("BackColor")));
    } else if (auto* area = dynamic_cast<TextArea*>(&control)) {
        if (has("TextColor")) area->setTextColor(colour(setting("TextColor")));
        if (has("BackColor")) area->setBackColor(colour(setting("BackColor")));
        // A spelling text area given no Border gets none, and one given no ReadOnly becomes
        // read-only; a plain text area keeps its defaults.
        if (has("Border")) area->setBorder(on("Border"));
        else if (control.kind() == Kind::MagicSpellerTA) area->setBorder(false);
        if (has("Styled")) area->setStyled(on("Styled"));
        if (has("ReadOnly")) area->setReadOnly(on("ReadOnly"));
        else if (control.kind() == Kind::MagicSpellerTA) area->setReadOnly(true);
        if (has("ScrollbarVertical")) area->setScrollbarVertical(on("ScrollbarVertical"));
        if (has("Alignment")) area->setAlignment(setting("Alignment").toInt());
        if (has("Multiline")) area->setMultiline(on("Multiline"));
    } else if (auto* list = dynamic_cast<Listbox*>(&control)) {
        if (has("ColumnCount")) list->setColumnCount(setting("ColumnCount").toInt());
        if (has("ColumnWidths")) list->setColumnWidths(setting("ColumnWidths"));
        if (has("HasHeading")) list->setHasHeading(on("HasHeading"));
        if (has("HeadingIndex")) list->setHeadingIndex(setting("HeadingIndex").toInt());
        if (has("EnableDrag")) list->setEnableDrag(on("EnableDrag"));
        if (has("ScrollbarHorizontal")) list->setScrollbarHorizontal(on("ScrollbarHorizontal"));
        if (has("WrapRows")) list->setWrapRows(on("WrapRows"));
    } else if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
        if (has("Value")) radio->setValue(on("Value"));
        if (has("TextColor")) radio->setTextColor(colour(setting("TextColor")));
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        if (has("Value")) check->setValue(on("Value"));
        if (has("TextColor")) check->setTextColor(colour(setting("TextColor")));
    } else if (auto* bar = dynamic_cast<ProgressBar*>(&control)) {
        if (has("Maximum")) bar->setMaximum(setting("Maximum").toInt());
        if (has("Value")) bar->setValue(setting("Value").toInt());
    } else if (auto* timer = dynamic_cast<Timer*>(&control)) {
        if (has("Period")) timer->setPeriod(setting("Period").toInt());
        if (has("Mode")) timer->setMode(setting("Mode").toInt());
    } else if (auto* arrow = dynamic_cast<PopupArrow*>(&control)) {
        if (has("Facing")) arrow->setFacing(setting("Facing").toInt());
    } else if (auto* rectangle = dynamic_cast<Rectangle*>(&control)) {
        if (has("FillColor")) rectangle->setFillColor(colour(setting("FillColor")));
        if (has("BorderWidth")) rectangle->setBorderWidth(setting("BorderWidth").toInt());
        // One border colour given alone leaves the other black.
        if (has("TopLeftColor") || has("BottomRightColor"))
            rectangle->setBorderColors(has("TopLeftColor") ? colour(setting("TopLeftColor")) : QColor(Qt::black),
                                has("BottomRightColor") ? colour(setting("BottomRightColor")) : QColor(Qt::black));
    } else if (auto* canvas = dynamic_cast<Canvas*>(&control)) {
        if (has("EraseBackground")) canvas->setEraseBackground(on("EraseBackground"));
        if (has("Stretch")) canvas->setStretch(on("Stretch"));
    } else if (auto* line = dynamic_cast<Line*>(&control)) {
        // A line reads FillColor as its colour and BorderWidth as its thickness.
        if (has("FillColor")) line->setLineColor(colour(setting("FillColor")));
        if (has("BorderWidth")) line->setLineWidth(setting("BorderWidth").toInt());
    }
}

} // namespace

// Keys come from a map, so each unknown key is listed once, in sorted order.
QStringList unknownSettingKeys(const char* other)
{
    QStringList unknown;
    for (const auto& [key, value] : parseOther(other)) {
        bool known = false;
        for (const char* knownKey : kSettingKeys)
            known = known || key == QLatin1String(knownKey);
        if (!known)
            unknown << key;
    }
    return unknown;
}

void checkSettingKeys(const ControlSpec* specs, int count)
{
    for (int i = 0; i < count; ++i) {
        const QStringList unknown = unknownSettingKeys(specs[i].other);
        if (!unknown.isEmpty())
            qFatal("control %s: unknown setting %s", specs[i].name, qPrintable(unknown.join(QStringLiteral(", "))));
    }
}

void createControls(Window& window, const ControlSpec* specs, int count)
{
    // The whole table is checked before any control is made, so a bad key stops the program with
    // nothing built.
    checkSettingKeys(specs, count);
    for (int i = 0; i < count; ++i) {
        const ControlSpec& spec = specs[i];
        // A null or empty parent name means the window itself.
        const bool nested = spec.parent && *spec.parent;
        Control* parent = nested ? window.findControl(QString::fromLatin1(spec.parent)) : nullptr;
        if (nested && !parent)
            qFatal("control %s names parent %s before it exists", spec.name, spec.parent);
        // Children go on their parent's widget; the others go on the window's surface.
        QWidget* parentWidget = parent ? parent->widget() : window.surface();
        std::unique_ptr<Control> control = make(window, spec, parentWidget);
        control->setParentControl(parent);
        if (QWidget* widget = control->widget())
            widget->setProperty(kTabIndexProperty, spec.tabIndex);
        const auto other = parseOther(spec.other);
        if (spec.kind != Kind::Timer) {
            // setBounds runs after setParentControl, so it subtracts the parent's window position.
            // A child at left 50 under a parent at 40 gets widget x 10. Timers take no place and
            // no text.
            control->setBounds(spec.left, spec.top, spec.width, spec.height);
            applyText(*control, QString::fromUtf8(spec.text ? spec.text : ""), other);
        }
        applyOther(*control, other);
        // A canvas is handed the accessor itself, while an image well gets the picture the
        // accessor returns now.
        if (spec.backdrop) {
            if (auto* canvas = dynamic_cast<Canvas*>(control.get()))
                canvas->setDesignedBackdrop(spec.backdrop);
            else if (auto* well = dynamic_cast<ImageWell*>(control.get()))
                well->setImage(spec.backdrop());
        }
        if (spec.kind != Kind::Timer) {
            // Enabled and visible state are set after all settings.
            control->setEnabled(spec.enabled);
            control->setVisible(spec.visible);
        }
        // The window takes ownership; later lines can find this control by name as their parent.
        window.addControl(std::move(control));
    }
}

int designedTabIndex(Control& control)
{
    QWidget* widget = control.widget();
    // Gives 0 for a control with no widget or without the property.
    return widget ? widget->property(kTabIndexProperty).toInt() : 0;
}

void applyTabOrder(Window& window, const ControlSpec* specs, int count)
{
    // order is the table position; stable_sort keeps it among equal tab indices.
    struct Entry { int tab; int order; QString name; };
    std::map<QString, std::vector<Entry>> children;
    // Controls are grouped by parent name, with "" for the window; timers are left out.
    for (int i = 0; i < count; ++i)
        if (specs[i].kind != Kind::Timer)
            children[QString::fromLatin1(specs[i].parent ? specs[i].parent : "")].push_back(
                {specs[i].tabIndex, i, QString::fromLatin1(specs[i].name)});
    std::vector<QWidget*> chain;
    // Depth-first: right after each control come its own children, so a container's controls
    // follow it. With root A at tab 2 and B at tab 1, and C and D inside B, the chain is B, C, D,
    // A.
    std::function<void(const QString&)> visit = [&](const QString& parent) {
        auto it = children.find(parent);
        if (it == children.end())
            return;
        std::vector<Entry> entries = it->second;
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tab < b.tab; });
        for (const Entry& entry : entries) {
            // Qt links only widgets that take the focus.
            Control* control = window.findControl(entry.name);
            // A control that takes no focus is left out of the chain, but its children are still
            // visited.
            if (control && control->widget() && control->widget()->focusPolicy() != Qt::NoFocus)
                chain.push_back(control->widget());
            visit(entry.name);
        }
    };
    visit(QString());
    // Only consecutive pairs are linked; a chain of fewer than two widgets sets nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace plat
