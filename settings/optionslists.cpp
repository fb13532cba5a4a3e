// The settings dialog's two record lists (extra SIP identities, further FTP servers), the upload
// destination switches and the credential slots that other windows call.
//
// Both lists keep five-field records joined by "," whose user and password parts are enciphered.
// One set of fields edits the current entry and is written back when the entry is left.
#include <QFileDialog>
#include <QSettings>

#include "options.h"
#include "programwide.h"
#include "ui_options.h"

namespace {

// The name shown in a list is the first field of its record; a record without a comma is returned
// whole.
QString FirstPart(const QString& record) {
    return record.section(QLatin1Char(','), 0, 0);
}

// The host of an upload address ("ftp://user@host:21/dir", "host/dir", "[::1]:22"), lower case.
QString HostOf(QString address) {
    address = address.trimmed();
    const int scheme = address.indexOf(QLatin1String("://"));
    if (scheme >= 0) address = address.mid(scheme + 3);
    // The path is cut off before the account is looked for, so that an "@" in a directory name is
    // not taken for the end of an account.
    address = address.section(QLatin1Char('/'), 0, 0);
    address = address.section(QLatin1Char('@'), -1);
    // An IPv6 address contains colons itself, so it has to be handled before the port is split
    // off: "[::1]:22" gives "[::1" and then "::1".
    if (address.startsWith(QLatin1Char('['))) return address.section(QLatin1Char(']'), 0, 0).mid(1).toLower();
    return address.section(QLatin1Char(':'), 0, 0).toLower();
}

}  // namespace

// ---- records shared by both lists ---------------------------------------------------------------

// A stored part that does not decipher here stays as it is unless the user typed into its field.
QString Options::cipherOf(const QLineEdit* field, const QString& stored) {
    // The trial decrypt below may raise resaveIniSettings. It is only a test, so the flag is put
    // back to what it was.
    const bool flag = resaveIniSettings;
    const bool unreadable = !stored.isEmpty() && decrypt(stored).isEmpty();
    resaveIniSettings = flag;
    // setText clears the modified mark and typing sets it. An unreadable part shows as an empty
    // field, and enciphering that untouched field would wipe the stored credential.
    if (unreadable && !field->isModified()) return stored;
    return encrypt(field->text());
}

// Missing parts show as empty fields, so one record's account never stays in another's fields.
void Options::showRecord(const QString& record, QLineEdit* const* fields, QStringList* ciphers) {
    // The fields must come in record order, with user and password at 3 and 4. The two stored
    // ciphers are handed back as they are, because joinRecord needs them later to keep a part that
    // could not be read.
    const QStringList parts = record.split(QLatin1Char(','));
    for (int i = 0; i < 3; ++i) fields[i]->setText(parts.value(i));
    *ciphers = QStringList{parts.value(3), parts.value(4)};
    fields[3]->setText(decrypt(parts.value(3)));
    fields[4]->setText(decrypt(parts.value(4)));
}

// The counterpart of showRecord: the ciphers must be those of the record now in the fields. With
// an empty list, both parts are enciphered from the field texts.
QString Options::joinRecord(QLineEdit* const* fields, const QStringList& ciphers) {
    return fields[0]->text() + QLatin1Char(',') + fields[1]->text() + QLatin1Char(',') + fields[2]->text() +
           QLatin1Char(',') + cipherOf(fields[3], ciphers.value(0)) + QLatin1Char(',') +
           cipherOf(fields[4], ciphers.value(1));
}

// Gives the record with user and password in plain text, so the result is for use in memory, not
// for the store. Fewer than five parts give five empty ones; parts after the fifth are dropped.
QString Options::decryptCSV(QString record) {
    const QStringList parts = record.split(QLatin1Char(','));
    if (parts.size() < 5) return QStringLiteral(",,,,");
    return parts[0] + QLatin1Char(',') + parts[1] + QLatin1Char(',') + parts[2] + QLatin1Char(',') +
           decrypt(parts[3]) + QLatin1Char(',') + decrypt(parts[4]);
}

// ---- extra SIP identities ------------------------------------------------------------------------

void Options::sipFields(QLineEdit** fields) const {
    // The order is that of the stored record; showRecord and joinRecord depend on it and treat
    // entries 3 and 4 as enciphered.
    fields[0] = ui->extra_id_name;
    fields[1] = ui->extra_id_server;
    fields[2] = ui->extra_id_displayname;
    fields[3] = ui->extra_id_User;
    fields[4] = ui->extra_id_Password;
}

