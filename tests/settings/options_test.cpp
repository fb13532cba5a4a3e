// The settings dialog over its own INI file: every tab's values from the store to the widgets
// and back on OK, Cancel, conversions of plain credentials, credentials that do not decipher
// here, the extra SIP identities, the FTP server list, the credential slots, the recording
// folder check and the network-interface list.
#include "options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "../control/NetworkTestSupport.h"
#include "OptionsFileTest.h"
#include "clivelib.h"
#include "installationid.h"
#include "programwide.h"
#include "ui_options.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

// Fills the 16 bytes of UUIDbuf from one seed, so two seeds stand for two installations. Seed 0x30
// gives 48, 55 and so on up to 153, and 0x51 gives 81 up to 186, so the two differ in every byte.
void SetInstallation(unsigned char seed) {
    for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(seed + 7 * i);
}

// Common ground of the dialog tests. A test puts keys into the store, builds or shows the dialog,
// edits widgets, presses OK and reads the keys back. Each step works on the one dialog held here
// until it is reset.
struct OptionsTest : OptionsFileTest {
    void SetUp() override {
        OptionsFileTest::SetUp();
        // UUIDbuf outlives a single test, and one of them leaves other seeds behind on its way.
        // Setting it here gives every test the same starting identifier.
        SetInstallation(0x30);
    }
    void put(const QString& key, const QVariant& value) { inisettings->setValue(key, value); }
    QVariant stored(const QString& key) { return inisettings->value(key); }
    // Builds a new dialog from the current store. The new one is constructed before reset()
    // deletes the old one, and form pointers taken from the old dialog are invalid afterwards.
    Ui_Options* make() {
        dialog.reset(new Options(nullptr));
        return dialog->form();
    }
    Ui_Options* show() {
        // An existing dialog is shown again rather than rebuilt, so a form pointer from an earlier
        // call stays valid. To have the store read by a fresh dialog, a test must call
        // dialog.reset() or make() first.
        if (!dialog) make();
        dialog->show();
        // Handles the events queued by show(), so that a test looks at the widgets after they have
        // run.
        QCoreApplication::processEvents();
        return dialog->form();
    }
    void ok() {
        dialog->form()->OK->click();
        // Writes pending changes to the INI file, which matters to the tests that read the file
        // itself or its permissions.
        inisettings->sync();
    }
    // Types as a person would, so the field counts as edited.
    static void type(QLineEdit* field, const QString& text) {
        // Key presses emit textEdited and set the modified flag of a QLineEdit, whereas setText()
        // emits only textChanged and clears that flag. Selecting and deleting first makes the
        // typed text replace the old one instead of adding to it.
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
    }
};

// One row: what the store holds, what the user does in the shown dialog, what OK stores.
struct KeyCase {
    const char* name;
    const char* key;
    QVariant before;  // invalid: the key is absent
    std::function<void(Ui_Options*)> edit;
    // An invalid value here means that the key must still be absent after OK.
    QVariant after;
};

// Stands in for a row without user action, because calling an empty std::function would throw.
void NoEdit(Ui_Options*) {}

}  // namespace

TEST_F(OptionsTest, EachTabFromStoreToWidgetAndBack) {
    // Rows with NoEdit show what a plain OK makes of a stored value: 20 bits becomes 24 while 19
    // becomes 16, fade type 3 is held to 2, and theme 7 becomes 3. Rows without a stored value
    // show the default that OK writes, or that nothing is written at all.
    const KeyCase cases[] = {
        {"system style", "Options/ThemeStyle", 2, NoEdit, -1},
        {"dark style", "Options/ThemeStyle", 1, [](Ui_Options* u) { u->radioLightTheme->setChecked(true); },
         0},
        {"fourth theme", "Options/DisplayTheme", 7, NoEdit, 3},
        {"second theme", "Options/DisplayTheme", 1, NoEdit, 1},
        {"clock", "Options/ShowClock", QVariant(), [](Ui_Options* u) { u->rt_clock->setChecked(true); },
         true},
        {"jitter meters", "Options/ShowConnectionQuality", QVariant(), NoEdit, true},
        {"alert", "Options/RtpTimeOutAlarm", 3, NoEdit, 3},
        {"gone interface", "Options/Nic", 99999, NoEdit, -1},
        {"language without entry", "Options/LanguageSet", 5, NoEdit, 31},
        {"german", "Options/LanguageSet", 42, NoEdit, 42},
        {"update check", "Options/AutoCheckUpdates", QVariant(), NoEdit, true},
        {"phonebook url", "Options/pbURL", "https://a/b.csv", NoEdit, "https://a/b.csv"},
        {"bits 20", "Options/RecordNrBits", 20, NoEdit, 24},
        {"bits 19", "Options/RecordNrBits", 19, NoEdit, 16},
        {"channels 3", "Options/RecordNrChannels", 3, NoEdit, 0},
        {"stereo", "Options/RecordNrChannels", 2, NoEdit, 2},
        {"fade clamp", "Options/FadeType", 3, NoEdit, 2},
        {"fade none", "Options/FadeType", -1, NoEdit, -1},
        {"mode", "Options/ReturnStreamRecording", 5, NoEdit, 5},
        {"rtp port default", "Options/RTPPort", QVariant(), [](Ui_Options* u) { u->rtpportedit->clear(); },
         "5004"},
        {"two ports", "Options/RTPPort", "5004", [](Ui_Options* u) { u->rtpportedit->setText("6000;6002"); },
         "6000;6002"},
        {"ipv6", "Options/EnableIPV6", 7, NoEdit, 1},
        {"auto answer", "Options/AutoAnswer", 1, NoEdit, true},
        {"ftp switch", "Upload/FTP/On", QVariant(), NoEdit, true},
        {"reporter", "Upload/FTP/Reporter", "Ann", NoEdit, "Ann"},
        {"ft never on", "Options/FT", QVariant(), [](Ui_Options* u) { u->FT->setChecked(true); }, false},
        {"story output", "Upload/STORY/Output", 4, NoEdit, 1},
        {"ember port too big", "Options/Ember/Port", QVariant(),
         [](Ui_Options* u) { u->emberport->setText("70000"); }, 9000},
        {"ember port text", "Options/Ember/Port", QVariant(),
         [](Ui_Options* u) { u->emberport->setText("abc"); }, 9000},
        {"ember port", "Options/Ember/Port", QVariant(), [](Ui_Options* u) { u->emberport->setText("8000"); },
         8000},
        {"grid 120 cut by the mask", "Options/AutoGrid", QVariant(),
         [](Ui_Options* u) {
             // The box has to be checked for the column count to be stored. The row "grid off"
             // enters the same 12 without it and gets 0.
             u->checkAutoGrid->setChecked(true);
             // The field keeps two digits, so 120 becomes 12 before OK reads it.
             u->poscolumns->setText("120");
         },
         12},
        {"grid 12", "Options/AutoGrid", QVariant(),
         [](Ui_Options* u) {
             u->checkAutoGrid->setChecked(true);
             u->poscolumns->setText("12");
         },
         12},
        {"grid off", "Options/AutoGrid", QVariant(), [](Ui_Options* u) { u->poscolumns->setText("12"); }, 0},
        {"instance name", "Options/Ember/Name", QVariant(), NoEdit, "VESK Kordanel"},
        {"bell", "Buttons/MuteBell", QVariant(), NoEdit, true},
        {"old misspelt key", "Options/TavoDIntergration", true, NoEdit, QVariant()},
        {"never created", "Options/TavoDIntegration", QVariant(), NoEdit, QVariant()},
        {"dscp untouched", "Options/SipDscp", QVariant(), NoEdit, QVariant()},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The OK of the previous row stored many keys besides its own. Without clearing, they
        // would be the starting values of this row.
        inisettings->clear();
        if (c.before.isValid()) put(c.key, c.before);
        Ui_Options* u = show();
        c.edit(u);
        ok();
        // Text is compared because a value may come back in another type than it was put in, such
        // as the port "5004". The types still show through: false and 0 give different texts.
        EXPECT_EQ(stored(c.key).toString(), c.after.toString());
        // An absent key and an empty string both turn into empty text, so presence is checked on
        // its own.
        EXPECT_EQ(stored(c.key).isValid(), c.after.isValid());
        // Makes the next show() construct a dialog that reads the newly prepared store.
        dialog.reset();
    }
}

