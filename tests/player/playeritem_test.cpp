// The file row: settings name, length, colour tags, alias, shortcut, icon and editing.
#include <QAction>
#include <QFileIconProvider>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

#include "PlayerTestSupport.h"
#include "ShownToolTip.h"

using namespace vesktest;

namespace {

class RowTest : public PlayerFixture {
protected:
    // A row inside a table, as the player builds it.
    playerWidget* addRow(const QString& path) {
        QFileInfo file(path);
        auto* item = new playerWidgetItem(file, true);
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, item);
        table->setCellWidget(row, 0, item->widget());
        return item->widget();
    }
    QString stored(const QString& path, const char* key) {
        return inisettings
            ->value(QStringLiteral("Player/Files/%1/%2")
                        .arg(playerWidget::settingsName(path), QLatin1String(key)))
            .toString();
    }
    void SetUp() override {
        PlayerFixture::SetUp();
        table = std::make_unique<QTableWidget>(0, 1);
    }
    void TearDown() override {
        table->reset();
        PlayerFixture::TearDown();
    }
    std::unique_ptr<QTableWidget> table;
};

TEST_F(RowTest, SettingsNameDropsTheCharactersPathsAreKeyedWithout) {
    EXPECT_EQ(playerWidget::settingsName(QStringLiteral("/a b/c_d.e,f{g}:h.wav")),
              QStringLiteral("abcdefghwav"));
    // Two files that differ only in those characters share one group.
    const QString a = sox(QStringLiteral("x_y.wav"), 0.2);
    const QString b = sox(QStringLiteral("x y.wav"), 0.2);
    playerWidget* first = addRow(a);
    first->setName(QStringLiteral("Shared alias"));
    first->saveSettings();
    EXPECT_EQ(addRow(b)->alias(), QStringLiteral("Shared alias"));
}

// The length comes from the WAV header's byte rate, whatever the depth, rate or channels; a
// length stored earlier (such as an old estimate) does not override it. Only a file without a
// header is estimated from its size, and an estimate is never stored.
TEST_F(RowTest, LengthComesFromTheHeaderAndOnlyFilesWithoutOneAreEstimated) {
    const struct {
        const char* name;
        const char* format;
        double seconds;
        const char* length;
    } cases[] = {
        {"stereo.wav", "-r 44100 -c 2 -b 16", 60, "1:00"},
        {"mono.wav", "-r 48000 -c 1 -b 16", 60, "1:00"},                    // its size says 0:32
        {"deep.wav", "-r 48000 -c 2 -b 24", 12, "0:12"},                    // 0:19
        {"fast.wav", "-r 96000 -c 2 -b 24", 12, "0:12"},                    // 0:39
        {"float.wav", "-r 48000 -c 2 -e floating-point -b 32", 8, "0:08"},  // 0:17
        {"surround.bwf", "-r 48000 -c 6 -b 24 -t wav", 5, "0:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = music + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_EQ(runCommand(std::string("sox -n ") + c.format + " '" + file.toStdString() + "' synth " +
                             std::to_string(c.seconds) + " sine 440"),
                  0);
        // An estimate an earlier version stored.
        inisettings->setValue(QStringLiteral("Player/Files/%1/size").arg(playerWidget::settingsName(file)),
                              QStringLiteral("0:19"));
        playerWidget* row = addRow(file);
        EXPECT_EQ(row->lengthText(), QLatin1String(c.length));
        row->setTag(QStringLiteral("Teal"));
        row->saveSettings();
        EXPECT_EQ(stored(file, "size"), QLatin1String(c.length));
    }
    // A play list has no header: its size is all there is, until it has been played.
    const QString list = music + QStringLiteral("/list.lpl");
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(176400 * 2 + 5, 'x'));
    }
    playerWidget* row = addRow(list);
    EXPECT_EQ(row->lengthText(), QStringLiteral("0:02"));
    row->setTag(QStringLiteral("Teal"));
    row->saveSettings();
    EXPECT_EQ(stored(list, "tag"), QStringLiteral("Teal"));
    EXPECT_TRUE(stored(list, "size").isEmpty()) << "an estimate was stored";
    row->setFileLenght(61000ul, true);
    EXPECT_EQ(row->lengthText(), QStringLiteral("1:01"));
    EXPECT_EQ(stored(list, "size"), QStringLiteral("1:01"));
    EXPECT_EQ(addRow(list)->lengthText(), QStringLiteral("1:01"));
    // Lengths are rounded up to whole seconds, as the live screen's count-down starts; an
    // estimate from the size is not.
    const struct {
        unsigned long value;
        bool ms;
        const char* text;
    } texts[] = {{0, true, "0:00"},
                 {1, true, "0:01"},
                 {61000, true, "1:01"},
                 {61005, true, "1:02"},
                 {3599000, true, "59:59"},
                 {3599001, true, "60:00"},
                 {176400 * 75, false, "1:15"},
                 {176400 * 75 + 1, false, "1:15"}};
    for (const auto& t : texts) {
        row->setFileLenght(t.value, t.ms);
        EXPECT_EQ(row->lengthText(), QLatin1String(t.text)) << t.value;
    }
}

