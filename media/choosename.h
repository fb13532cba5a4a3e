// The small dialog in which the user names a new file: recordings (with a name format built from
// an automatic begin, a name source and an automatic end, previewed as an example) and the
// editor's rendered files, saved copies and play lists (a plain name). It answers through
// `newText` and asks its owner to hide it through `hideme`; it never runs an event loop itself.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <memory>

class QComboBox;
namespace Ui {
class choosename;
}

class choosename : public QDialog {
    Q_OBJECT
public:
    choosename(QWidget* parent, QString title, QString label, QString name, QString format);
    ~choosename() override;

    void SetComment(QString comment);
    QString nameFormat() const { return m_format; }
    Ui::choosename* form() const { return m_ui.get(); }

    // The entries a format selects in the begin, name and end lists (entry indexes).
    struct Entries {
        int begin = 0;
        int name = 0;
        int end = 0;
    };
    static Entries EntriesOfFormat(const QString& format);
    // The typed name as a file name: white space simplified, characters that file systems or the
    // name template treat specially removed. (OK answers a name left as proposed unchanged.)
    static QString CleanName(const QString& typed);

public slots:
    void showExample();
    void on_OK_clicked();
    void on_Cancel_clicked();
    void on_name_textChanged(const QString& text);

signals:
    void newText(QString name, QString format);
    void hideme();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillLists();
    QString formatOfLists() const;
    QString exampleOf(const QString& format) const;

    std::unique_ptr<Ui::choosename> m_ui;
    QRect m_windowRect;
    QString m_format;
    QString m_proposed;
};
