#pragma once
#include <QString>

namespace plat::files {

// The folder holding the executable; Resources/, Pictures/, Video/,
// "base dictionary"/ and splash1.aif live inside it. Tests may move it.
QString applicationFolder();
void setApplicationFolder(const QString& folder);   // empty = the executable's folder
QString resourcesFolder();                         // <app>/Resources, or empty when missing
QString documentsFolder();                         // the user's Documents folder

// A child of a folder named by a bare file name: anything with a path
// separator, "..", or an empty name yields an empty result (no such file).
// Unless letterCase is Qt::CaseSensitive, an existing entry whose name differs
// only in letter case is found too ("pictures" finds "Pictures"); otherwise
// the path of the name, existing or not.
QString childOf(const QString& folder, const QString& bareName,
                Qt::CaseSensitivity letterCase = Qt::CaseInsensitive);

} // namespace plat::files