// The language list's desktop entry names the system's language, and a system without a language
// name (the C locale of a bare session) shows no empty brackets.
TEST(OptionsLanguageList, SystemLocaleEntry) {
    const struct {
        QLocale system;
        const char* shown;
    } cases[] = {
        {QLocale::c(), "System Locale"},
        {QLocale(QLocale::German, QLocale::Germany), "System Locale (Deutsch)"},
        {QLocale(QLocale::French, QLocale::France), "System Locale (français)"},
    };
    // The expected names are UTF-8 literals, and fromUtf8() keeps the ç of "français" intact.
    for (const auto& c : cases)
        EXPECT_EQ(Options::systemLocaleLabel(c.system), QString::fromUtf8(c.shown)) << c.shown;
}

// Uses stored values outside the offered choices to see which widget stands for them, then checks
// the fixed parts of the form and the links between widgets.
TEST_F(OptionsTest, ShownWidgetsFollowTheHeldValues) {
    put("Options/RecordNrBits", 20);
    put("Options/ThemeStyle", -1);
    put("Options/DisplayTheme", -1);
    put("Options/ReturnStreamRecording", 3);
    Ui_Options* u = show();
    // 20 bits counts as 24, in line with what OK stores for it.
    EXPECT_TRUE(u->check24bit->isChecked());
    EXPECT_TRUE(u->radioSystemTheme->isChecked());
    // Theme numbers outside the range end at the last theme on both sides: -1 here, and 7 in the
    // table above, both give number 3.
    EXPECT_TRUE(u->radioTheme3->isChecked());
    EXPECT_EQ(u->comboRecord->currentIndex(), -1) << "3 is no recording mode";
    EXPECT_EQ(u->comboRecord->count(), 6);
    EXPECT_EQ(u->config_lastloaded->text(), "Last loaded: Not yet loaded");
    EXPECT_EQ(u->rtpportedit->text(), "5004");
    EXPECT_EQ(u->LanguageSet->count(), 8);
    // The item data is what gets stored, not the position. The first entry carries 31, which is
    // also what a language without an entry falls back to, and the second carries 0 for the
    // system's language.
    EXPECT_EQ(u->LanguageSet->itemData(0).toInt(), 31);
    EXPECT_EQ(u->LanguageSet->itemData(1).toInt(), 0);
    EXPECT_EQ(u->LanguageSet->itemText(1), Options::systemLocaleLabel(QLocale::system()));
    EXPECT_FALSE(u->LanguageSet->itemText(1).contains("()"));
    EXPECT_EQ(u->tabWidget->count(), 6) << "the network tab is removed";
    EXPECT_EQ(dialog->ixTabRecording(), 2);
    // Removing a tab takes the page out of the tab widget without deleting it, so u->tab_network
    // can still be passed to indexOf().
    EXPECT_EQ(u->tabWidget->indexOf(u->tab_network), -1);
    // isHidden() tells whether a widget was itself hidden. isVisible() would also be false for
    // widgets that merely lie on a tab not in front, and could not tell the two cases apart.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{u->OMT_exportgroup, u->DIRA_exportgroup, u->FT_group, u->STORY_group,
                                         u->presenceframe, u->extra_id_on_frame})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(u->FTP_exportgroup->isHidden());

    // Separate channels force stereo and hide the choice; back to one stream shows it again.
    u->comboRecord->setCurrentIndex(u->comboRecord->findData(4));
    // Recording modes are picked by their item data through findData(), since data and position in
    // the list need not agree.
    EXPECT_TRUE(u->checkStereo->isChecked());
    EXPECT_TRUE(u->groupChannels->isHidden());
    u->comboRecord->setCurrentIndex(u->comboRecord->findData(0));
    EXPECT_FALSE(u->groupChannels->isHidden());
    // Going back to one stream shows the choice again but does not undo the forced stereo.
    EXPECT_TRUE(u->checkStereo->isChecked());

    // Tries the nearest invalid index on each side, -1 and count(). Both end on the first tab, and
    // only a valid index such as 3 selects another one.
    dialog->showTab(-1, QString());
    EXPECT_EQ(u->tabWidget->currentIndex(), 0);
    dialog->showTab(u->tabWidget->count(), QString());
    EXPECT_EQ(u->tabWidget->currentIndex(), 0);
    dialog->showTab(3, QString());
    EXPECT_EQ(u->tabWidget->currentIndex(), 3);
}

