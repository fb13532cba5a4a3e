// The file-name dialog on the offscreen platform: how a name format presets the lists and is
// rebuilt from them, the example, the cleaned answer, the OK switch, and the window's rectangle
// and close button.
#include "choosename.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include "DialogTestSupport.h"
#include "ui_choosename.h"

namespace {

using vesktest::DialogFixture;

class ChooseNameTest : public DialogFixture {
protected:
    std::unique_ptr<choosename> open(const QString& format, const QString& name = QStringLiteral("take")) {
        auto dialog = std::make_unique<choosename>(nullptr, QStringLiteral("Choose file to record to..."),
                                                   QStringLiteral("Project Name"), name, format);
        // The owner hides the dialog when asked; here the test is the owner.
        QObject::connect(dialog.get(), &choosename::hideme, dialog.get(), &QWidget::hide);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
};

TEST_F(ChooseNameTest, FormatsPresetTheListsAndAreRebuiltFromThemWhenShown) {
    const QString stamp = QStringLiteral("\\d{6}-\\d{6}");
    const struct {
        const char* format;
        int begin, name, end;
        const char* rebuilt;
        QString example;  // a pattern
    } cases[] = {
        {"%b_%n", 0, 0, 1, "%b_%n", QStringLiteral("take_001")},
        {"%s_%b_%n", 2, 0, 1, "%s_%b_%n", stamp + QStringLiteral("_take_001")},
        {"%n_%d_%s", 1, 1, 2, "%n_%d_%s", QStringLiteral("001_Studio Zwei_") + stamp},
        {"%b_%s", 0, 0, 2, "%b_%s", QStringLiteral("take_") + stamp},
        {"%n_%d", 1, 1, 0, "%n_%d", QStringLiteral("001_Studio Zwei")},
        {"%d", 0, 1, 0, "%d", QStringLiteral("Studio Zwei")},
        {"%b_%i", 0, 2, 0, "%i", QStringLiteral("Caller Id")},
        // A piece that names nothing the lists offer is dropped.
        {"%b_%t", 0, 0, 0, "%b", QStringLiteral("take")},
        {"%d_%b_%s", 0, 0, 2, "%b_%s", QStringLiteral("take_") + stamp},
        // A later test overrides an earlier one.
        {"%ns_%b", 2, 0, 0, "%s_%b", stamp + QStringLiteral("_take")},
        {"%b%n", 0, 0, 0, "%b", QStringLiteral("take")},
        // Four pieces or more leave everything at the first entries.
        {"%s_%d_%n_%b", 0, 0, 0, "%b", QStringLiteral("take")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const choosename::Entries e = choosename::EntriesOfFormat(QLatin1String(c.format));
        EXPECT_EQ(e.begin, c.begin);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.end, c.end);
        auto dialog = open(QLatin1String(c.format));
        Ui::choosename& f = *dialog->form();
        EXPECT_EQ(f.comboBegin->currentIndex(), c.begin);
        EXPECT_EQ(f.comboName->currentIndex(), c.name);
        EXPECT_EQ(f.comboEnd->currentIndex(), c.end);
        EXPECT_TRUE(f.frameFormat->isVisible());
        EXPECT_FALSE(f.comboBegin->isVisible());
        EXPECT_FALSE(f.labelBegin->isVisible());
        EXPECT_FALSE(f.comboEnd->isEnabled());
        EXPECT_EQ(dialog->nameFormat(), QLatin1String(c.rebuilt));
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.example))
                        .match(f.example->text())
                        .hasMatch())
            << f.example->text().toStdString();
    }
}

TEST_F(ChooseNameTest, TheExampleFollowsTheListsNotTheTyping) {
    auto dialog = open(QStringLiteral("%b_%n"));
    Ui::choosename& f = *dialog->form();
    EXPECT_EQ(f.example->text(), "take_001");
    f.name->clear();
    QTest::keyClicks(f.name, "Morning");
    EXPECT_EQ(f.example->text(), "take_001");
    f.comboName->setCurrentIndex(1);
    EXPECT_EQ(f.example->text(), "Studio Zwei_001");
    EXPECT_EQ(dialog->nameFormat(), "%d_%n");
    f.comboName->setCurrentIndex(0);
    EXPECT_EQ(f.example->text(), "Morning_001");
    QSignalSpy answer(dialog.get(), &choosename::newText);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(answer.count(), 1);
    EXPECT_EQ(answer.at(0).at(0).toString(), "Morning");
    EXPECT_EQ(answer.at(0).at(1).toString(), "%b_%n");
}

