#pragma once
// The practice skill sheets of the Pictures folder: one page a skill, drawn
// as a checklist of steps with points, the faults that fail the station and
// a line saying whose sheet it is. The skills and file names are the skill
// sheets window's own table.
#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct SheetStep {
    const char* text;
    int points;          // 0: a heading over the steps that follow
};

struct SheetText {
    const char* file;
    std::vector<SheetStep> steps;
    std::vector<const char*> critical;
};

// SheetText.cpp: the wording of every sheet.
const std::vector<SheetText>& sheetTexts();

// A sheet is 1000 x 1250, the proportions of the window's sheet area and
// near enough those of a letter page.
constexpr int kSheetWidth = 1000;
constexpr int kSheetHeight = 1250;

// The skill a sheet file belongs to, as the window lists it; empty when none.
QString sheetTitle(const char* file);
QImage renderSheet(const SheetText& sheet);

} // namespace art