TEST_F(OptionsTest, CancelKeepsStoreAndNextShowRestoresHeldValues) {
    put("Options/DefaultSipServer", "sip.example.org");
    Ui_Options* u = show();
    // Cancel reports through hideme alone. NewOptions is the signal that accompanies applied
    // values, so it must stay silent.
    QSignalSpy hide(dialog.get(), &Options::hideme);
    QSignalSpy applied(dialog.get(), &Options::NewOptions);
    type(u->sipserveredit, "other.example.org");
    u->rt_clock->setChecked(true);
    u->Cancel->click();
    EXPECT_EQ(hide.count(), 1);
    EXPECT_EQ(applied.count(), 0);
    // The test hides the dialog itself after the signal. Hiding is also the moment at which the
    // window rectangle reaches the store, although the edited values do not.
    dialog->hide();
    inisettings->sync();
    EXPECT_EQ(stored("Options/DefaultSipServer").toString(), "sip.example.org");
    EXPECT_FALSE(stored("Options/ShowClock").isValid());
    EXPECT_TRUE(stored("Geometry/Options").isValid()) << "hiding stores the rectangle";
    // This is the same dialog as before, so the old texts can only return if showing refills the
    // widgets from the held values.
    show();
    EXPECT_EQ(u->sipserveredit->text(), "sip.example.org");
    EXPECT_FALSE(u->rt_clock->isChecked());
}

