/*
 * Registers the compiled-in resource collections once per process and maps a display theme's
 * number to its picture folder, at which the "theme" search path is pointed. Selecting a theme
 * only sets that path, so call VeskInitResources() before loading pictures through it.
 */
#include "VeskResources.h"

#include <QDir>
#include <QtGlobal>

// Outside any namespace: the registration functions are global symbols.
static void RegisterAll() {
    Q_INIT_RESOURCE(CommonImages);
    Q_INIT_RESOURCE(VeskKordanel);
    Q_INIT_RESOURCE(classic);
    // The collection is called VESKLive-grey; a hyphen cannot stand in a C++ name, so the macro
    // takes an underscore.
    Q_INIT_RESOURCE(VESKLive_grey);
    Q_INIT_RESOURCE(VESKLive_gold);
    Q_INIT_RESOURCE(VESKLive_grey3D);
    Q_INIT_RESOURCE(Fonts);
    Q_INIT_RESOURCE(veskstyles);
    Q_INIT_RESOURCE(Translations);
}

void VeskInitResources() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAll();
}

QStringList VeskFontFamilies() {
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed")};
}

QString VeskThemeFolder(int theme) {
    static const char* const folders[] = {":/classic", ":/VESKLive-grey", ":/VESKLive-gold",
                                          ":/VESKLive-grey3D"};
    if (theme < 0 || theme > 3) return QString();
    return QLatin1String(folders[theme]);
}

bool VeskSelectTheme(int theme) {
    const QString folder = VeskThemeFolder(theme);
    if (folder.isEmpty()) return false;
    QDir::setSearchPaths(QStringLiteral("theme"), {folder});
    return true;
}
