#pragma once
#include <QString>

namespace registry {

// Hands a chapter to the drill window and shows it drilling that chapter
// from its first question with fresh counts, whether or not a drill window
// was open before.
void launchDrill(const QString& chapter);

} // namespace registry