// CheckForUpdates belongs to the change from off to on only. Leaving the switch on, turning it off
// or leaving it off gives no signal, while NewOptions comes each time.
TEST_F(OptionsTest, UpdateCheckSwitchedOnIsAskedBeforeTheValuesAreApplied) {
    struct Case {
        QVariant before;
        bool after;
        bool asked;
    } cases[] = {{false, true, true}, {true, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        inisettings->clear();
        put("Options/AutoCheckUpdates", c.before);
        Ui_Options* u = show();
        QStringList order;
        // The lambdas refer to the local list. Resetting the dialog at the end of the loop body
        // ends both connections before the list goes out of scope.
        QObject::connect(dialog.get(), &Options::CheckForUpdates, [&] { order << "check"; });
        QObject::connect(dialog.get(), &Options::NewOptions, [&] { order << "apply"; });
        u->AutoUpdateCheck->setChecked(c.after);
        ok();
        // Comparing the whole list checks the order as well as the number of signals: a second
        // "apply" or a "check" after it would fail.
        EXPECT_EQ(order, c.asked ? QStringList({"check", "apply"}) : QStringList({"apply"}));
        EXPECT_EQ(dialog->autoCheckUpdates, c.after);
        dialog.reset();
    }
}

TEST_F(OptionsTest, PlainCredentialsOfEarlierVersionsAreConverted) {
    // Each row holds the plain user and password keys, followed by the enciphered keys that
    // replace them.
    const char* pairs[][4] = {
        {"Options/DefaultUser", "Options/DefaultPassword", "Options/eDefaultUser",
         "Options/eDefaultPassword"},
        {"Upload/user", "Upload/password", "Upload/euser", "Upload/epassword"},
        {"Options/pbUser", "Options/pbPassword", "Options/epbUser", "Options/epbPassword"}};
    for (auto& p : pairs) {
        put(p[0], QString("user of ") + p[0]);
        // The password text is also built from the user's key, p[0], which is why pbPassword is
        // later expected to be "pw of Options/pbUser".
        put(p[1], QString("pw of ") + p[0]);
    }
    put("Options/OnlyPassword", 1);
    // Conversion happens in the constructor. Neither showing the dialog nor pressing OK is needed
    // for it.
    make();
    inisettings->sync();
    for (auto& p : pairs) {
        SCOPED_TRACE(p[0]);
        EXPECT_FALSE(stored(p[0]).isValid());
        EXPECT_FALSE(stored(p[1]).isValid());
        EXPECT_EQ(Options::decrypt(stored(p[2]).toString()), QString("user of ") + p[0]);
        EXPECT_EQ(Options::decrypt(stored(p[3]).toString()), QString("pw of ") + p[0]);
    }
    // The converted values must also be held by the dialog that did the conversion, not just by
    // the store.
    EXPECT_EQ(dialog->defaultUser, "user of Options/DefaultUser");
    EXPECT_EQ(dialog->pbPassword, "pw of Options/pbUser");

    // A plain password alone is no pair of an earlier version: nothing converted, nothing removed.
    dialog.reset();
    inisettings->clear();
    put("Options/DefaultPassword", "lonely");
    make();
    EXPECT_EQ(stored("Options/DefaultPassword").toString(), "lonely");
    EXPECT_TRUE(dialog->defaultPassword.isEmpty());
}

TEST_F(OptionsTest, CredentialsOfAnotherInstallationSurviveConstructionShowAndOk) {
    const QStringList keys = {"Options/eDefaultUser",
                              "Options/eDefaultPassword",
                              "Options/eDefaultVeskUser",
                              "Options/eDefaultVeskPassword",
                              "Options/epbUser",
                              "Options/epbPassword",
                              "Upload/euser",
                              "Upload/epassword",
                              "Upload/FTP/User",
                              "Upload/FTP/Password",
                              "Upload/DIRA/user",
                              "Upload/DIRA/password"};
    // The values are enciphered under one identifier and the dialog runs under another. The switch
    // back to 0x30 has to come after every encrypt() call, or the dialog could read them.
    SetInstallation(0x51);
    for (const QString& k : keys) put(k, Options::encrypt("secret of " + k));
    // A server record has five fields separated by commas: name, address, folder, user and
    // password. Only the last two are enciphered, so the first three remain readable on any
    // installation.
    const QString ftpRecord =
        "srv,ftp://h/,dir," + Options::encrypt(QString("fu")) + "," + Options::encrypt(QString("fp"));
    const QString sipRecord =
        "id,sip.h,Disp," + Options::encrypt(QString("su")) + "," + Options::encrypt(QString("sp"));
    put("Upload/FTP/NrServers", 1);
    put("Upload/FTP/Server0", ftpRecord);
    put("Options/SIP/NrExtraIdentities", 1);
    put("Options/SIP/Server0", sipRecord);
    inisettings->sync();
    // Keeps the stored texts themselves, because under the other identifier they can only be
    // compared, not deciphered.
    QMap<QString, QString> before;
    for (const QString& k : keys) before[k] = stored(k).toString();

    SetInstallation(0x30);
    Ui_Options* u = show();
    // A user name that does not decipher is shown as an empty field, and OK must not mistake that
    // emptiness for a value to store.
    EXPECT_TRUE(u->User->text().isEmpty());
    // Visit the server and leave it again without typing.
    u->servers->setCurrentIndex(1);
    // Changing the entry is when field contents could be taken over into the record being left.
    // The blank fields must not replace its credentials.
    u->servers->setCurrentIndex(0);
    u->extra_ids->setCurrentIndex(0);
    ok();
    for (const QString& k : keys) EXPECT_EQ(stored(k).toString(), before[k]) << k.toStdString();
    // The whole record has to be unchanged, including its readable fields.
    EXPECT_EQ(stored("Upload/FTP/Server0").toString(), ftpRecord);
    EXPECT_EQ(stored("Options/SIP/Server0").toString(), sipRecord);

    // Typing into a field replaces only that credential.
    dialog.reset();
    // The earlier form went away with its dialog, so the pointer must be taken again.
    u = show();
    type(u->User, "fresh");
    ok();
    EXPECT_EQ(Options::decrypt(stored("Options/eDefaultUser").toString()), "fresh");
    // User and password are tracked separately. A new user name leaves the password of the other
    // installation as it was.
    EXPECT_EQ(stored("Options/eDefaultPassword").toString(), before["Options/eDefaultPassword"]);
}

TEST_F(OptionsTest, TypedPasswordsStayEncipheredAndShowAsDots) {
    // Creates the file with owner-only permissions before anything is written, so that the mode
    // check at the end shows whether rewriting the settings keeps them.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    put("Options/eDefaultPassword", Options::encrypt(QString("storedPw")));
    Ui_Options* u = show();
    for (QLineEdit* e : {u->FTP_uploadPassword, u->Password, u->uploadPassword, u->pbpassword,
                         u->DIRA_password, u->extra_id_Password})
        EXPECT_EQ(e->echoMode(), QLineEdit::PasswordEchoOnEdit) << e->objectName().toStdString();
    // text() returns the real content while displayText() returns what is painted, so the pair
    // shows that the password is loaded but masked.
    EXPECT_EQ(u->Password->text(), "storedPw");
    EXPECT_NE(u->Password->displayText(), "storedPw");
    // Distinct marks make it possible to search the raw file and to tell which field's value ended
    // up under which key.
    const QString marks[] = {"Qx7SipPw", "Qx7FtpPw", "Qx7PbPw", "Qx7IdPw", "Qx7ServerPw"};
    type(u->Password, marks[0]);
    // This goes to the default destination, which is the current entry. After newServer the same
    // widget belongs to the new server and takes marks[4].
    type(u->FTP_uploadPassword, marks[1]);
    type(u->pbpassword, marks[2]);
    type(u->extra_id_Password, marks[3]);
    u->newServer->click();
    type(u->FTP_uploadPassword, marks[4]);
    ok();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the bytes of the file instead of asking QSettings, so a password would be found under
    // whichever key it was written.
    const QByteArray text = file.readAll();
    for (const QString& m : marks) EXPECT_FALSE(text.contains(m.toUtf8())) << m.toStdString();
    EXPECT_EQ(dialog->defaultPassword, marks[0]);
    // The default destination keeps its own password although the same field was typed into again
    // for the new server.
    EXPECT_EQ(Options::decrypt(stored("Upload/FTP/Password").toString()), marks[1]);
    struct stat st;
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &st), 0);
    // The mask leaves only the permission bits; st_mode also holds the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(OptionsTest, ExtraIdentitiesAddedRenamedRemoved) {
    Ui_Options* u = show();
    // An empty store still offers one identity called "new", and a plain OK stores it.
    ASSERT_EQ(u->extra_ids->count(), 1);
    EXPECT_EQ(u->extra_ids->itemText(0), "new");
    ok();
    // A record always has five fields, hence four commas. Empty credentials stay empty and are not
    // enciphered into some text.
    EXPECT_EQ(stored("Options/SIP/Server0").toString(), "new,,,,");
    EXPECT_EQ(stored("Options/SIP/NrExtraIdentities").toInt(), 1);

    show();
    type(u->extra_id_name, "studio");
    EXPECT_EQ(u->extra_ids->itemText(0), "studio") << "the entry follows the name at once";
    type(u->extra_id_server, "sip.studio");
    type(u->extra_id_User, "alice");
    type(u->extra_id_Password, "pw1");
    u->add_id->click();
    // Adding makes the new entry current. Its fields start blank, so nothing of "studio" carries
    // over.
    EXPECT_EQ(u->extra_ids->currentIndex(), 1);
    EXPECT_TRUE(u->extra_id_User->text().isEmpty());
    type(u->extra_id_name, "second");
    ok();
    EXPECT_EQ(stored("Options/SIP/NrExtraIdentities").toInt(), 2);
    const QStringList first = stored("Options/SIP/Server0").toString().split(',');
    // Five parts also show that the enciphered text contains no comma, which would otherwise shift
    // the fields.
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first.mid(0, 2), QStringList({"studio", "sip.studio"}));
    EXPECT_EQ(Options::decrypt(first[3]), "alice");
    // decryptCSV() deciphers the last two fields and passes the first three through: the name, the
    // server and the empty display name.
    EXPECT_EQ(Options::decryptCSV(stored("Options/SIP/Server0").toString()), "studio,sip.studio,,alice,pw1");
    EXPECT_EQ(stored("Options/SIP/Server1").toString(), "second,,,,");

    // Removing every entry clears the fields and stores none.
    show();
    u->remove_id->click();
    u->remove_id->click();
    EXPECT_EQ(u->extra_ids->count(), 0);
    EXPECT_TRUE(u->extra_id_name->text().isEmpty());
    ok();
    EXPECT_EQ(stored("Options/SIP/NrExtraIdentities").toInt(), 0);
    // Records of removed identities are deleted from the store, unlike those of FTP servers, which
    // stay behind the count.
    EXPECT_FALSE(stored("Options/SIP/Server0").isValid());
}

