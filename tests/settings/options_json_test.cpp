// Provisioning in the settings dialog over its own INI file: every key of the object into the
// held value, the form and the store; the reading rule for values of the wrong type; hostile
// documents through the configuration source's check (nothing changes, byte for byte); the
// recording folder from outside; the two variants nobody connects; and the Config tab's actions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <iostream>
#include <memory>

#include "OptionsFileTest.h"
#include "configsource.h"
#include "installationid.h"
#include "options.h"
#include "programwide.h"
#include "ui_options.h"

using namespace vesktest;

// GoogleTest finds this through the argument's namespace, so it stands in the global one, like
// QString. Cutting at 200 characters keeps a failure with the 900 KiB text readable.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.left(200).toStdString() << '"';
}

namespace {

// A text that does not parse, or whose top level is no object, yields an empty object. The
// expectation reports the first case, but the caller continues.
QJsonObject Json(const char* text) {
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray(text), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << text;
    return d.object();
}

// A file that cannot be opened reads as empty, so being equal to an earlier content that was not
// empty also shows that the file is still there.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Music() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
}

// Everything the configuration category logs while it lives.
struct LogCapture {
    // The message handler is a plain function pointer and cannot capture the object, so the text
    // is static. Two captures alive at once would share it.
    static QString text;
    QtMessageHandler previous;
    LogCapture() {
        text.clear();
        // The handler is process-wide and looks at neither type nor context. Messages are
        // collected instead of passed on until the destructor puts the previous handler back.
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { text += m + QLatin1Char('\n'); });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
};
QString LogCapture::text;

struct Provisioning : OptionsFileTest {
    void SetUp() override {
        // The base makes the store that make() and the tests use, so it runs first.
        OptionsFileTest::SetUp();
        for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(0x41 + 5 * i);
    }
    // The first sync puts what the test prepared on disk; the second does so for what the
    // constructor changed, so that a byte comparison starts from a settled file. The returned form
    // belongs to the dialog and is invalid after the next make().
    Ui_Options* make() {
        inisettings->sync();
        dialog.reset(new Options(nullptr));
        inisettings->sync();
        return dialog->form();
    }
    // What a second reader of the file sees: the object's values must be on disk, not cached.
    QVariant onDisk(const QString& key) {
        QSettings reader(path, QSettings::IniFormat);
        // A missing key gives an invalid value whose text is empty, just like a stored empty text.
        // Where the difference matters, the tests ask contains() instead.
        return reader.value(key);
    }
};

// One row: what the store holds before, the object, and what must follow.
struct Row {
    const char* name;
    QVariantMap before;
    const char* object;
    QVariantMap stored;     // key -> expected value on disk (enciphered keys compared deciphered)
    QStringList unwritten;  // keys that must not exist afterwards
    // May be null when the stored values say enough.
    std::function<void(Options&, Ui_Options&)> check;
};

// Matches by key name: "/e" finds "Upload/euser" and "Options/epbUser", while the two FTP keys
// carry no such letter and are listed. A new plain key whose last part begins with a small e would
// wrongly be deciphered here.
bool IsSecret(const QString& key) {
    return key.contains(QLatin1String("/e")) || key.startsWith(QLatin1String("Upload/FTP/User")) ||
           key.startsWith(QLatin1String("Upload/FTP/Password"));
}

}  // namespace

