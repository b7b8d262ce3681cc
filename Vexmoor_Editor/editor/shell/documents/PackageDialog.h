#pragma once

#include <QFileDialog>

#include <filesystem>
#include <functional>

namespace vxm {

/// A file dialog in which a package, though it is a directory, is chosen like a file. It blocks only its own window,
/// returns at once and deletes itself.
class PackageDialog : public QFileDialog {
public:
    using Choose = std::function<void(const std::filesystem::path&)>;

    static constexpr std::string_view extension = ".vxmwad";

    /// `window` may be null.
    static void choosePackage(QWidget* window, const std::filesystem::path& folder, Choose choose);
    /// Adds the extension to a name without it, and asks before replacing.
    static void chooseDestination(QWidget* window, const std::filesystem::path& proposal, Choose choose);

private:
    PackageDialog(QWidget* window, const QString& title, const std::filesystem::path& folder, Choose choose);

    void accept() override;
    void directoryWasEntered(const QString& directory);
    void propose(const std::filesystem::path& package);
    void finish(const std::filesystem::path& package);

    Choose choose_;
};

}  // namespace vxm
