// The main window's part in provisioning: the configuration source hands its object to the
// settings dialog, the station chooser and the live screen, in that order, at the end of the
// start-up and whenever the Config tab asks for it again.
#include <QJsonObject>

#include "choosestation.h"
#include "configsource.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"

void MainWindow::StartConfigSource() {
    if (configSource == nullptr) {
        configSource = new ConfigSource(this);
        // Members, not copies: any of the three may be gone by the time an object arrives.
        configSource->addReceiver([this](const QJsonObject& obj) {
            if (options != nullptr) options->updateWithJSON(obj);
        });
        configSource->addReceiver([this](const QJsonObject& obj) {
            if (chooseStation != nullptr) chooseStation->updateWithJSON(obj);
        });
        configSource->addReceiver([this](const QJsonObject& obj) {
            if (liveWindow != nullptr) liveWindow->updateWithJSON(obj);
        });
        if (options != nullptr) {
            connect(configSource, &ConfigSource::failed, options, &Options::configFailed);
            connect(options, &Options::reloadConfig, configSource, &ConfigSource::reloadConfig,
                    Qt::QueuedConnection);
            // The reload button is of use only where a source is set up.
            options->setReloadOffered(!ConfigSource::address().isEmpty());
        }
    }
    configSource->reloadConfig();
}

void MainWindow::SetPluginTabsOnce() {
    if (pluginTabsSet || options == nullptr) return;
    pluginTabsSet = true;
    options->SetUIforPlugins();
}