TEST_F(OptionsTest, ShortIdentityRecordNeverShowsThePreviousAccount) {
    // The count says three, but Server1 has two fields and Server2 does not exist. Each still gets
    // its entry in the list.
    put("Options/SIP/NrExtraIdentities", 3);
    put("Options/SIP/Server0",
        "full,sip.a,A," + Options::encrypt(QString("alice")) + "," + Options::encrypt(QString("pa")));
    put("Options/SIP/Server1", "short,sip.b");
    Ui_Options* u = show();
    ASSERT_EQ(u->extra_ids->count(), 3);
    EXPECT_EQ(u->extra_id_User->text(), "alice");
    u->extra_ids->setCurrentIndex(1);
    EXPECT_EQ(u->extra_id_name->text(), "short");
    EXPECT_EQ(u->extra_id_server->text(), "sip.b");
    // The account fields were filled by the entry before. Loading a record with fewer fields has
    // to blank them, or Alice's account would be shown and then stored for "short".
    EXPECT_TRUE(u->extra_id_User->text().isEmpty());
    EXPECT_TRUE(u->extra_id_Password->text().isEmpty());
    u->extra_ids->setCurrentIndex(2);
    // An identity without a record appears with an empty name.
    EXPECT_EQ(u->extra_ids->itemText(2), "");
    ok();
    EXPECT_FALSE(
        stored("Options/SIP/Server1").toString().contains(Options::encrypt(QString("alice")).left(8)));
    // This result needs a record of five fields, as the next check shows: two fields alone would
    // give only commas. OK has therefore filled up "short,sip.b".
    EXPECT_EQ(Options::decryptCSV(stored("Options/SIP/Server1").toString()), "short,sip.b,,,");
    EXPECT_EQ(Options::decryptCSV("a,b"), ",,,,");
}

TEST_F(OptionsTest, FtpServersAddedRenamedRemovedAndFixed) {
    Ui_Options* u = show();
    // Entry 0 is the default destination. It has no name of its own and cannot be removed, so both
    // controls are disabled for it.
    EXPECT_EQ(u->servers->count(), 1);
    EXPECT_FALSE(u->FTPservername->isEnabled());
    EXPECT_FALSE(u->removeServer->isEnabled());
    // While entry 0 is current, typing goes to the keys Upload/FTP/URL and Upload/FTP/User, not to
    // a server record.
    type(u->FTP_uploadURL, "ftp://files.example.org/");
    type(u->FTP_uploadUser, "defuser");
    u->newServer->click();
    EXPECT_TRUE(u->removeServer->isEnabled());
    ok();
    // NrServers leaves out the default destination, so list entry 1 is Server0 and entry 2 is
    // Server1.
    EXPECT_EQ(stored("Upload/FTP/NrServers").toInt(), 1);
    EXPECT_EQ(stored("Upload/FTP/Server0").toString(), "new,,,,");
    EXPECT_EQ(stored("Upload/FTP/URL").toString(), "ftp://files.example.org/");
    EXPECT_EQ(Options::decrypt(stored("Upload/FTP/User").toString()), "defuser");

    show();
    u->newServer->click();
    type(u->FTPservername, "two");
    EXPECT_EQ(u->servers->itemText(2), "two");
    type(u->FTP_uploadURL, "sftp://two.example.org");
    u->newServer->click();
    type(u->FTPservername, "three");
    u->servers->setCurrentIndex(1);
    // The list is default, "new", "two", "three". Removing entry 1 moves the others up, so "two"
    // is stored as Server0 and "three" as Server1.
    u->removeServer->click();
    ok();
    EXPECT_EQ(stored("Upload/FTP/NrServers").toInt(), 2);
    EXPECT_EQ(stored("Upload/FTP/Server0").toString(), "two,sftp://two.example.org,,,");
    EXPECT_EQ(stored("Upload/FTP/Server1").toString(), "three,,,,");

    show();
    u->servers->setCurrentIndex(1);
    u->removeServer->click();
    // After the removal of "two" the fields show its successor, which has taken over index 1.
    EXPECT_EQ(u->FTPservername->text(), "three");
    ok();
    EXPECT_EQ(stored("Upload/FTP/NrServers").toInt(), 1);
    EXPECT_EQ(stored("Upload/FTP/Server0").toString(), "three,,,,");
    EXPECT_EQ(stored("Upload/FTP/Server1").toString(), "three,,,,") << "beyond the count, left in place";

    dialog.reset();
    // With a fixed server list only the default destination is offered. OK must then leave the
    // count and the records alone, since they are no longer in the list.
    put("Upload/FTP/ServersFixed", true);
    u = show();
    EXPECT_EQ(u->servers->count(), 1);
    EXPECT_TRUE(u->servers->isHidden());
    EXPECT_TRUE(u->newServer->isHidden());
    ok();
    EXPECT_EQ(stored("Upload/FTP/NrServers").toInt(), 1);
    EXPECT_EQ(stored("Upload/FTP/Server1").toString(), "three,,,,");
}

