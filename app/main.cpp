// The program's entry point: one instance per user, the application object, the main window.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "apposx.h"
#include "mainwindow.h"
#include "programwide.h"
#include "singleinstance.h"

namespace {

// Qt's own plug-in folder stays first, so the platform plug-in is always found; a "plugins"
// folder beside the program may add to it. The start folder is never searched.
void AddProgramPluginFolder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    if (!QFileInfo(beside).isDir()) return;
    QStringList paths = QCoreApplication::libraryPaths();
    if (!paths.contains(beside)) paths.append(beside);
    QCoreApplication::setLibraryPaths(paths);
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 0; i < argc; ++i) commandline.append(QByteArray(argv[i]));

    if (SingleInstance::OtherInstanceRuns(smem)) {
        if (commandline.size() > 1) SingleInstance::HandOver(commandline.at(1));
        return 0;
    }
    SingleInstance::ClaimFirst(smem);

    QApplication::setStyle(QStringLiteral("fusion"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    auto* app = new AppOSX(argc, argv);
    AddProgramPluginFolder();
    QCoreApplication::setOrganizationName(QStringLiteral("Quarnell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quarnell.com"));
    QCoreApplication::setApplicationName(QStringLiteral("VESK Kordanel"));

    auto* window = new MainWindow(nullptr);
    window->show();
    app->exec();

    delete window;
    delete app;
    return 0;
}