// Each row starts from a cleared store, fills in its earlier values, builds a new dialog and
// applies one object. Disk, label and form are then compared, so rows do not depend on each other.
TEST_F(Provisioning, EachKeyReachesValueFormAndStoreByTheReadingRule) {
    const Row rows[] = {
        {"upload service",
         {},
         R"({"omt_url":"https://omt.example/api","omt_user":"mu","omt_pw":"mp","omt_author":"Ann"})",
         {{"Upload/URL", "https://omt.example/api"},
          {"Upload/euser", "mu"},
          {"Upload/epassword", "mp"},
          {"Options/Reporter", "Ann"},
          {"Options/OMT", true},
          {"Options/OMT_Disable", false}},
         {},
         [](Options& o, Ui_Options& u) {
             EXPECT_EQ(u.uploadURL->text(), "https://omt.example/api");
             // The form shows the plain text, although the store holds the same password
             // enciphered.
             EXPECT_EQ(u.uploadPassword->text(), "mp");
             // isHidden tells the widget's own state. isVisible would be false throughout, because
             // this dialog is never shown.
             EXPECT_FALSE(u.OMT_exportgroup->isHidden());
             EXPECT_TRUE(u.OMT->isChecked());
             // The object has no omt_on: giving the upload service's details is enough to enable
             // it.
             EXPECT_FALSE(o.omtDisable);
         }},
        {"upload service off",
         {},
         R"({"omt_on":0})",
         {{"Options/OMT", false}, {"Options/OMT_Disable", true}},
         {},
         [](Options&, Ui_Options& u) { EXPECT_TRUE(u.OMT_exportgroup->isHidden()); }},
        {"JSON true is off",
         {},
         R"({"omt_on":true,"sip_autoanswer":true})",
         {{"Options/OMT", false}, {"Options/AutoAnswer", false}},
         {},
         nullptr},
        {"sip account",
         {},
         R"({"sip_srv":"sip.example","sip_uri":"alice","sip_pw":"s3cret","sip_autoanswer":1})",
         {{"Options/DefaultSipServer", "sip.example"},
          {"Options/eDefaultUser", "alice"},
          {"Options/eDefaultPassword", "s3cret"},
          {"Options/AutoAnswer", true},
          {"Options/RTPPort", "5004"}},
         {},
         [](Options&, Ui_Options& u) {
             // The object names no port, yet the row expects 5004 on disk, since applying an
             // object also writes values it does not mention.
             EXPECT_EQ(u.User->text(), "alice");
             EXPECT_TRUE(u.autoanswer->isChecked());
         }},
        {"rtp port number",
         {},
         R"({"sip_rtp_port":6000})",
         {{"Options/RTPPort", "6000"}},
         {},
         [](Options&, Ui_Options& u) { EXPECT_EQ(u.rtpportedit->text(), "6000"); }},
        {"rtp port 0 leaves it",
         {{"Options/RTPPort", "7000"}},
         R"({"sip_rtp_port":0})",
         {{"Options/RTPPort", "7000"}},
         {},
         nullptr},
        {"rtp port as text leaves it",
         {{"Options/RTPPort", "7000"}},
         R"({"sip_rtp_port":"6000"})",
         {{"Options/RTPPort", "7000"}},
         {},
         nullptr},
        {"rtp port with fraction or beyond 32 bits",
         {{"Options/RTPPort", "7000"}},
         R"({"sip_rtp_port":6000.5,"opt_rec_nrbits":3000000000})",
         {{"Options/RTPPort", "7000"}, {"Options/RecordNrBits", 0}},
         {},
         nullptr},
        {"port text rewritten plain",
         {{"Options/RTPPort", "05004"}},
         R"({"pb_url":"x"})",
         {{"Options/RTPPort", "5004"}},
         {},
         nullptr},
        {"port list stays",
         {{"Options/RTPPort", "5004;5006"}},
         R"({"pb_url":"x"})",
         {{"Options/RTPPort", "5004;5006"}},
         {},
         nullptr},
        {"phonebook alone keeps the account and enables the upload service",
         {{"Options/epbUser", Options::encrypt(QStringLiteral("keep"))}, {"Options/Reporter", "Bob"}},
         R"({"pb_url":"https://pb.example/a.csv"})",
         {{"Options/pbURL", "https://pb.example/a.csv"},
          {"Options/epbUser", "keep"},
          {"Options/Reporter", "Bob"},
          {"Options/OMT", true},
          {"Options/OMT_Disable", false}},
         {},
         [](Options& o, Ui_Options& u) {
             // The earlier value was enciphered when the table was built, under the identifier
             // from SetUp. The object has no pb_user, so the held account must stay.
             EXPECT_EQ(o.pbUser, "keep");
             EXPECT_EQ(u.pbURL->text(), "https://pb.example/a.csv");
         }},
        {"phonebook account",
         {},
         R"({"pb_url":"u","pb_user":"pu","pb_pw":"pp"})",
         {{"Options/epbUser", "pu"}, {"Options/epbPassword", "pp"}},
         {},
         nullptr},
        {"wrong types count as empty",
         {{"Upload/URL", "old"}, {"Options/pbURL", "old"}},
         R"({"omt_url":5,"pb_url":{"a":[1,2,{"b":null}]},"omt_author":null})",
         {{"Upload/URL", ""}, {"Options/pbURL", ""}, {"Options/Reporter", ""}},
         {},
         nullptr},
        {"option flags",
         {{"Options/AutoPlayFile", true}, {"Options/AutoLoadRecording", false}},
         R"({"opt_disp_jitter":0,"opt_rec_nrbits":24,"opt_discon_warning":1,"opt_autoload_rec":1})",
         {{"Options/ShowConnectionQuality", false},
          {"Options/RecordNrBits", 24},
          {"Options/ButtonGuard", true},
          {"Options/AutoLoadRecording", true}},
         {},
         [](Options& o, Ui_Options& u) {
             // The store began with this set to true and no key of the object names it, so it must
             // end false beside opt_autoload_rec 1.
             EXPECT_FALSE(o.autoPlayFile);
             EXPECT_FALSE(u.connectionquality->isChecked());
         }},
        {"recording source without an entry",
         {},
         R"({"opt_rec_returnstream":3})",
         {{"Options/ReturnStreamRecording", 3}},
         {},
         [](Options& o, Ui_Options&) { EXPECT_EQ(o.returnStreamRecording, 3); }},
        {"forwarding number 0 switches forwarding off",
         {},
         R"({"opt_fwd_auto":1,"opt_fwd_on":"0","opt_fwd_off":"99"})",
         {{"Options/AutoCallForward", false}, {"Options/CFNumber", ""}, {"Options/CFNumberOff", "99"}},
         {},
         [](Options&, Ui_Options& u) { EXPECT_TRUE(u.number->isHidden()); }},
        {"forwarding on",
         {},
         R"({"opt_fwd_auto":1,"opt_fwd_on":"123"})",
         {{"Options/AutoCallForward", true}, {"Options/CFNumber", "123"}},
         {},
         [](Options&, Ui_Options& u) {
             // The counterpart of the row before: a number other than "0" keeps forwarding on and
             // the number field shown.
             EXPECT_FALSE(u.number->isHidden());
             EXPECT_EQ(u.number->text(), "123");
         }},
        {"upload details only when present",
         {},
         R"({"omt_dst_tab":"a;b","omt_src":"Radio"})",
         {{"Upload/table", "a;b"}, {"Upload/source", "Radio"}},
         {"Upload/language", "Upload/city"},
         nullptr},
        {"empty text sets empty",
         {{"Options/DefaultSipServer", "old"}},
         R"({"sip_srv":""})",
         {{"Options/DefaultSipServer", ""}},
         {},
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one file; without this, keys written by an earlier row would satisfy or
        // spoil a later one.
        inisettings->clear();
        for (auto it = row.before.begin(); it != row.before.end(); ++it)
            inisettings->setValue(it.key(), it.value());
        make();
        // Connected after the dialog is built, so only signals from the update count.
        QSignalSpy applied(dialog.get(), &Options::NewOptions);
        dialog->updateWithJSON(Json(row.object));
        EXPECT_EQ(applied.count(), 1);
        for (auto it = row.stored.begin(); it != row.stored.end(); ++it) {
            const QVariant disk = onDisk(it.key());
            // Secrets are compared after deciphering, so a row can state the plain text it
            // expects.
            const QString got = IsSecret(it.key()) ? Options::decrypt(disk.toString()) : disk.toString();
            // INI values come back as text, so both sides are compared as text: true as "true", 24
            // as "24". An expected false therefore does not match a missing key, which reads as
            // "".
            EXPECT_EQ(got, it.value().toString()) << it.key().toStdString();
        }
        for (const QString& key : row.unwritten)
            EXPECT_FALSE(QSettings(path, QSettings::IniFormat).contains(key));
        EXPECT_FALSE(onDisk("Options/ConfigLoaded").toString().isEmpty());
        EXPECT_EQ(dialog->form()->config_lastloaded->text(), "Last loaded: " + dialog->configLoaded);
        if (row.check) row.check(*dialog, *dialog->form());
    }
}

// Looks for the secrets in the raw file and in the log. The object also carries an unknown key, so
// the path for ignored keys is open to logging as well.
TEST_F(Provisioning, CredentialsAreStoredOnlyEncipheredAndNeverLogged) {
    make();
    LogCapture log;
    QSignalSpy failed(dialog.get(), &Options::NewOptions);
    dialog->updateWithJSON(Json(R"({"sip_pw":"Pw-Sip-7","pb_pw":"Pw-Pb-7","omt_pw":"Pw-Omt-7",
        "sip_uri":"User-Sip-7","mystery_key":"Value-Mystery-7"})"));
    // Raw bytes rather than QSettings, so that a secret under an unexpected key would be found
    // too.
    const QByteArray file = FileBytes(path);
    for (const char* secret : {"Pw-Sip-7", "Pw-Pb-7", "Pw-Omt-7", "User-Sip-7"}) {
        EXPECT_FALSE(file.contains(secret)) << secret;
        EXPECT_FALSE(LogCapture::text.contains(secret)) << secret;
    }
    // Shows that the password was really stored; without this, a dialog that wrote nothing would
    // pass the checks above.
    EXPECT_EQ(Options::decrypt(onDisk("Options/eDefaultPassword").toString()), "Pw-Sip-7");
}

TEST_F(Provisioning, EmptyObjectOnlyChangesTheLabel) {
    inisettings->setValue("Options/pbURL", "https://pb.example/a.csv");
    make();
    // Taken after make() has synced, so the constructor's own writes are already part of it.
    const QByteArray before = FileBytes(path);
    QSignalSpy applied(dialog.get(), &Options::NewOptions);
    dialog->updateWithJSON(QJsonObject());
    // Forces out a pending write before the bytes are compared; otherwise a change could still sit
    // in memory and go unnoticed.
    inisettings->sync();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(dialog->form()->config_lastloaded->text(), "No configuration available");
    EXPECT_EQ(FileBytes(path), before);
    // The two other variants share the rule: an empty object gives neither a signal nor a write.
    dialog->updateWithJSON_KQ(QJsonObject());
    dialog->updateWithJSON_Defaults(QJsonObject());
    inisettings->sync();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(FileBytes(path), before);
}

// Documents that reach the source: a refused one changes nothing, byte for byte, and says why.
TEST_F(Provisioning, HostileDocumentsChangeNothingAndSaySo) {
    const QString document = QString::fromStdString(dir.file("config.json"));
    inisettings->setValue("Options/ConfigURL", document);
    inisettings->setValue("Options/pbURL", "https://pb.example/a.csv");
    make();
    ConfigSource source;
    // Wires the source to the dialog by hand: an accepted document goes to updateWithJSON, a
    // refusal to configFailed. The source is local to the test and so is gone before TearDown
    // destroys the dialog.
    source.addReceiver([this](const QJsonObject& obj) { dialog->updateWithJSON(obj); });
    QObject::connect(&source, &ConfigSource::failed, dialog.get(), &Options::configFailed);
    // The brackets are never closed, so the document is invalid however deep a parser is willing
    // to go.
    QByteArray deep(100000, '[');
    const struct {
        const char* name;
        QByteArray data;
    } refused[] = {
        {"top-level array", R"([{"pb_url":"x"}])"},
        {"a bare text", R"("pb_url")"},
        {"truncated", R"({"pb_url":"x")"},
        {"empty document", ""},
        {"invalid UTF-8", "{\"pb_url\":\"\xff\xfe\x80\"}"},
        {"5 MB text", "{\"pb_url\":\"" + QByteArray(5 << 20, 'a') + "\"}"},
        {"deep nesting", "{\"pb_url\":" + deep + "}"},
        {"two objects", R"({"pb_url":"x"}{"pb_url":"y"})"},
    };
    // This is the content of the settings file, not of the document, which is rewritten in each
    // round.
    const QByteArray before = FileBytes(path);
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        QFile f(document);
        // Truncating matters because the rows share one document: the rest of a longer one would
        // otherwise follow a shorter one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(r.data);
        // Closing flushes the bytes, so that the source reads the whole document.
        f.close();
        // A failed parse must leave the caller's object alone, so it starts with a value that can
        // be recognised afterwards.
        QJsonObject untouched{{"keep", 1}};
        QString error;
        EXPECT_FALSE(ConfigSource::parse(r.data, &untouched, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(untouched.value("keep").toInt(), 1);
        QSignalSpy applied(dialog.get(), &Options::NewOptions);
        // The same document again, now by way of the address in the settings, to see what the
        // dialog makes of the refusal.
        source.reloadConfig();
        inisettings->sync();
        EXPECT_EQ(applied.count(), 0);
        EXPECT_TRUE(dialog->form()->config_lastloaded->text().startsWith("Configuration not loaded: "))
            << dialog->form()->config_lastloaded->text().toStdString();
        EXPECT_EQ(FileBytes(path), before);
        // The held value is checked besides the file, since a change in memory alone would reach
        // the disk at a later write.
        EXPECT_EQ(dialog->pbURL, "https://pb.example/a.csv");
    }
}

TEST_F(Provisioning, AcceptedOddDocumentsFollowTheReadingRule) {
    // The long text is 900 * 1024 = 921600 bytes and must pass, while the 5 MB one above is
    // refused, so the size limit lies between them.
    const struct {
        const char* name;
        QByteArray data;
        QString pbURL;
    } accepted[] = {
        {"duplicate keys: the last one counts", R"({"pb_url":"first","pb_url":"second"})", "second"},
        {"unicode escapes", R"({"pb_url":"https://b\u00fccher.example/a.csv"})",
         "https://b\u00fccher.example/a.csv"},
        {"nested value", R"({"pb_url":[[["x"]]]})", ""},
        {"text of 900 KiB", "{\"pb_url\":\"" + QByteArray(900 << 10, 'b') + "\"}", QString(900 << 10, 'b')},
    };
    make();
    for (const auto& a : accepted) {
        SCOPED_TRACE(a.name);
        QJsonObject obj;
        QString error;
        ASSERT_TRUE(ConfigSource::parse(a.data, &obj, &error)) << error.toStdString();
        // One dialog takes the documents in turn. Each expected address differs from the one
        // before, so an update that did nothing would show.
        dialog->updateWithJSON(obj);
        EXPECT_EQ(dialog->pbURL, a.pbURL);
        EXPECT_EQ(onDisk("Options/pbURL").toString(), a.pbURL);
    }
}

// The names are asked for first directly and then through a reload, where they must appear in the
// log.
TEST_F(Provisioning, UnknownKeysAreNamedNeverTheirValues) {
    LogCapture log;
    const QStringList unknown =
        ConfigSource::unknownKeys(Json(R"({"pb_url":"x","opt_rec_name":"y","omt_informat":"z","KQ_FTP":[],
            "evil\nkey":"Value-Evil-9","zz":"Value-Zz-9"})"));
    // KQ_FTP counts as unknown although the server list variant reads it, because this list covers
    // the keys of the main variant.
    EXPECT_EQ(unknown, (QStringList{"KQ_FTP", "evil\nkey", "zz"}));
    const QString document = QString::fromStdString(dir.file("config.json"));
    QFile f(document);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In the raw string, \n is the JSON escape, so the parsed key contains a real line break.
    f.write(R"({"pb_url":"x","zz":"Value-Zz-9","evil\nkey":"Value-Evil-9"})");
    f.close();
    inisettings->setValue("Options/ConfigURL", document);
    ConfigSource source;
    int delivered = 0;
    source.addReceiver([&](const QJsonObject&) { ++delivered; });
    source.reloadConfig();
    // Unknown keys are only named; the document is still delivered, once.
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(LogCapture::text.contains("configuration key ignored: zz")) << LogCapture::text.toStdString();
    // The line break is logged as '?', so a key from the document cannot begin a log line of its
    // own.
    EXPECT_TRUE(LogCapture::text.contains("configuration key ignored: evil?key"));
    // Both values begin with "Value-", so one search covers them.
    EXPECT_FALSE(LogCapture::text.contains("Value-"));
}

TEST_F(Provisioning, EmptySettingDeliversTheEmptyObject) {
    make();
    ConfigSource source;
    source.addReceiver([this](const QJsonObject& obj) { dialog->updateWithJSON(obj); });
    // No address is stored, and this counts as an empty object, not as a failure; the label shows
    // which path was taken.
    source.reloadConfig();
    EXPECT_EQ(dialog->form()->config_lastloaded->text(), "No configuration available");
    QSignalSpy failed(&source, &ConfigSource::failed);
    // An unencrypted address, a relative path and another scheme are each refused. The count is
    // read without running the event loop, so the refusals have to be reported before reloadConfig
    // returns.
    for (const char* address : {"http://127.0.0.1/config.json", "relative/config.json", "ftp://h/c.json"}) {
        inisettings->setValue("Options/ConfigURL", address);
        source.reloadConfig();
    }
    EXPECT_EQ(failed.count(), 3);
}

TEST_F(Provisioning, RecordingFolderOnlyBelowTheMusicFolder) {
    const QString music = Music();
    QDir().mkpath(music);
    const QString outside = QString::fromStdString(dir.file("outside"));
    QDir().mkpath(outside);
    // A link inside the music folder that leads out of it: its path looks allowed as text, so only
    // resolving it shows the escape.
    QFile::link(outside, music + "/escape");
    // The empty text and "." mean the music folder itself, which does not count as below it.
    // "Inner/../../Sibling" starts inside but comes out beside it.
    const struct {
        const char* text;
        bool used;
    } cases[] = {
        {"Provisioned/Day", true},
        {"Plain", true},
        {"./Dotted/./Here", true},
        {"", false},
        {".", false},
        {"../Sibling", false},
        {"Inner/../../Sibling", false},
        {"escape/Made", false},
        {"escape", false},
    };
    make();
    const QString original = dialog->defaultRecordingFolder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both the store and the held value are put back, so that an accepted folder from an
        // earlier case cannot pass for the result of this one.
        inisettings->remove("Options/DefaultRecordingFolder");
        dialog->defaultRecordingFolder = original;
        const QJsonObject obj{{"opt_rec_location", c.text}};
        dialog->updateWithJSON(obj);
        if (c.used) {
            // The dots are resolved before storing: "./Dotted/./Here" becomes Dotted/Here below
            // the music folder.
            const QString expected = QDir::cleanPath(music + "/" + c.text);
            EXPECT_EQ(dialog->defaultRecordingFolder, expected);
            // An accepted folder is also created, not only remembered.
            EXPECT_TRUE(QFileInfo(expected).isDir());
            EXPECT_EQ(onDisk("Options/DefaultRecordingFolder").toString(), expected);
            EXPECT_EQ(dialog->recordinglocation(), expected);
        } else {
            EXPECT_EQ(dialog->defaultRecordingFolder, original);
            EXPECT_FALSE(QSettings(path, QSettings::IniFormat).contains("Options/DefaultRecordingFolder"));
        }
    }
    // The refusal must come before any folder is made; creating it first would have left "Made"
    // behind the link.
    EXPECT_FALSE(QFileInfo::exists(outside + "/Made"));
    // An absolute path is ignored in the same way.
    dialog->updateWithJSON(QJsonObject{{"opt_rec_location", outside}});
    EXPECT_EQ(dialog->defaultRecordingFolder, original);
}

TEST_F(Provisioning, AWriteFailureIsReported) {
    // The store's folder cannot be made: a regular file stands in its way.
    const QString blocker = QString::fromStdString(dir.file("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    // Replaces the store from SetUp before a dialog exists that could hold it. TearDown deletes
    // the new one.
    delete inisettings;
    path = blocker + "/VESK Kordanel.conf";
    inisettings = new QSettings(path, QSettings::IniFormat);
    dialog.reset(new Options(nullptr));
    QSignalSpy applied(dialog.get(), &Options::NewOptions);
    dialog->updateWithJSON(Json(R"({"pb_url":"https://pb.example/a.csv"})"));
    // The new values are in force and announced although they could not be saved; only the label
    // tells of the failure.
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(dialog->pbURL, "https://pb.example/a.csv");
    EXPECT_TRUE(dialog->form()->config_lastloaded->text().contains("could not be written"))
        << dialog->form()->config_lastloaded->text().toStdString();
}

TEST_F(Provisioning, ShownDialogShowsEveryNewValue) {
    make();
    dialog->show();
    // Lets the show events run first, so that the update meets a dialog already on screen and not
    // one that fills its form while opening.
    QCoreApplication::processEvents();
    dialog->updateWithJSON(Json(R"({"opt_rec_nrbits":24,"opt_discon_warning":1,"opt_rec_returnstream":4})"));
    Ui_Options* u = dialog->form();
    EXPECT_TRUE(u->check24bit->isChecked());
    EXPECT_TRUE(u->buttonguard->isChecked());
    EXPECT_EQ(u->comboRecord->currentData().toInt(), 4);
    EXPECT_EQ(u->config_lastloaded->text(), "Last loaded: " + dialog->configLoaded);
    dialog->hide();
}

// Of the five list elements only "One" and "Five" can be written. A server is stored as one
// comma-separated text, so a name or password with a comma is skipped, as is the element that is
// no object.
TEST_F(Provisioning, ServerListVariantSkipsRecordsItCannotWrite) {
    make();
    QSignalSpy applied(dialog.get(), &Options::NewOptions);
    LogCapture log;
    dialog->updateWithJSON_KQ(Json(R"({"sip_uri":"kq-user","sip_pw":"kq-pw","pb_url":"https://kq/pb.csv",
        "sip_displayname":"Reporter K","sip_dscp":46,"KQ_userid":"rk","KQ_FTP_URL":"ftp://kq","KQ_FTP_user":"fu",
        "KQ_FTP":[{"name":"One","URL":"ftp://one","user":"u1","pw":"p1"},
                  {"name":"Two, Three","URL":"ftp://two","user":"u2","pw":"p2"},
                  "not an object",
                  {"name":"Four","URL":"ftp://four","user":"u4","pw":"p,4"},
                  {"name":"Five","URL":"ftp://five","user":"u5","pw":"p5"}]})"));
    EXPECT_EQ(applied.count(), 1);
    // Counts what was written, not the length of the list.
    EXPECT_EQ(onDisk("Upload/FTP/NrServers").toInt(), 2);
    EXPECT_TRUE(onDisk("Upload/FTP/ServersFixed").toBool());
    const QStringList first = onDisk("Upload/FTP/Server0").toString().split(',');
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[0], "One");
    // The user and password fields are enciphered one by one; base64 has no comma, so the split
    // still gives five fields.
    EXPECT_EQ(Options::decrypt(first[3]), "u1");
    EXPECT_EQ(Options::decrypt(first[4]), "p1");
    // Numbering runs on without gaps: the fifth element becomes Server1, so a reader can count
    // from 0 to NrServers - 1.
    const QString second = onDisk("Upload/FTP/Server1").toString();
    EXPECT_TRUE(second.startsWith("Five,ftp://five,,")) << second.toStdString();
    // This object has no pb_user or pb_pw, and the SIP account serves for the phonebook as well.
    EXPECT_EQ(Options::decrypt(onDisk("Options/epbUser").toString()), "kq-user");
    EXPECT_EQ(Options::decrypt(onDisk("Options/epbPassword").toString()), "kq-pw");
    EXPECT_EQ(Options::decrypt(onDisk("Upload/FTP/User").toString()), "fu");
    EXPECT_EQ(onDisk("Options/SipDscp").toInt(), 46);
    EXPECT_EQ(dialog->form()->sipdisplayname->text(), "Reporter K");
    // Elements are counted from 0, so this is "Two, Three". The log names the position, and the
    // password of the other skipped record must not appear.
    EXPECT_TRUE(LogCapture::text.contains("element 1")) << LogCapture::text.toStdString();
    EXPECT_FALSE(LogCapture::text.contains("p,4"));
}

// Uses a nested layout with its own key names. The FTP entries are applied in order onto one set
// of keys, so the last one remains.
TEST_F(Provisioning, DefaultsVariantTakesTheLastFtpEntry) {
    make();
    QSignalSpy applied(dialog.get(), &Options::NewOptions);
    dialog->updateWithJSON_Defaults(Json(R"({"SIP":{"Server":"sip.d","User":"du"},
        "FTP":[{"Server":"ftp://a","Username":"a"},{"Server":"ftp://b","Username":"b","Path":"/up"}],
        "recordLength":2.5})"));
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(onDisk("Options/DefaultSipServer").toString(), "sip.d");
    EXPECT_EQ(Options::decrypt(onDisk("Options/eDefaultUser").toString()), "du");
    EXPECT_EQ(onDisk("Upload/FTP/URL").toString(), "ftp://b");
    EXPECT_EQ(Options::decrypt(onDisk("Upload/FTP/User").toString()), "b");
    EXPECT_EQ(onDisk("Upload/FTP/Directory").toString(), "/up");
    // The fraction 2.5 is neither cut to 2 nor rounded to 3; the value stored is 20. The whole
    // number 45 below is taken as it is.
    EXPECT_EQ(onDisk("Options/recordLength").toInt(), 20);
    dialog->updateWithJSON_Defaults(Json(R"({"recordLength":45})"));
    EXPECT_EQ(onDisk("Options/recordLength").toInt(), 45);
}

// ---- the Config tab ---------------------------------------------------------------------------------

TEST_F(Provisioning, ReloadShowsLoadingAndAsksTheSource) {
    Ui_Options* u = make();
    // Only the spy listens here, so the label keeps the text the click itself set.
    QSignalSpy reload(dialog.get(), &Options::reloadConfig);
    u->update_config->click();
    EXPECT_EQ(reload.count(), 1);
    EXPECT_EQ(u->config_lastloaded->text(), "Loading...");
    // A source that delivers nothing leaves it so.
    QCoreApplication::processEvents();
    EXPECT_EQ(u->config_lastloaded->text(), "Loading...");
}

// The button must store address and account without waiting for OK. The three cases differ in the
// address, which decides whether "Last phonebook URL" survives.
TEST_F(Provisioning, LoadNowStoresTheTypedAccountAtOnce) {
    const struct {
        const char* name;
        QString url;
        bool lastUrlKept;
    } cases[] = {
        {"unchanged address", "https://pb.example/a.csv", true},
        {"changed address", "https://pb.example/b.csv", false},
        {"empty address", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inisettings->clear();
        inisettings->setValue("Options/pbURL", "https://pb.example/a.csv");
        inisettings->setValue("Last phonebook URL", "https://typed.example/x.csv");
        Ui_Options* u = make();
        // The dialog is shown so that the fields take key presses as they would from a person.
        dialog->show();
        QCoreApplication::processEvents();
        QSignalSpy load(dialog.get(), &Options::NewPbURL);
        u->pbURL->setText(c.url);
        // The account is typed rather than set, because setText does not emit textEdited and so
        // would not look like a person's input.
        u->pbuser->selectAll();
        u->pbuser->del();
        QTest::keyClicks(u->pbuser, "typed-user");
        u->pbpassword->selectAll();
        u->pbpassword->del();
        QTest::keyClicks(u->pbpassword, "typed-pw");
        u->LoadPhonebook->click();
        ASSERT_EQ(load.count(), 1);
        EXPECT_EQ(load.at(0).at(0).toString(), c.url);
        // The remembered address is dropped only when the new one differs from the stored one, and
        // an empty address counts as different.
        EXPECT_EQ(inisettings->contains("Last phonebook URL"), c.lastUrlKept);
        EXPECT_EQ(inisettings->value("Options/pbURL").toString(), c.url);
        EXPECT_EQ(Options::decrypt(inisettings->value("Options/epbUser").toString()), "typed-user");
        EXPECT_EQ(Options::decrypt(inisettings->value("Options/epbPassword").toString()), "typed-pw");
        // The chooser's question for this address is answered with the typed account before OK.
        QString url = c.url, user, pw;
        dialog->GetPhonebookCredentials(url, &user, &pw);
        EXPECT_EQ(user, "typed-user");
        EXPECT_EQ(pw, "typed-pw");
        EXPECT_TRUE(dialog->isVisible());
        dialog->hide();
    }
}

TEST_F(Provisioning, TabSetUpRemovesTheInstanceTab) {
    Ui_Options* u = make();
    EXPECT_GE(u->tabWidget->indexOf(u->tab_instance), 0);
    // removeTab takes the page out without deleting it, so the set-up below has to put the SIP tab
    // back.
    u->tabWidget->removeTab(u->tabWidget->indexOf(u->tab_SIP));
    dialog->SetUIforPlugins();
    EXPECT_LT(u->tabWidget->indexOf(u->tab_instance), 0);
    for (QWidget* tab : {u->tab_upload, u->tab_Recording, u->tab_SIP})
        EXPECT_GE(u->tabWidget->indexOf(tab), 0);
    // A removed tab loses its title, so it must be given again when the page returns.
    EXPECT_EQ(u->tabWidget->tabText(u->tabWidget->indexOf(u->tab_SIP)), "SIP");
    EXPECT_FALSE(u->autoanswer->isHidden());
    EXPECT_FALSE(u->radioTheme3->icon().isNull());
    const int tabs = u->tabWidget->count();
    // A second call must neither add a tab twice nor remove a further one.
    dialog->SetUIforPlugins();
    EXPECT_EQ(u->tabWidget->count(), tabs);
}

// A figure for the report, not a limit: an object with every key, store write included.
TEST_F(Provisioning, FigureApplyingAFullObject) {
    make();
    const QJsonObject full = Json(R"({"omt_url":"https://omt","omt_user":"u","omt_pw":"p","omt_author":"a",
        "omt_on":1,"sip_srv":"sip","sip_uri":"su","sip_pw":"sp","sip_rtp_port":6000,"sip_autoanswer":1,
        "pb_url":"https://pb/a.csv","pb_user":"pu","pb_pw":"pp","opt_rec_location":"Figure",
        "opt_disp_jitter":1,"opt_rec_returnstream":1,"opt_rec_nrbits":24,"opt_discon_warning":1,
        "opt_autoload_rec":1,"opt_fwd_auto":1,"opt_fwd_on":"1","opt_fwd_off":"2","omt_dst_tab":"t",
        "omt_lang":"l","omt_src":"s","omt_recordplace":"c"})");
    // The average over twenty rounds evens out single slow writes; nanoseconds divided by the
    // rounds and by 1e6 give milliseconds for one object.
    constexpr int kRounds = 20;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRounds; ++i) dialog->updateWithJSON(full);
    std::cout << "[ figure ] applying an object with every key, store write included: "
              << double(t.nsecsElapsed()) / kRounds / 1e6 << " ms\n";
    // Confirms that the rounds really wrote to the store, without which the figure would mean
    // little.
    EXPECT_EQ(onDisk("Upload/city").toString(), "c");
}