void Options::initSIPIdentitiesList() {
    // Reset before the list is cleared: a change of index during the rebuild would otherwise write
    // the fields back into an entry of the new list.
    sipEditIndex = -1;
    ui->extra_ids->clear();
    extraIdentities.clear();
    const int count = inisettings != nullptr
                          ? inisettings->value(QStringLiteral("Options/SIP/NrExtraIdentities"), 0).toInt()
                          : 0;
    // With nothing stored, the list starts with one "new" entry so that the fields have something
    // to edit.
    if (count == 0) {
        on_add_id_clicked();
        return;
    }
    if (count < 0) return;
    // Only what is stored is listed: a damaged count does not conjure up thousands of entries.
    const int listed = qMin(count, 1000);
    for (int i = 0; i < listed; ++i) {
        const QString record = inisettings->value(QStringLiteral("Options/SIP/Server%1").arg(i)).toString();
        // extraIdentities holds the plain records in use, so it is filled only while the extra
        // identities are switched on; the list itself is filled either way.
        if (extraIDOn != 0) extraIdentities.append(decryptCSV(record).toLatin1());
        ui->extra_ids->addItem(FirstPart(record), record);
    }
    on_extra_ids_currentIndexChanged(0);
}

void Options::saveSIPIdentities() {
    // Index -1 selects nothing but first writes the fields back into the entry being edited, so
    // that the last edit is part of what is stored below.
    on_extra_ids_currentIndexChanged(-1);
    extraIdentities.clear();
    if (inisettings == nullptr) return;
    // Removes the whole group, so a list that became shorter leaves no old records behind.
    inisettings->remove(QStringLiteral("Options/SIP"));
    const int count = ui->extra_ids->count();
    for (int i = 0; i < count; ++i) {
        const QString record = ui->extra_ids->itemData(i).toString();
        // An entry without a server is stored but not put to use.
        if (extraIDOn != 0 && !record.section(QLatin1Char(','), 1, 1).isEmpty())
            extraIdentities.append(decryptCSV(record).toLatin1());
        inisettings->setValue(QStringLiteral("Options/SIP/Server%1").arg(i), record);
    }
    inisettings->setValue(QStringLiteral("Options/SIP/NrExtraIdentities"), count);
    if (count == 0) extraIDOn = 0;
}

void Options::on_extra_ids_currentIndexChanged(int index) {
    QLineEdit* fields[5];
    sipFields(fields);
    // Write back first, then load: both use the same five fields, and sipCiphers still belongs to
    // the entry being left. The range test covers an index that no longer exists in the list.
    if (sipEditIndex >= 0 && sipEditIndex < ui->extra_ids->count()) {
        ui->extra_ids->setItemText(sipEditIndex, ui->extra_id_name->text());
        ui->extra_ids->setItemData(sipEditIndex, joinRecord(fields, sipCiphers));
    }
    // Reached for an empty list and for the call from saveSIPIdentities: the fields are blanked
    // and no ciphers are held.
    if (index < 0 || index >= ui->extra_ids->count()) {
        for (QLineEdit* f : fields) f->clear();
        sipCiphers.clear();
        return;
    }
    sipEditIndex = index;
    showRecord(ui->extra_ids->itemData(index).toString(), fields, &sipCiphers);
}

void Options::on_add_id_clicked() {
    // The record has five parts like a stored one, with only the name filled, so showRecord
    // empties the other fields.
    ui->extra_ids->addItem(QStringLiteral("new"), QStringLiteral("new,,,,"));
    ui->extra_ids->setCurrentIndex(ui->extra_ids->count() - 1);
}

void Options::on_remove_id_clicked() {
    // Without this reset, a change of index caused by the removal would write the removed entry's
    // fields into the neighbour that moved into its place.
    sipEditIndex = -1;
    ui->extra_ids->removeItem(ui->extra_ids->currentIndex());
    // If the removal already ran the slot, sipEditIndex is set and nothing is left to do. If it is
    // still -1, the entry now current is loaded here, or the fields are cleared when the list is
    // empty.
    if (sipEditIndex == -1) on_extra_ids_currentIndexChanged(ui->extra_ids->currentIndex());
}