TEST_F(RowTest, ColourTagsFromTheMenuAreStoredAndShown) {
    Player* p = makePlayer();
    (void)p;
    ASSERT_NE(playerWidget::itemMenu, nullptr);
    const QString path = sox(QStringLiteral("tag.wav"), 0.2);
    playerWidget* row = addRow(path);
    EXPECT_EQ(row->tag(), QStringLiteral("transparent"));
    EXPECT_TRUE(row->styleSheet().isEmpty());
    QMap<QString, QAction*> byText;
    for (QAction* a : playerWidget::itemMenu->actions())
        if (a->isCheckable()) byText[a->text()] = a;
    ASSERT_EQ(byText.size(), 8);
    row->applyMenuChoice(byText[QStringLiteral("Olive")]);
    EXPECT_EQ(stored(path, "tag"), QStringLiteral("DarkOliveGreen "));
    EXPECT_EQ(row->styleSheet(), QStringLiteral("QFrame#playeritem { background-color: DarkOliveGreen ; } "
                                                "QFrame#playeritem QLabel { color: #ffffff; }"));
    row->applyMenuChoice(byText[QStringLiteral("None")]);
    EXPECT_EQ(stored(path, "tag"), QStringLiteral("transparent"));
    // Without a tag the row's texts take the look's colour again.
    EXPECT_FALSE(row->styleSheet().contains(QLatin1String("QLabel")));
    EXPECT_TRUE(byText[QStringLiteral("None")]->icon().isNull());
    EXPECT_FALSE(byText[QStringLiteral("Teal")]->icon().isNull());
    // A stored empty tag reads as "transparent" and leaves the look alone.
    row->setTag(QStringLiteral("Teal"));
    row->setTag(QString());
    EXPECT_EQ(row->tag(), QStringLiteral("transparent"));
    EXPECT_TRUE(row->styleSheet().contains(QLatin1String("Teal")));
}

// The row menu, opened by the row's menu button, shows the row's colour checked: "None" for a row
// without a tag, else the entry of its colour, also for a row that reads its tag from the settings.
TEST_F(RowTest, RowMenuChecksTheRowsColour) {
    makePlayer();
    ASSERT_NE(playerWidget::itemMenu, nullptr);
    const QString path = sox(QStringLiteral("menu.wav"), 0.2);
    // The entries checked while the menu is open, as the user sees it.
    auto checkedWhenOpened = [](playerWidget* row) {
        QStringList checked;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            opened = playerWidget::itemMenu->isVisible();
            for (QAction* a : playerWidget::itemMenu->actions())
                if (a->isCheckable() && a->isChecked()) checked << a->data().toString();
            playerWidget::itemMenu->hide();
        });
        QTest::mouseClick(row->form()->menuButton, Qt::LeftButton);
        EXPECT_TRUE(opened);
        return checked;
    };
    playerWidget* row = addRow(path);
    EXPECT_EQ(checkedWhenOpened(row), QStringList({"transparent"}));
    for (QAction* tag : playerWidget::itemMenu->actions()) {
        if (!tag->isCheckable()) continue;
        const QString colour = tag->data().toString();
        SCOPED_TRACE(colour.toStdString());
        row->applyMenuChoice(tag);
        EXPECT_EQ(checkedWhenOpened(row), QStringList({colour}));
        // Another row of the same file (as after a restart) reads the tag back.
        table->setRowCount(0);
        row = addRow(path);
        EXPECT_EQ(checkedWhenOpened(row), QStringList({colour}));
        // A colour's icon shows its check: the checked picture differs from the plain one.
        if (!tag->icon().isNull())
            EXPECT_NE(tag->icon().pixmap(16, QIcon::Normal, QIcon::On).toImage(),
                      tag->icon().pixmap(16, QIcon::Normal, QIcon::Off).toImage());
    }
}

TEST_F(RowTest, AliasAndNamesAreShownAsPlainText) {
    const QString path = sox(QStringLiteral("<b>bold<b>.wav"), 0.2);
    playerWidget* row = addRow(path);
    row->resize(600, 30);
    EXPECT_EQ(row->form()->nameLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(row->alias(), QStringLiteral("<b>bold<b>.wav"));
    EXPECT_TRUE(row->form()->nameLabel->toolTip().contains(QLatin1String("&lt;b&gt;")));
    EXPECT_EQ(vesktest::shownToolTip(row->form()->nameLabel->toolTip()), QFileInfo(path).absoluteFilePath());
    row->setName(QStringLiteral("<i>Jingle</i>"));
    EXPECT_EQ(row->form()->nameLabel->text(), QStringLiteral("<i>Jingle</i>"));
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("<i>Jingle</i>"));
    // An empty alias shows, and stores, the file name again.
    row->setNameEditable(true);
    row->form()->lineEdit->clear();
    row->setNameEditable(false);
    EXPECT_EQ(row->alias(), QStringLiteral("<b>bold<b>.wav"));
    EXPECT_EQ(stored(path, "name"), QStringLiteral("<b>bold<b>.wav"));
}

