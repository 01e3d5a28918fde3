/*
 * Two start-up steps for a Qt program. The first sets XDG_RUNTIME_DIR to a per-user folder under
 * the temp path when the environment has none. The second installs a message handler that drops
 * two sound-server warnings and passes every other message to the handler that was installed
 * before it.
 */
#include "platform/QuietStart.h"

#include <QDir>
#include <QString>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

QtMessageHandler before = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!isStartNote(type, text))
        before(type, context, text);
}

} // namespace

void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return;
    // The folder Qt would fall back to, made as Qt makes it: this user's own, 0700.
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + QFile::decodeName(user->pw_name));
    // A failed mkdir is not checked here: the folder may already exist, and the stat test below
    // decides either way.
    mkdir(folder.constData(), 0700);
    struct stat st {};
    // The folder is used only if it is a directory owned by this effective user with mode exactly
    // 0700. Otherwise the variable stays unset and Qt's own fallback, with its warning, takes
    // over.
    if (stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid()
        && (st.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", folder);
}

void quietStartNotes()
{
    before = qInstallMessageHandler(handle);
}

bool isStartNote(QtMsgType type, const QString& text)
{
    return type == QtWarningMsg
        && (text.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"))
            || text.startsWith(QLatin1String("PulseAudioService: Connection failure")));
}

} // namespace plat