TEST_F(OptionsTest, EmptyStoreGetsTheFtpDestinationKeysAtConstruction) {
    make();
    inisettings->sync();
    EXPECT_TRUE(stored("Upload/FTP/On").toBool());
    // Construction alone writes these keys. Presence is checked apart from emptiness, because
    // reading an absent key gives an empty string too.
    for (const char* k :
         {"Upload/FTP/URL", "Upload/FTP/Directory", "Upload/FTP/User", "Upload/FTP/Password"}) {
        EXPECT_TRUE(stored(k).isValid()) << k;
        EXPECT_TRUE(stored(k).toString().isEmpty()) << k;
    }
}

// The marks of SIP and RTP packets that the engine gets when the store holds none: AF41 (34),
// which network equipment expects of interactive audio, and the stored ones when present.
TEST_F(OptionsTest, DscpMarksDefaultToAf41) {
    make();
    EXPECT_EQ(dialog->sipDscp, 34);
    EXPECT_EQ(dialog->rtpDscp, 34);
    // Two different numbers reveal a mix-up of the SIP and RTP marks, which equal defaults would
    // hide.
    put("Options/SipDscp", 46);
    put("Options/RtpDscp", 40);
    // The values are read during construction, so a second dialog is needed to see them.
    make();
    EXPECT_EQ(dialog->sipDscp, 46);
    EXPECT_EQ(dialog->rtpDscp, 40);
}

TEST_F(OptionsTest, UploadCredentialsGoOnlyToTheirOwnHost) {
    put("Upload/FTP/URL", "ftp://files.example.org:21/in");
    put("Upload/FTP/User", Options::encrypt(QString("def")));
    put("Upload/FTP/Password", Options::encrypt(QString("defpw")));
    put("Options/pbURL", "https://pb.example.org/book.csv");
    put("Options/epbUser", Options::encrypt(QString("pbu")));
    make();
    // User and password go in enciphered and come back plain. Empty ones are filled from the
    // default destination if the host matches, whatever the scheme, port, user part or letter
    // case. The host must match as a whole: files.example.org followed by another domain gets
    // nothing.
    struct Case {
        const char* address;
        QString user, pw;
        const char* wantUser;
        const char* wantPw;
    } cases[] = {
        {"ftp://files.example.org/other", "", "", "def", "defpw"},
        {"sftp://u@FILES.example.org:22/x", "", "", "def", "defpw"},
        {"files.example.org/dir", "", "", "def", "defpw"},
        {"ftp://elsewhere.example.org/", "", "", "", ""},
        {"ftp://files.example.org.evil.net/", "", "", "", ""},
        {"ftp://elsewhere.example.org/", Options::encrypt(QString("own")), Options::encrypt(QString("ownpw")),
         "own", "ownpw"},
        {"ftp://elsewhere.example.org/", "garbage!", "", "", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Credentials given by the caller are used for any host. If they do not decipher, as with
        // "garbage!", the result is empty and not the default account.
        dialog->GetFTPUploadCredentials(&c.user, &c.pw, c.address);
        EXPECT_EQ(c.user, c.wantUser);
        EXPECT_EQ(c.pw, c.wantPw);
    }
    // Null pointers for both results are accepted.
    dialog->GetFTPUploadCredentials(nullptr, nullptr, "x");

    // The text "keep" shows whether the call touched its results.
    QString user = "keep", pw = "keep";
    QString other = "https://PB.example.org/book.csv";
    dialog->GetPhonebookCredentials(other, &user, &pw);
    // The phonebook account is tied to the full address as written. A host in capitals is already
    // another address here, unlike with the FTP host.
    EXPECT_EQ(user, "keep");
    QString own = "https://pb.example.org/book.csv";
    dialog->GetPhonebookCredentials(own, &user, &pw);
    EXPECT_EQ(user, "pbu");
    QString empty;
    // The result is overwritten even when no such credentials are stored, so the earlier content
    // of pw disappears.
    dialog->GetFTCredentials(&pw);
    EXPECT_TRUE(pw.isEmpty());
    dialog->GetPhonebookCredentials(empty, &user, nullptr);
    EXPECT_EQ(user, "pbu");
}

TEST_F(OptionsTest, FolderCheckNeverMovesTheRecordingTarget) {
    CLiveLib owner;
    // The dialog reaches the library through this global pointer, which here refers to a local
    // object.
    ControlLiveLib = &owner;
    const QString good = QString::fromStdString(dir.file("recordings"));
    ASSERT_TRUE(QDir().mkpath(good));
    ASSERT_EQ(owner.SetRecordFile(good, "take", 1, "%b_%n"), 0);
    // The recording name set up beforehand is the reference: neither a refused nor an accepted
    // folder may change it.
    const QString name = owner.GetRecordName();
    QFile plain(QString::fromStdString(dir.file("plainfile")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A path below a regular file can never become a folder, whatever rights the test runs with.
    const QString bad = plain.fileName() + "/below";
    show();
    QSignalSpy error(&owner, &CLiveLib::DefaultRecordingFolderError);
    // Calls the slot by name through the meta-object system. invokeMethod() returns false if no
    // slot fits the name and argument, hence the assertion.
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), "NewDefaultFolder", Q_ARG(QString, bad)));
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), bad);
    EXPECT_EQ(owner.GetRecordName(), name);
    // The refused folder remains the dialog's choice; the signal reports the problem without
    // putting the old folder back.
    EXPECT_EQ(dialog->recordinglocation(), bad);
    const QString other = QString::fromStdString(dir.file("other"));
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), "NewDefaultFolder", Q_ARG(QString, other)));
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(owner.GetRecordName(), name);
    EXPECT_TRUE(QDir(other).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the check leaves no file";
    // The dialog goes first and the global pointer is cleared next, both before the local library
    // object is destroyed.
    dialog.reset();
    ControlLiveLib = nullptr;
}