// Keeps the name in the list in step with each keystroke; the record behind it is updated only
// when the entry is left.
void Options::on_extra_id_name_textEdited(QString text) {
    if (sipEditIndex >= 0 && sipEditIndex < ui->extra_ids->count())
        ui->extra_ids->setItemText(sipEditIndex, text);
}

void Options::on_extra_id_on_clicked(bool on) {
    ui->extra_ids_frame->setVisible(on);
}

// ---- FTP servers ------------------------------------------------------------------------------

void Options::ftpFields(QLineEdit** fields) const {
    // Same record order as sipFields, with the upload address and directory in places 1 and 2.
    fields[0] = ui->FTPservername;
    fields[1] = ui->FTP_uploadURL;
    fields[2] = ui->FTP_uploadDir;
    fields[3] = ui->FTP_uploadUser;
    fields[4] = ui->FTP_uploadPassword;
}

// True once provisioning has stored its own server records; the dialog then neither lists nor
// rewrites them.
bool Options::ftpServersFixed() const {
    return inisettings != nullptr &&
           inisettings->value(QStringLiteral("Upload/FTP/ServersFixed"), false).toBool();
}

void Options::initFTPServerList() {
    {
        // While the list is rebuilt, the index slot must not run: it would write old fields back
        // and copy a half-filled list. The block ends with this scope, and the call at the end
        // loads the fields once.
        const QSignalBlocker block(ui->servers);
        ui->servers->clear();
        // Entry 0 is the default destination and carries no record; its values live in the ftp
        // members. Further servers start at 1, so entry j belongs to stored record j - 1.
        ui->servers->addItem(tr("Default"));
        if (!ftpServersFixed()) {
            const int count = inisettings != nullptr
                                  ? inisettings->value(QStringLiteral("Upload/FTP/NrServers"), 0).toInt()
                                  : 0;
            for (int i = 0; i < qMin(count, 1000); ++i) {
                const QString record =
                    inisettings->value(QStringLiteral("Upload/FTP/Server%1").arg(i)).toString();
                ui->servers->addItem(FirstPart(record), record);
            }
        }
    }
    if (ftpServersFixed()) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->servers, ui->newServer, ui->removeServer,
                                                          ui->STORY_FTP_dest})
            w->hide();
    }
    // With -1 the call below writes nothing back, so old field texts cannot overwrite the members,
    // and index 0 counts as a change and gets loaded.
    ftpEditIndex = -1;
    on_servers_currentIndexChanged(0);
}

// The default destination's fields go back into the held plain values; a user or password that
// did not decipher is written again only once the user typed into its field.
void Options::writeBackFTP() {
    QLineEdit* fields[5];
    ftpFields(fields);
    if (ftpEditIndex == 0) {
        ftpURL = ui->FTP_uploadURL->text();
        ftpDirectory = ui->FTP_uploadDir->text();
        ftpUser = ui->FTP_uploadUser->text();
        ftpPassword = ui->FTP_uploadPassword->text();
        // Dropping the kept cipher only after typing protects a credential that could not be read:
        // its field is empty, yet the stored cipher is still worth keeping.
        if (ui->FTP_uploadUser->isModified()) keptCiphers.remove(QStringLiteral("Upload/FTP/User"));
        if (ui->FTP_uploadPassword->isModified()) keptCiphers.remove(QStringLiteral("Upload/FTP/Password"));
    } else if (ftpEditIndex >= 1 && ftpEditIndex < ui->servers->count()) {
        ui->servers->setItemText(ftpEditIndex, ui->FTPservername->text());
        ui->servers->setItemData(ftpEditIndex, joinRecord(fields, ftpCiphers));
    }
}

