#pragma once
#include <string>

// Puts the sample bank where the program looks for it:
// <Documents>/Quillmoor Data/QZ7CD.rsd. An existing bank is never replaced.
namespace bank {

enum class InstallResult { Installed, AlreadyThere, Failed };

// The bank's path under a Documents folder.
std::string installedBankPath(const std::string& documentsFolder);

// Creates the "Quillmoor Data" folder when needed, builds the bank beside its
// final name and moves it into place only if no bank has appeared meanwhile.
// *message receives a line for the user: the path installed, the path of the
// bank that was already there, or why it failed.
InstallResult installSampleBank(const std::string& documentsFolder, std::string* message = nullptr);

} // namespace bank