TEST_F(OptionsTest, UnusableStoredFolderFallsBackToMusic) {
    // No folder can be created below /proc, so the second path cannot be made usable by creating
    // it.
    for (const char* folder : {"/", "/proc/none/x"}) {
        put("Options/DefaultRecordingFolder", folder);
        make();
        EXPECT_EQ(dialog->defaultRecordingFolder, platform.WritableLocation(LocationKind::Music, QString()))
            << folder;
    }
}

// Files no version of the program wrote: every one is read, shown and stored again without a
// crash or a hang, and what OK writes is readable.
TEST_F(OptionsTest, HostileSettingsFilesFromAnotherWriter) {
    const std::string folder = dir.file("hostile");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::string output;
    ASSERT_EQ(runCommand("python3 " VESK_SOURCE_DIR "/tests/settings/hostile_settings.py '" + folder + "'",
                         &output),
              0)
        << output;
    const QStringList files = QDir(QString::fromStdString(folder)).entryList({"*.conf"}, QDir::Files);
    // Stops the test if the script wrote fewer files than expected. Otherwise the loop could run
    // over nothing and still pass.
    ASSERT_EQ(files.size(), 5);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The store is exchanged while no dialog exists, since each round ends with a reset. A
        // living dialog would go on working with a deleted object.
        delete inisettings;
        inisettings = new QSettings(QString::fromStdString(folder) + "/" + file, QSettings::IniFormat);
        Ui_Options* u = show();
        EXPECT_LE(u->extra_ids->count(), 1000);
        // The limit is 1000 records. The server list may hold one more because the default
        // destination comes first.
        EXPECT_LE(u->servers->count(), 1001);
        // Selecting the last entry loads the fields from the last record and leaves the one shown
        // before. With an empty list the index is -1, which selects nothing.
        u->servers->setCurrentIndex(u->servers->count() - 1);
        u->extra_ids->setCurrentIndex(u->extra_ids->count() - 1);
        ok();
        // ok() has already synchronised the store, so the status covers writing the file as well
        // as parsing it.
        EXPECT_EQ(inisettings->status(), QSettings::NoError);
        dialog.reset();
    }
}

TEST_F(OptionsTest, StoredRectangleIsKeptBelowTheTopEdge) {
    put("Geometry/Options", QRect(40, 5, 300, 400));
    make();
    // Only the top edge moves, from 5 to 20. The left edge and the size of 300 by 400 stay as
    // stored.
    EXPECT_EQ(dialog->windowRect, QRect(40, 20, 300, 400));
}

// In a private network namespace: two veth pairs, one with both ends up, one with an end down
// (its partner then has no carrier). Only running ends are listed, loopback never.
TEST_F(OptionsTest, InterfaceListInAPrivateNetwork) {
    // The test runs in two parts. The outer run starts its own program again in a new network
    // namespace with the variable set, and the inner run does the actual checks, so the interfaces
    // of the machine stay untouched.
    if (getenv("VESK_IN_NETNS") == nullptr) {
        std::string output;
        const std::string self = VESK_BINARY_DIR "/bin/settings_options_test";
        const int status = runCommand("VESK_IN_NETNS=1 unshare -n " + self +
                                          " --gtest_filter=OptionsTest.InterfaceListInAPrivateNetwork",
                                      &output);
        // Has to come before the status check, because a refused namespace also gives a failing
        // status but is a reason to skip.
        if (output.find("Operation not permitted") != std::string::npos) GTEST_SKIP() << "no namespaces here";
        EXPECT_EQ(status, 0) << output;
        return;
    }
    // vdn1 is never brought up, so vdn0 is up without a carrier. That gives one case of each kind
    // to leave out.
    const char* setup =
        "ip link set lo up && ip link add vup0 type veth peer name vup1 && ip link add vdn0 type veth peer "
        "name vdn1 "
        "&& ip addr add 10.77.0.1/24 dev vup0 && ip addr add 10.77.0.2/24 dev vup1 "
        "&& ip addr add 10.78.0.1/24 dev vdn0 && ip link set vup0 up && ip link set vup1 up && ip link set "
        "vdn0 up";
    std::string output;
    ASSERT_EQ(runCommand(setup, &output), 0) << output;
    // The kernel assigns the index when the interface is created, so it can be stored only after
    // the setup commands and must be in place before the dialog is built.
    put("Options/Nic", QNetworkInterface::interfaceIndexFromName("vup1"));
    Ui_Options* u = make();
    // The kernel reports carrier a moment after the link comes up.
    EXPECT_TRUE(WaitFor(
        [&] {
            // Each attempt rebuilds the list, as a list built before the carrier appeared would
            // never gain the missing entries.
            dialog->initNICList();
            return u->nic_combo->findText("vup0 , LAN") >= 0 && u->nic_combo->findText("vup1 , LAN") >= 0;
        },
        20000));
    QStringList entries;
    for (int i = 0; i < u->nic_combo->count(); ++i) entries << u->nic_combo->itemText(i);
    // value(0) returns an empty string for an empty list, so the check fails without an invalid
    // access. The data of "Default" is -1, the same number OK stores for an interface that is
    // gone.
    EXPECT_EQ(entries.value(0), "Default");
    EXPECT_EQ(u->nic_combo->itemData(0).toInt(), -1);
    for (const QString& absent : {"lo", "vdn0", "vdn1"})
        for (const QString& e : entries) EXPECT_FALSE(e.startsWith(absent)) << e.toStdString();
    // Rebuilding the list must find the stored interface again and select it, otherwise the
    // following OK would store another one.
    EXPECT_EQ(u->nic_combo->currentText(), "vup1 , LAN");
    show();
    ok();
    EXPECT_EQ(stored("Options/Nic").toInt(), QNetworkInterface::interfaceIndexFromName("vup1"));
}