// Fields are written back on each call, but loaded only when the index differs. Calling it with
// the current index therefore saves the edits and leaves the fields as they are, which
// getFTPServers and on_FTPservername_editingFinished rely on.
void Options::on_servers_currentIndexChanged(int index) {
    writeBackFTP();
    if (index != ftpEditIndex) {
        ftpEditIndex = index;
        QLineEdit* fields[5];
        ftpFields(fields);
        if (index == 0) {
            ui->FTPservername->setText(tr("Default"));
            ui->FTPservername->setEnabled(false);
            ui->FTP_uploadURL->setText(ftpURL);
            ui->FTP_uploadDir->setText(ftpDirectory);
            ui->FTP_uploadUser->setText(ftpUser);
            ui->FTP_uploadPassword->setText(ftpPassword);
        } else if (index > 0 && index < ui->servers->count()) {
            ui->FTPservername->setEnabled(true);
            // Cleared first so that after showRecord the flag speaks for this record alone: set
            // means that a part was read from a form that should be stored anew.
            resaveIniSettings = false;
            showRecord(ui->servers->itemData(index).toString(), fields, &ftpCiphers);
            if (resaveIniSettings) {
                // The fresh ciphers replace the old ones in the entry's data, so the next
                // getFTPServers stores the record in the current form.
                ftpCiphers =
                    QStringList{encrypt(ui->FTP_uploadUser->text()), encrypt(ui->FTP_uploadPassword->text())};
                ui->servers->setItemData(index, joinRecord(fields, ftpCiphers));
                resaveIniSettings = false;
            }
        }
    }
    // Entry 0, the default destination, cannot be removed.
    ui->removeServer->setEnabled(ftpEditIndex != 0);
    copyFTPServerSToryList();
}

void Options::on_newServer_clicked() {
    ui->servers->addItem(QStringLiteral("new"), QStringLiteral("new,,,,"));
    ui->servers->setCurrentIndex(ui->servers->count() - 1);
}

void Options::on_removeServer_clicked() {
    // Refuses the default destination at 0 and also -1, when nothing is selected.
    if (ui->servers->currentIndex() <= 0) return;
    // As with the SIP identities, the reset keeps the removed server's fields from being written
    // into the one that takes its place.
    ftpEditIndex = -1;
    ui->servers->removeItem(ui->servers->currentIndex());
    if (ftpEditIndex == -1) on_servers_currentIndexChanged(ui->servers->currentIndex());
}

void Options::on_FTPservername_textEdited(QString text) {
    if (ftpEditIndex >= 1 && ftpEditIndex < ui->servers->count())
        ui->servers->setItemText(ftpEditIndex, text);
}

void Options::on_FTPservername_editingFinished() {
    // The unchanged index only writes the fields back and refreshes the story destinations, so a
    // new name appears there too.
    if (ftpEditIndex >= 1) on_servers_currentIndexChanged(ftpEditIndex);
}

// Writes the dialog's FTP settings into the settings object. The first call moves the current
// fields into the members or the entry's record; without it the last edit would be missing.
void Options::getFTPServers() {
    on_servers_currentIndexChanged(ftpEditIndex);
    if (inisettings == nullptr) return;
    writeSecret("Upload/FTP/Password", ftpPassword);
    writeSecret("Upload/FTP/User", ftpUser);
    inisettings->setValue(QStringLiteral("Upload/FTP/Directory"), ftpDirectory);
    inisettings->setValue(QStringLiteral("Upload/FTP/URL"), ftpURL);
    if (!ftpServersFixed()) {
        // The count starts at 0 and rises after each record, so it never covers a record not yet
        // written. With the default and two servers in the list, this stores Server0 and Server1
        // and ends with 2.
        inisettings->setValue(QStringLiteral("Upload/FTP/NrServers"), 0);
        for (int j = 1; j < ui->servers->count(); ++j) {
            inisettings->setValue(QStringLiteral("Upload/FTP/Server%1").arg(j - 1),
                                  ui->servers->itemData(j).toString());
            inisettings->setValue(QStringLiteral("Upload/FTP/NrServers"), j);
        }
    }
    // The story destination is remembered as the whole record text, not as an index; an entry
    // without a record is stored as an empty text.
    inisettings->setValue(QStringLiteral("Upload/STORY/FTPServer"),
                          ui->STORY_FTP_dest->currentData().toString());
}

void Options::copyFTPServerSToryList() {
    QComboBox* story = ui->STORY_FTP_dest;
    // The selection is noted before the list is cleared. If it is empty, as when the dialog is
    // first filled, the stored destination is used.
    QString selected = story->currentData().toString();
    if (selected.isEmpty() && inisettings != nullptr)
        selected = inisettings->value(QStringLiteral("Upload/STORY/FTPServer")).toString();
    story->clear();
    story->addItem(tr("Default"));
    if (selected.isEmpty()) story->setCurrentIndex(0);
    for (int j = 1; j < ui->servers->count(); ++j) {
        story->addItem(ui->servers->itemText(j), ui->servers->itemData(j));
        // Both lists have the default at 0, so j fits both. Records are compared as whole texts;
        // if none is equal, the first entry stays selected.
        if (ui->servers->itemData(j).toString() == selected) story->setCurrentIndex(j);
    }
}

