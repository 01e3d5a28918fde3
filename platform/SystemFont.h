#pragma once
#include <QString>
#include <QStringList>

namespace plat {

// The program's windows were laid out at 72 dots an inch, where a point is a
// pixel. Call before the QApplication is made:
// it sets that resolution unless the user's environment sets one.
void useDesignResolution();

// Makes the program's "System" face a 12-point narrow sans serif (a condensed
// or Helvetica cut) when one is installed, so designed texts fit their labels.
void installSystemFont();

// The installed font families by their names, each once, in the order the
// system lists them: the system lists a family that several foundries make
// once per foundry ("C059 [UKWN]", "C059 [urw]").
QStringList installedFamilies();
// A face's family name, without the foundry a listing may have tagged it with.
QString familyName(const QString& face);
// Whether a face, by its family name alone or with a foundry, is installed.
bool isInstalledFamily(const QString& face);

} // namespace plat