TEST_F(OptionsTest, ChangedPhonebookAddressForgetsTheLastOneUsed) {
    // Covers an unchanged, a changed and a cleared address. Only the first keeps "Last phonebook
    // URL".
    for (const char* typed : {"https://a/b.csv", "https://a/c.csv", ""}) {
        SCOPED_TRACE(typed);
        inisettings->clear();
        put("Options/pbURL", "https://a/b.csv");
        put("Last phonebook URL", "https://old/x.csv");
        Ui_Options* u = show();
        // setText() does not mark the field as edited, so the decision has to come from comparing
        // the addresses.
        u->pbURL->setText(typed);
        ok();
        EXPECT_EQ(stored("Last phonebook URL").isValid(), QString(typed) == "https://a/b.csv");
        EXPECT_EQ(stored("Options/pbURL").toString(), typed);
        dialog.reset();
    }
}

TEST_F(OptionsTest, FormNamesHintsAndFocusOrder) {
    // The form is complete after construction, so names, hints and focus order can be checked
    // without showing it.
    Ui_Options* u = make();
    EXPECT_EQ(dialog->objectName(), "Options");
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    struct Field {
        QLineEdit* edit;
        const char* accessible;
        Qt::InputMethodHints hints;
    } fields[] = {
        {u->User, "sip user", Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText},
        // Qt marks a field that hides its text as sensitive.
        {u->Password, "sip password",
         Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText},
        {u->rtpportedit, "rtp port", Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhDigitsOnly},
        {u->FTP_uploadURL, "ftp url", Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText},
        {u->pbuser, "phonebook user", Qt::ImhNone},
        {u->emberport, "sip server", Qt::ImhDigitsOnly},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        EXPECT_EQ(f.edit->accessibleName(), f.accessible);
        EXPECT_EQ(f.edit->accessibleDescription(), f.accessible);
        EXPECT_EQ(f.edit->inputMethodHints(), f.hints);
    }
    EXPECT_TRUE(u->OK->isDefault());
    EXPECT_FALSE(u->Cancel->autoDefault());
    EXPECT_EQ(u->OMT->text(), "DigaMailbox");
    EXPECT_EQ(u->micsliderlock->text(), "Microphone Fader lock");
    // The form's chain runs OK, Cancel, the phonebook account, then the SIP identity.
    QWidget* chain[] = {u->OK, u->Cancel, u->pbURL, u->pbuser, u->pbpassword, u->User, u->Password};
    // Each widget must be followed directly by the next one, so another widget inserted between
    // two of them breaks the chain as well. The condition i + 1 keeps the last comparison inside
    // the array.
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        EXPECT_EQ(chain[i]->nextInFocusChain(), chain[i + 1]) << chain[i]->objectName().toStdString();
}

TEST_F(OptionsTest, ServerRecordOfTheOlderFormIsStoredAgainInTheCurrentOne) {
    // The older digit form: each byte XOR the Base64 of the identifier, three digits per byte.
    const auto older = [](const QByteArray& plain) {
        // 16 bytes give 24 Base64 characters, which is where the 24 in the index below comes from.
        const QByteArray key = QByteArray(reinterpret_cast<const char*>(UUIDbuf), 16).toBase64();
        QByteArray digits;
        // The key is entered at an offset equal to the length of the text. For "olduser" the first
        // byte uses key[7], which is T under seed 0x30: 111 XOR 84 is 59, written as 059. The
        // seven bytes become 21 digits, and the fixed width lets a reader split them again.
        for (int j = 0; j < plain.size(); ++j)
            digits += QByteArray::number(uchar(plain[j]) ^ uchar(key[(j + plain.size()) % 24]))
                          .rightJustified(3, '0');
        return QString::fromLatin1(digits);
    };
    put("Upload/FTP/NrServers", 1);
    put("Upload/FTP/Server0", "old,ftp://o/,d," + older("olduser") + "," + older("oldpw"));
    Ui_Options* u = show();
    u->servers->setCurrentIndex(1);
    // The older form is still read, and the user sees the plain name.
    EXPECT_EQ(u->FTP_uploadUser->text(), "olduser");
    ok();
    const QStringList parts = stored("Upload/FTP/Server0").toString().split(',');
    ASSERT_EQ(parts.size(), 5);
    // Digits read as Base64 have values from 52 to 61, so their first decoded byte would be at
    // least 208. A 1 therefore shows that OK rewrote the record, although nothing was typed.
    EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).at(0), 1) << "current form";
    EXPECT_EQ(Options::decrypt(parts[3]), "olduser");
    EXPECT_EQ(Options::decrypt(parts[4]), "oldpw");
}