// ---- destination switches ---------------------------------------------------------------------------

void Options::on_FTP_toggled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->FTPservername_label, ui->FTPservername, ui->FTP_uploadurl_label, ui->FTP_uploadURL,
             ui->FTP_uploaddir_label, ui->FTP_uploadDir, ui->FTP_uploaduser_label, ui->FTP_uploadUser,
             ui->FTP_uploadpassword_label, ui->FTP_uploadPassword, ui->FTP_reporter_label, ui->FTP_reporter,
             ui->FTP_organisation_label, ui->FTP_organisation, ui->FTP_country_label, ui->FTP_country})
        w->setVisible(on);
    // Provisioned servers keep the list and its buttons hidden even when FTP is switched on;
    // otherwise this would undo the hiding in initFTPServerList.
    const bool list = on && !ftpServersFixed();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->servers, ui->newServer, ui->removeServer})
        w->setVisible(list);
}

void Options::on_OMT_toggled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->uploadurl_label, ui->uploadURL, ui->uploaduser_label, ui->uploadUser,
             ui->uploadpassword_label, ui->uploadPassword, ui->reporter_label, ui->reporter,
             ui->organisation_label, ui->organisation})
        w->setVisible(on);
}

void Options::on_DIRA_on_toggled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->DIRA_url_label, ui->DIRA_URL, ui->DIRA_user_label, ui->DIRA_user, ui->DIRA_password_label,
             ui->DIRA_password, ui->DIRA_author_label, ui->DIRA_author, ui->DIRA_id_label, ui->DIRA_id})
        w->setVisible(on);
}

void Options::on_STORY_on_toggled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->STORY_Cloud_on, ui->STORY_Cloud_dest, ui->StoryDir, ui->STORY_FTP_on, ui->STORY_FTP_dest,
             ui->STORY_author_label, ui->STORY_author, ui->STORY_organisation_label, ui->STORY_organisation})
        w->setVisible(on);
}

void Options::on_FT_toggled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->FTtabelGN, ui->FTgivenname, ui->FTlabelSN,
                                                      ui->FTsurname, ui->FTlabelTP, ui->FTtelphone})
        w->setVisible(on);
}

void Options::on_StoryDir_clicked() {
    chooseFolder(tr("Choose Cloud Directory"), ui->STORY_Cloud_dest);
}

// ---- credentials for other windows ----------------------------------------------------------------

void Options::GetPhonebookCredentials(QString& url, QString* user, QString* pw) {
    // For another address the outputs are left untouched, so the caller has to set them
    // beforehand. An empty address is answered with the held account.
    if (!url.isEmpty() && url != pbURL) return;
    if (user != nullptr) *user = pbUser;
    if (pw != nullptr) *pw = pbPassword;
}

// The default destination's account fills an empty user or password only for a server on the
// default destination's host, so no password goes to a server it was not given for.
void Options::GetFTPUploadCredentials(QString* user, QString* pw, QString address) {
    const QString defaultHost = HostOf(ftpURL);
    const bool sameHost = !defaultHost.isEmpty() && HostOf(address) == defaultHost;
    // The parameter works both ways: a text passed in is a cipher and is replaced by its plain
    // form, an empty one may get the default. User and password are decided separately, and a
    // cipher that cannot be read gives an empty text, not the default.
    if (user != nullptr) *user = !user->isEmpty() ? decrypt(*user) : sameHost ? ftpUser : QString();
    if (pw != nullptr) *pw = !pw->isEmpty() ? decrypt(*pw) : sameHost ? ftpPassword : QString();
}

// Either pointer may be null when the caller wants only the other value; the results are plain
// text.
void Options::GetUploadCredentials(QString* user, QString* pw) {
    if (user != nullptr) *user = uploadUser;
    if (pw != nullptr) *pw = uploadPassword;
}

void Options::GetDIRAUploadCredentials(QString* user, QString* pw) {
    if (user != nullptr) *user = diraUser;
    if (pw != nullptr) *pw = diraPassword;
}

void Options::GetFTCredentials(QString* pw) {
    if (pw != nullptr) *pw = ftPassword;
}