TEST_F(ChooseNameTest, WithoutAFormatNoListsShowAndTheAnswerCarriesTheDefault) {
    auto dialog = open(QString(), QStringLiteral("Mix"));
    Ui::choosename& f = *dialog->form();
    EXPECT_FALSE(f.frameFormat->isVisible());
    EXPECT_EQ(f.labelName->text(), "Project Name");
    EXPECT_EQ(dialog->windowTitle(), "Choose file to record to...");
    EXPECT_FALSE(f.statustext->isVisible());
    dialog->SetComment(QStringLiteral("<b>Construct</b> a name"));
    EXPECT_TRUE(f.statustext->isVisible());
    EXPECT_EQ(f.statustext->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.statustext->text(), "<b>Construct</b> a name");
    QSignalSpy answer(dialog.get(), &choosename::newText);
    QTest::keyClick(f.name, Qt::Key_Return);
    ASSERT_EQ(answer.count(), 1);
    EXPECT_EQ(answer.at(0).at(0).toString(), "Mix");
    EXPECT_EQ(answer.at(0).at(1).toString(), "%b_%n");
}

// What the typed name becomes: one blank between words, and nothing a file system or the name
// template would read as something else.
TEST_F(ChooseNameTest, TheAnswerIsACleanedNameFollowedByHideme) {
    const struct {
        const char* typed;
        const char* answered;
    } cases[] = {
        {"a/b:c?", "abc"},
        {"???", ""},
        {"  my   take \t one ", "my take one"},
        {"50% \"loud\" <mix>|*", "50 loud mix"},
        {"it's `x`", "its x"},
        {"a\\b", "ab"},
        {"Ünïcode – Übergabe", "Ünïcode – Übergabe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(choosename::CleanName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.answered));
        auto dialog = open(QString(), QString());
        QList<QString> order;
        QObject::connect(dialog.get(), &choosename::newText, [&](QString name, QString) { order << name; });
        QObject::connect(dialog.get(), &choosename::hideme, [&] { order << QStringLiteral("hideme"); });
        dialog->form()->name->insert(QString::fromUtf8(c.typed));
        QTest::mouseClick(dialog->form()->OK, Qt::LeftButton);
        EXPECT_EQ(order, QList<QString>({QString::fromUtf8(c.answered), QStringLiteral("hideme")}));
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(ChooseNameTest, OkOnlyWithANameAndCancelSendsNoAnswer) {
    auto dialog = open(QString(), QString());
    Ui::choosename& f = *dialog->form();
    EXPECT_FALSE(f.OK->isEnabled());
    QTest::keyClicks(f.name, "x");
    EXPECT_TRUE(f.OK->isEnabled());
    QTest::keyClick(f.name, Qt::Key_Backspace);
    EXPECT_FALSE(f.OK->isEnabled());
    QSignalSpy answer(dialog.get(), &choosename::newText);
    QSignalSpy hide(dialog.get(), &choosename::hideme);
    QTest::keyClick(f.name, Qt::Key_Return);
    EXPECT_EQ(answer.count(), 0);
    QTest::mouseClick(f.Cancel, Qt::LeftButton);
    EXPECT_EQ(answer.count(), 0);
    EXPECT_EQ(hide.count(), 1);
}

TEST_F(ChooseNameTest, TheWindowKeepsItsPlaceBelowTheTopAndItsCloseButtonOnlyAsksToHide) {
    QSettings().setValue("Geometry/ChooseName", QRect(100, 5, 420, 260));
    auto dialog = std::make_unique<choosename>(nullptr, "t", "l", "n", QString());
    QSignalSpy hide(dialog.get(), &choosename::hideme);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->geometry().top(), 20);
    EXPECT_EQ(dialog->geometry().left(), 100);
    EXPECT_EQ(dialog->geometry().bottom(), QRect(100, 5, 420, 260).bottom());
    // The close button leaves the dialog to its owner.
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(hide.count(), 1);
    dialog->setGeometry(QRect(150, 120, 430, 250));
    dialog->hide();
    EXPECT_EQ(QSettings().value("Geometry/ChooseName").toRect(), QRect(150, 120, 430, 250));
    EXPECT_TRUE(dialog->close());
}

}  // namespace
