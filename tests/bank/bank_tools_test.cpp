// Making and installing bank files never replaces an existing bank.
#include "BankFile.h"

#include "bank/BankBuilder.h"
#include "bank/BankInstall.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace {

using banktest::BankFile;
using banktest::fileBytes;
using banktest::toolPath;

struct Builder {
    const char* name;
    std::function<bool(const std::string&, std::string*)> write;
};

// Each builder test runs every entry in turn under SCOPED_TRACE, so a failure names the builder.
const Builder kBuilders[] = {
    {"sample", [](const std::string& path, std::string* error) { return bank::writeSampleBank(path, error); }},
    {"synthetic", [](const std::string& path, std::string* error) { return bank::writeSyntheticBank(path, 30, 3, error); }},
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An assertion here returns only from writeFile; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(BankBuilders, LeaveAnExistingFileAsItIs)
{
    for (const Builder& builder : kBuilders) {
        SCOPED_TRACE(builder.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("QZ7CD.rsd");
        // A file that is not a bank holds the name: the builder must fail, say "already exists",
        // and leave the bytes untouched.
        writeFile(path, "the user's own bank");
        std::string error;
        EXPECT_FALSE(builder.write(path.toStdString(), &error));
        EXPECT_NE(error.find("already exists"), std::string::npos) << error;
        EXPECT_EQ(fileBytes(path), "the user's own bank");
    }
}

TEST(BankBuilders, FailCleanlyWhereNoFileCanBeMade)
{
    QTemporaryDir dir;
    for (const Builder& builder : kBuilders) {
        SCOPED_TRACE(builder.name);
        // One path lies in a folder that does not exist, and the other is empty.
        for (const QString& path : {dir.filePath("missing folder/QZ7CD.rsd"), QString()}) {
            std::string error;
            EXPECT_FALSE(builder.write(path.toStdString(), &error));
            EXPECT_FALSE(error.empty());
        }
    }
    // A builder must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing folder")));
}

TEST(BankBuilders, AcceptAPathWithAccentsAndApostrophes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("Pat's Übungen/QZ7CD.rsd"));
    // The folder is made first because the builders do not create folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    std::string error;
    ASSERT_TRUE(bank::writeSampleBank(path.toStdString(), &error)) << error;
    EXPECT_GE(BankFile(path.toStdString()).count("Questions"), 150);
}

int runTool(const char* name, const QStringList& arguments, const QProcessEnvironment& environment,
            QString* output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(toolPath(name), arguments);
    // If the tool does not start or does not finish within sixty seconds, the failure names the
    // path that was tried and -1 is returned.
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << name << " did not run: " << process.errorString().toStdString()
                      << " (looked at " << toolPath(name).toStdString() << ")";
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    // A crash gives -1, which no expected exit code (0, 1 or 2) can match.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(MakeBankTool, WritesOnceAndThenRefuses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QZ7CD.rsd");
    const auto environment = QProcessEnvironment::systemEnvironment();
    ASSERT_EQ(runTool("tarvenor-makebank", {path}, environment), 0);
    const QByteArray made = fileBytes(path);
    EXPECT_GE(BankFile(path.toStdString()).count("Questions"), 150);

    QString output;
    EXPECT_EQ(runTool("tarvenor-makebank", {path}, environment, &output), 1);
    EXPECT_TRUE(output.contains("already exists")) << output.toStdString();
    EXPECT_EQ(fileBytes(path), made);
}

TEST(GenBankTool, WritesTheRequestedSizeAndRejectsBadArguments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.rsd");
    const auto environment = QProcessEnvironment::systemEnvironment();
    // Exit code 2 is expected for a missing count, a count that is not a number, and an empty
    // count; a chapter count of "0" gives 1. In no case may a file remain.
    for (const QStringList& bad : {QStringList{path}, QStringList{path, "12x", "3"}, QStringList{path, "12", ""}})
        EXPECT_EQ(runTool("tarvenor-genbank", bad, environment), 2) << bad.join(' ').toStdString();
    EXPECT_EQ(runTool("tarvenor-genbank", {path, "12", "0"}, environment), 1);
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_EQ(runTool("tarvenor-genbank", {path, "1234", "5"}, environment), 0);
    BankFile bank(path.toStdString());
    EXPECT_EQ(bank.count("Questions"), 1234);
    EXPECT_EQ(bank.count("Chapters"), 5);
}

class InstallSampleBank : public ::testing::Test {
protected:
    QTemporaryDir home_;
    QString documents() const { return home_.filePath("Documents"); }
    QString installed() const { return QString::fromStdString(bank::installedBankPath(documents().toStdString())); }
    bank::InstallResult install(std::string* message = nullptr) const
    {
        return bank::installSampleBank(documents().toStdString(), message);
    }
    QStringList leftovers() const
    {
        // Lists every file in the install folder, hidden files included, so anything the install
        // leaves behind shows up.
        return QDir(QFileInfo(installed()).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(InstallSampleBank, CreatesTheFoldersAndABankThatOpens)
{
    EXPECT_EQ(installed(), home_.filePath("Documents/Quillmoor Data/QZ7CD.rsd"));
    std::string message;
    ASSERT_EQ(install(&message), bank::InstallResult::Installed) << message;
    BankFile bank(installed().toStdString());
    banktest::expectWellFormedBank(bank);
    EXPECT_EQ(leftovers(), QStringList{"QZ7CD.rsd"});
}

// Whatever already holds the name (a bank in use, a stray file, a link to a
// bank elsewhere, even a dangling one) is kept exactly as it is.
TEST_F(InstallSampleBank, NeverReplacesWhatIsAlreadyThere)
{
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> occupants = {
        {"own bank", [](const QString& p) { ASSERT_TRUE(bank::writeSyntheticBank(p.toStdString(), 3, 1)); }},
        {"stray file", [](const QString& p) { writeFile(p, "not a bank"); }},
        {"dangling link", [](const QString& p) { ASSERT_TRUE(QFile::link(p + ".nowhere", p)); }},
    };
    for (const auto& [what, occupy] : occupants) {
        SCOPED_TRACE(what);
        // The folder is cleared and remade for each occupant so that one round cannot affect the
        // next.
        QDir(QFileInfo(installed()).path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(installed()).path()));
        occupy(installed());
        const QFileInfo before(installed());
        const QByteArray bytes = fileBytes(installed());

        std::string message;
        EXPECT_EQ(install(&message), bank::InstallResult::AlreadyThere);
        EXPECT_NE(message.find("already"), std::string::npos) << message;
        const QFileInfo after(installed());
        // For the dangling link both reads give empty bytes, so this symlink check is what shows
        // the link was kept.
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(fileBytes(installed()), bytes);
        // The only entry must be the occupant itself.
        EXPECT_EQ(leftovers().size(), 1) << leftovers().join(", ").toStdString();
    }
}

TEST_F(InstallSampleBank, FailsWithoutADocumentsFolder)
{
    std::string message;
    EXPECT_EQ(bank::installSampleBank("", &message), bank::InstallResult::Failed);
    EXPECT_FALSE(message.empty());
}

// The tool finds the Documents folder the way the program does, so HOME and
// the user's XDG folder settings decide where the bank goes.
TEST_F(InstallSampleBank, ToolInstallsIntoTheUsersDocumentsFolderOnce)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    // HOME points into the temporary folder and the XDG settings are removed, so only HOME and the
    // folder-settings file written below decide where Documents is.
    environment.insert("HOME", home_.path());
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DOCUMENTS_DIR");

    QString output;
    ASSERT_EQ(runTool("tarvenor-installbank", {}, environment, &output), 0) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(installed())) << output.toStdString();
    const QByteArray first = fileBytes(installed());

    // A second run still exits 0, but it reports "already" and leaves the first bank's bytes
    // unchanged.
    EXPECT_EQ(runTool("tarvenor-installbank", {}, environment, &output), 0);
    EXPECT_TRUE(output.contains("already")) << output.toStdString();
    EXPECT_EQ(fileBytes(installed()), first);

    // A Documents folder moved elsewhere in the user's folder settings.
    ASSERT_TRUE(QDir(home_.path()).mkpath(".config"));
    writeFile(home_.filePath(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    ASSERT_EQ(runTool("tarvenor-installbank", {}, environment, &output), 0) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home_.filePath("Dokumente/Quillmoor Data/QZ7CD.rsd"))) << output.toStdString();
}

} // namespace