TEST_F(RowTest, ShortcutsRejectSpaceAndTextThatIsNoKey) {
    playerWidget* row = addRow(sox(QStringLiteral("key.wav"), 0.2));
    const struct {
        const char* text;
        const char* key;
    } cases[] = {{"F5", "F5"},       {"Ctrl+J", "Ctrl+J"},   {"Space", ""},
                 {"Ctrl+Space", ""}, {"Backspace", ""},      {"", ""},
                 {"Ctrl+", ""},      {"\xff\xfe+++,,,", ""}, {"a", "A"}};
    for (const auto& c : cases) {
        row->setKey(QString::fromLatin1(c.text));
        EXPECT_EQ(row->key(), QLatin1String(c.key)) << c.text;
        EXPECT_EQ(row->form()->keyLabel->text(), QLatin1String(c.key)) << c.text;
    }
}

TEST_F(RowTest, StaleOrHostileStoredSettingsAreReadSafely) {
    const QString path = sox(QStringLiteral("stale.wav"), 0.2);
    const QString group = QStringLiteral("Player/Files/") + playerWidget::settingsName(path);
    inisettings->setValue(group + QStringLiteral("/key"), QStringLiteral("Ctrl+Alt+Shift+Meta+,,+Space"));
    inisettings->setValue(group + QStringLiteral("/tag"), QString());
    inisettings->setValue(group + QStringLiteral("/name"), QString(5000, QLatin1Char('x')));
    playerWidget* row = addRow(path);
    EXPECT_TRUE(row->key().isEmpty());
    EXPECT_EQ(row->tag(), QStringLiteral("transparent"));
    EXPECT_EQ(row->alias().size(), 5000);
}

TEST_F(RowTest, EditingTheShortcutEndsOnceAndEscapeUndoesTheLastEdit) {
    Player* p = makePlayer();
    const QString path = sox(QStringLiteral("edit.wav"), 0.2);
    p->newfileselected(path, 0);
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    QApplication::setActiveWindow(p);
    playerWidget* row = rowWidget(p->form()->PlayerTable, path);
    ASSERT_NE(row, nullptr);
    row->setKey(QStringLiteral("F4"));
    row->setKeyEditable(true);
    EXPECT_TRUE(waitFor([&] { return row->form()->lineEdit->hasFocus(); }));
    EXPECT_EQ(row->form()->lineEdit->placeholderText(), QStringLiteral(" "));
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Stop, nullptr), -1);
    QTest::keyClicks(row->form()->lineEdit, QStringLiteral("F9"));
    QTest::keyClick(row->form()->lineEdit, Qt::Key_Escape);
    EXPECT_TRUE(p->isVisible()) << "Escape in a field must not close the window";
    EXPECT_TRUE(row->form()->lineEdit->isHidden());
    EXPECT_FALSE(row->form()->keyLabel->isHidden());
    EXPECT_EQ(row->key(), QStringLiteral("F4"));
    EXPECT_EQ(stored(path, "key"), QStringLiteral("F4"));
    // Typing a new key and finishing stores it.
    row->setKeyEditable(true);
    row->form()->lineEdit->setText(QStringLiteral("F8"));
    emit row->form()->lineEdit->editingFinished();
    EXPECT_EQ(row->key(), QStringLiteral("F8"));
    EXPECT_EQ(stored(path, "key"), QStringLiteral("F8"));
}

TEST_F(RowTest, IconsForVideoCompanionsAndPlayLists) {
    const QString clip = sox(QStringLiteral("clip.wav"), 0.2);
    QFile video(music + QStringLiteral("/clip.mp4"));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.close();
    QFileInfo info(clip);
    EXPECT_EQ(CLiveLib::VideoFileInfo(info).absoluteFilePath(), music + QStringLiteral("/clip.mp4"));
    EXPECT_FALSE(addRow(clip)->form()->iconButton->icon().isNull());
    QFile list(music + QStringLiteral("/show.lpl"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.close();
    const QIcon lplIcon = addRow(list.fileName())->form()->iconButton->icon();
    EXPECT_EQ(lplIcon.pixmap(32).toImage(), QIcon(QStringLiteral(":/mime_audio")).pixmap(32).toImage());
}

TEST_F(RowTest, IconButtonActsAsADoubleClickOnTheRow) {
    addRow(sox(QStringLiteral("one.wav"), 0.2));
    playerWidget* second = addRow(sox(QStringLiteral("two.wav"), 0.2));
    QList<QTableWidgetItem*> doubles;
    QObject::connect(table.get(), &QTableWidget::itemDoubleClicked,
                     [&doubles](QTableWidgetItem* i) { doubles << i; });
    QTest::mouseClick(second->form()->iconButton, Qt::LeftButton);
    ASSERT_EQ(doubles.size(), 1);
    EXPECT_EQ(doubles.first(), second->item());
    EXPECT_EQ(table->currentRow(), 1);
}

}  // namespace
