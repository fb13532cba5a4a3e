// The application object: the Qt application with the desktop's file-open events classified
// into station links, phonebook addresses and dropped files.
#pragma once

#include <QApplication>
#include <QString>
#include <QUrl>

class AppOSX : public QApplication {
    Q_OBJECT
public:
    AppOSX(int& argc, char** argv);

    bool event(QEvent* e) override;

    QUrl lastUrl() const { return url; }

signals:
    void newURL(QString link);
    void newPhonebookURL(QString link);
    void openDropFile(QUrl file);

private:
    QUrl url;
};
