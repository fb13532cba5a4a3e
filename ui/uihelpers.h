// Small helpers every window uses: message-box preparation, keeping dialogs on an existing
// screen, pictures on buttons, the start-up proxy, and the engine's trace call.
#pragma once

#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QComboBox;
class QMessageBox;
class QNetworkAccessManager;
class QWidget;

// Gives a box without buttons the OK button, lets every button expand both ways and makes the
// box wide enough for the desktop to show its whole title. The box is neither shown nor
// positioned.
void CenterBox(QMessageBox* box);

// A tool tip that shows `text` exactly as it is. Qt renders a tool tip that looks like markup as
// rich text, so a name from outside (a file's name, a play list's item name) such as
// "<img src=...><b>take</b>" would show as a picture and bold text; here it is escaped, and its
// runs of spaces are kept. A long text still breaks at its spaces to fit the screen, as a plain
// tool tip does. An empty text gives no tool tip.
QString PlainToolTip(const QString& text);

// The widget's rectangle as it is to be stored.
QRect getWindowPosition(QWidget* widget);

// Applies a stored rectangle so that the widget lies on the screen under its top-left corner:
// at least 10 x 10 pixels, halved when larger than the screen, centred when not strictly inside.
// Without a screen there nothing changes. The rectangle holds what was applied.
void AdjustWindowPosition(QWidget* widget, QRect* rect);

// Puts a picture on a button in place of its text, scaled to the button's size; disabled
// buttons show the same picture.
void SetPushButtonIcon(QAbstractButton* button, QIcon icon);

// Puts a station icon, looked up by name, on a button. The button's earlier style sheet is kept
// in its what's-this text while the icon is shown and restored when a name is not found.
void SetPushButtonIcon(QAbstractButton* button, QString iconName);

// How station icons are found by name; the phonebooks install their icon store here. Without
// one no icon is ever found.
void SetStationIconLookup(std::function<QIcon(const QString&)> lookup);

// Widens the columns of a file dialog's detail list until their titles (and the dates and sizes
// below them) show whole: Qt sizes them for its own plain header font, not for the looks' bold
// one or for longer titles in other languages. Called whenever a file dialog is shown.
void FitFileDialogColumns(QWidget* dialog);

// Makes a list box at least as wide as its widest item needs in the field the box draws its
// closed text in. The looks' style sheets leave part of the drop-down arrow out of a list box's
// own size hint, so a box sized to its items would still cut the longest one. Called after every
// refill of a list whose texts change length.
void KeepComboItemsWhole(QComboBox* box);

// The width a list box needs to show the longest of `texts` whole as its closed text (with room
// for an item icon when `withIcon` is set).
int ComboWidthFor(QComboBox* box, const QStringList& texts, bool withIcon = false);

// Lets the looks draw a combo box's current item greyed while it is an item that cannot be
// chosen (a stored choice this build cannot serve): the box carries the property "unavailable",
// true or false, and follows every change of its current item and of the items' flags.
void FollowUnavailableItems(QComboBox* combo);

// Gives a manager the first proxy found at start-up, unless it stands for no proxy.
void AddNetWorkProxy(QNetworkAccessManager* manager);

// The engine's trace call: writes nothing, takes no lock.
void TraceL(int level, const char* format, ...);

class QNetworkReply;
class QUrl;

// A GET that sends our User-Agent, follows at most `maxRedirects` redirects and each only to
// https, gives up after `idleMs` without data (0: never) and aborts once more than `limit`
// bytes arrived; such a reply carries the property "veskTooLarge".
QNetworkReply* GetOverHttps(QNetworkAccessManager* manager, const QUrl& url, int maxRedirects, int idleMs,
                            qint64 limit);
