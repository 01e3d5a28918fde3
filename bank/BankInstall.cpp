#include "bank/BankInstall.h"

#include "bank/BankBuilder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace bank {
namespace {

bool nameTaken(const fs::path& path)
{
    std::error_code ec;
    // symlink_status: a dangling link still occupies the name.
    return fs::exists(fs::symlink_status(path, ec));
}

InstallResult alreadyThere(const fs::path& target, std::string* message)
{
    if (message)
        *message = "A question bank is already installed at \"" + target.string()
            + "\"; it was left as it is.";
    return InstallResult::AlreadyThere;
}

InstallResult failed(const std::string& reason, std::string* message)
{
    if (message)
        *message = "The question bank was not installed: " + reason;
    return InstallResult::Failed;
}

} // namespace

std::string installedBankPath(const std::string& documentsFolder)
{
    return (fs::path(documentsFolder) / "Quillmoor Data" / "QZ7CD.rsd").string();
}

InstallResult installSampleBank(const std::string& documentsFolder, std::string* message)
{
    if (documentsFolder.empty())
        return failed("there is no Documents folder.", message);

    const fs::path target = installedBankPath(documentsFolder);
    if (nameTaken(target))
        return alreadyThere(target, message);

    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        return failed("cannot create \"" + target.parent_path().string() + "\": " + ec.message(), message);

    const fs::path temporary = target.parent_path() / (".QZ7CD.rsd." + std::to_string(::getpid()) + ".part");
    fs::remove(temporary, ec);   // left over from an interrupted run of the same process id
    std::string error;
    if (!writeSampleBank(temporary.string(), &error))
        return failed(error, message);

    // A hard link, unlike rename, fails when the name is taken, so a bank
    // that appeared while we were building is still never replaced.
    fs::create_hard_link(temporary, target, ec);
    if (ec && ec != std::errc::file_exists && !nameTaken(target)) {
        // Some file systems have no hard links; fall back to a rename.
        fs::rename(temporary, target, ec);
    }
    const std::error_code placed = ec;
    fs::remove(temporary, ec);
    if (placed && nameTaken(target))
        return alreadyThere(target, message);
    if (placed)
        return failed("cannot move the bank into place: " + placed.message(), message);

    if (message)
        *message = "Installed the sample question bank at \"" + target.string() + "\".";
    return InstallResult::Installed;
}

} // namespace bank
