#pragma once
#include <QTemporaryDir>

namespace plat::testing {

// Makes the process headless with HOME in a temporary folder, so the user's
// own Documents folder and question bank are never touched, and gives it the
// private runtime folder the program gives itself. Create it before the
// QApplication; it lives as long as the process needs the folder.
class HeadlessHome {
public:
    HeadlessHome();
    QString path() const { return home_.path(); }

private:
    QTemporaryDir home_;
};

} // namespace plat::testing
