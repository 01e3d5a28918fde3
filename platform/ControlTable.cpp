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

const char* const kTabIndexProperty = "tarvenorTabIndex";

// "Key=value; Key; Key=\"quoted; text\"" -> map. Quoted values may hold any
// character; \" stands for a quote inside them.
std::map<QString, QString> parseOther(const char* other)
{
    std::map<QString, QString> out;
    const QString s = QString::fromUtf8(other ? other : "");
    int i = 0;
    const int n = s.size();
    while (i < n) {
        while (i < n && (s[i] == QLatin1Char(';') || s[i].isSpace()))
            ++i;
        if (i >= n)
            break;
        int k = i;
        while (k < n && s[k] != QLatin1Char('=') && s[k] != QLatin1Char(';'))
            ++k;
        const QString key = s.mid(i, k - i).trimmed();
        QString value = QStringLiteral("true");
        i = k;
        if (i < n && s[i] == QLatin1Char('=')) {
            ++i;
            while (i < n && s[i] == QLatin1Char(' '))
                ++i;
            if (i < n && s[i] == QLatin1Char('"')) {
                value.clear();
                ++i;
                while (i < n && s[i] != QLatin1Char('"')) {
                    if (s[i] == QLatin1Char('\\') && i + 1 < n && s[i + 1] == QLatin1Char('"'))
                        ++i;
                    value += s[i++];
                }
                ++i;
            } else {
                int e = i;
                while (e < n && s[e] != QLatin1Char(';'))
                    ++e;
                value = s.mid(i, e - i).trimmed();
                i = e;
            }
        }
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
    "Value", "Maximum", "Mode", "Period", "Facing", "HelpTag", "EraseBackground",
};

bool truthy(const QString& v) { return v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 && v != QLatin1String("0"); }

QColor colour(const QString& v) { return QColor(v.startsWith(QLatin1Char('#')) ? v : QLatin1Char('#') + v); }

std::unique_ptr<Control> make(Window& w, const ControlSpec& s, QWidget* parent)
{
    const QString name = QString::fromLatin1(s.name);
    switch (s.kind) {
    case Kind::PushButton: return std::make_unique<PushButton>(&w, name, parent);
    case Kind::TextField: return std::make_unique<TextField>(&w, name, parent);
    case Kind::Label: return std::make_unique<Label>(&w, name, parent);
    case Kind::GroupBox: return std::make_unique<GroupBox>(&w, name, parent);
    case Kind::Canvas: return std::make_unique<Canvas>(&w, name, parent);
    case Kind::Timer: return std::make_unique<Timer>(&w, name);
    case Kind::MagicSpellerTA: return std::make_unique<MagicSpellerTA>(&w, name, parent);
    case Kind::Listbox: return std::make_unique<Listbox>(&w, name, parent);
    case Kind::RadioButton: return std::make_unique<RadioButton>(&w, name, parent);
    case Kind::PopupArrow: return std::make_unique<PopupArrow>(&w, name, parent);
    case Kind::TextArea: return std::make_unique<TextArea>(&w, name, parent);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(&w, name, parent);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(&w, name, parent);
    case Kind::ComboBox: return std::make_unique<ComboBox>(&w, name, parent);
    case Kind::CheckBox: return std::make_unique<CheckBox>(&w, name, parent);
    case Kind::Rectangle: return std::make_unique<Rectangle>(&w, name, parent);
    case Kind::MoviePlayer: return std::make_unique<MoviePlayer>(&w, name, parent);
    case Kind::ImageWell: return std::make_unique<ImageWell>(&w, name, parent);
    case Kind::Line: return std::make_unique<Line>(&w, name, parent);
    case Kind::TextList: return std::make_unique<TextList>(&w, name, parent);
    }
    return nullptr;
}

void applyText(Control& c, const QString& text, const std::map<QString, QString>& o)
{
    if (auto* b = dynamic_cast<PushButton*>(&c)) b->setCaption(text);
    else if (auto* t = dynamic_cast<TextField*>(&c)) t->setText(text);
    else if (auto* l = dynamic_cast<Label*>(&c)) l->setText(text);
    else if (auto* g = dynamic_cast<GroupBox*>(&c)) g->setCaption(text);
    else if (auto* a = dynamic_cast<TextArea*>(&c)) a->setText(text);
    else if (auto* r = dynamic_cast<RadioButton*>(&c)) r->setCaption(text);
    else if (auto* k = dynamic_cast<CheckBox*>(&c)) k->setCaption(text);
    else if (auto* p = dynamic_cast<PopupMenu*>(&c)) {
        if (!text.isEmpty())
            p->setInitialValue(text);
        if (auto it = o.find(QStringLiteral("ListIndex")); it != o.end())
            p->setListIndex(it->second.toInt());
        else if (!text.isEmpty() && c.kind() == Kind::PopupMenu)
            p->setListIndex(0);
    } else if (auto* lb = dynamic_cast<Listbox*>(&c)) {
        for (const QString& row : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lb->AddRow(row.split(QLatin1Char('\t')));
    }
}

void applyOther(Control& c, const std::map<QString, QString>& o)
{
    auto has = [&](const char* k) { return o.count(QString::fromLatin1(k)) != 0; };
    auto val = [&](const char* k) { return o.at(QString::fromLatin1(k)); };
    auto on = [&](const char* k) { return truthy(val(k)); };

    if (has("HelpTag")) c.setHelpTag(val("HelpTag"));
    if (has("Bold")) c.setBold(on("Bold"));
    if (has("TextSize")) c.setTextSize(val("TextSize").toDouble());
    if (has("TextFont")) c.setTextFont(val("TextFont"));
    if (has("Underline")) {
        if (QWidget* w = c.widget()) {
            QFont f = w->font();
            f.setUnderline(on("Underline"));
            w->setFont(f);
        }
    }

    if (auto* b = dynamic_cast<PushButton*>(&c)) {
        if (has("Default")) b->setDefault(on("Default"));
        if (has("Cancel")) b->setCancel(on("Cancel"));
    } else if (auto* t = dynamic_cast<TextField*>(&c)) {
        if (has("TextColor")) t->setTextColor(colour(val("TextColor")));
        if (has("BackColor")) t->setBackColor(colour(val("BackColor")));
        if (has("Border")) t->setBorder(on("Border"));
        if (has("Password")) t->setPassword(on("Password"));
        if (has("ReadOnly")) t->setReadOnly(on("ReadOnly"));
        if (has("LimitText")) t->setLimitText(val("LimitText").toInt());
        if (has("Alignment")) t->setAlignment(val("Alignment").toInt());
    } else if (auto* l = dynamic_cast<Label*>(&c)) {
        if (has("TextColor")) l->setTextColor(colour(val("TextColor")));
        if (has("TextAlign")) l->setTextAlign(val("TextAlign").toInt());
        if (has("Multiline")) l->setMultiline(on("Multiline"));
        if (has("Transparent")) l->setTransparent(on("Transparent"));
        if (has("BackColor")) l->setBackColor(colour(val("BackColor")));
    } else if (auto* a = dynamic_cast<TextArea*>(&c)) {
        if (has("TextColor")) a->setTextColor(colour(val("TextColor")));
        if (has("BackColor")) a->setBackColor(colour(val("BackColor")));
        if (has("Border")) a->setBorder(on("Border"));
        else if (c.kind() == Kind::MagicSpellerTA) a->setBorder(false);
        if (has("Styled")) a->setStyled(on("Styled"));
        if (has("ReadOnly")) a->setReadOnly(on("ReadOnly"));
        else if (c.kind() == Kind::MagicSpellerTA) a->setReadOnly(true);
        if (has("ScrollbarVertical")) a->setScrollbarVertical(on("ScrollbarVertical"));
        if (has("Alignment")) a->setAlignment(val("Alignment").toInt());
        if (has("Multiline")) a->setMultiline(on("Multiline"));
    } else if (auto* lb = dynamic_cast<Listbox*>(&c)) {
        if (has("ColumnCount")) lb->setColumnCount(val("ColumnCount").toInt());
        if (has("ColumnWidths")) lb->setColumnWidths(val("ColumnWidths"));
        if (has("HasHeading")) lb->setHasHeading(on("HasHeading"));
        if (has("HeadingIndex")) lb->setHeadingIndex(val("HeadingIndex").toInt());
        if (has("EnableDrag")) lb->setEnableDrag(on("EnableDrag"));
        if (has("ScrollbarHorizontal")) lb->setScrollbarHorizontal(on("ScrollbarHorizontal"));
    } else if (auto* r = dynamic_cast<RadioButton*>(&c)) {
        if (has("Value")) r->setValue(on("Value"));
    } else if (auto* k = dynamic_cast<CheckBox*>(&c)) {
        if (has("Value")) k->setValue(on("Value"));
    } else if (auto* p = dynamic_cast<ProgressBar*>(&c)) {
        if (has("Maximum")) p->setMaximum(val("Maximum").toInt());
        if (has("Value")) p->setValue(val("Value").toInt());
    } else if (auto* tm = dynamic_cast<Timer*>(&c)) {
        if (has("Period")) tm->setPeriod(val("Period").toInt());
        if (has("Mode")) tm->setMode(val("Mode").toInt());
    } else if (auto* pa = dynamic_cast<PopupArrow*>(&c)) {
        if (has("Facing")) pa->setFacing(val("Facing").toInt());
    } else if (auto* rc = dynamic_cast<Rectangle*>(&c)) {
        if (has("FillColor")) rc->setFillColor(colour(val("FillColor")));
        if (has("BorderWidth")) rc->setBorderWidth(val("BorderWidth").toInt());
        if (has("TopLeftColor") || has("BottomRightColor"))
            rc->setBorderColors(has("TopLeftColor") ? colour(val("TopLeftColor")) : QColor(Qt::black),
                                has("BottomRightColor") ? colour(val("BottomRightColor")) : QColor(Qt::black));
    } else if (auto* cv = dynamic_cast<Canvas*>(&c)) {
        if (has("EraseBackground")) cv->setEraseBackground(on("EraseBackground"));
    } else if (auto* ln = dynamic_cast<Line*>(&c)) {
        if (has("FillColor")) ln->setLineColor(colour(val("FillColor")));
        if (has("BorderWidth")) ln->setLineWidth(val("BorderWidth").toInt());
    }
}

} // namespace

QStringList unknownSettingKeys(const char* other)
{
    QStringList unknown;
    for (const auto& [key, value] : parseOther(other)) {
        bool known = false;
        for (const char* k : kSettingKeys)
            known = known || key == QLatin1String(k);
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
    checkSettingKeys(specs, count);
    for (int i = 0; i < count; ++i) {
        const ControlSpec& s = specs[i];
        Control* parent = (s.parent && *s.parent) ? window.findControl(QString::fromLatin1(s.parent)) : nullptr;
        if (s.parent && *s.parent && !parent)
            qFatal("control %s names parent %s before it exists", s.name, s.parent);
        QWidget* parentWidget = parent ? parent->widget() : window.surface();
        std::unique_ptr<Control> c = make(window, s, parentWidget);
        c->setParentControl(parent);
        if (QWidget* w = c->widget())
            w->setProperty(kTabIndexProperty, s.tabIndex);
        const auto other = parseOther(s.other);
        if (s.kind != Kind::Timer) {
            c->setBounds(s.left, s.top, s.width, s.height);
            applyText(*c, QString::fromUtf8(s.text ? s.text : ""), other);
        }
        applyOther(*c, other);
        if (s.backdrop) {
            if (auto* cv = dynamic_cast<Canvas*>(c.get()))
                cv->setDesignedBackdrop(s.backdrop);
            else if (auto* iw = dynamic_cast<ImageWell*>(c.get()))
                iw->setImage(s.backdrop());
        }
        if (s.kind != Kind::Timer) {
            c->setEnabled(s.enabled);
            c->setVisible(s.visible);
        }
        window.addControl(std::move(c));
    }
}

int designedTabIndex(Control& control)
{
    QWidget* w = control.widget();
    return w ? w->property(kTabIndexProperty).toInt() : 0;
}

void applyTabOrder(Window& window, const ControlSpec* specs, int count)
{
    struct Entry { int tab; int order; QString name; };
    std::map<QString, std::vector<Entry>> children;
    for (int i = 0; i < count; ++i)
        if (specs[i].kind != Kind::Timer)
            children[QString::fromLatin1(specs[i].parent ? specs[i].parent : "")].push_back(
                {specs[i].tabIndex, i, QString::fromLatin1(specs[i].name)});
    std::vector<QWidget*> chain;
    std::function<void(const QString&)> visit = [&](const QString& parent) {
        auto it = children.find(parent);
        if (it == children.end())
            return;
        std::vector<Entry> entries = it->second;
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tab < b.tab; });
        for (const Entry& e : entries) {
            // Qt links only widgets that take the focus.
            if (Control* c = window.findControl(e.name); c && c->widget() && c->widget()->focusPolicy() != Qt::NoFocus)
                chain.push_back(c->widget());
            visit(e.name);
        }
    };
    visit(QString());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace plat
