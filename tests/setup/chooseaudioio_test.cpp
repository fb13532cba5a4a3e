// The audio device dialog in-process on the offscreen platform: what construction hands to the
// engine owner, the device lists and forced modes, the routing matrices and their rules, the OK
// rule, what OK and Cancel store, the cue test, window placement, and a routed tone through the
// engine owner on the paced test device.
#include "chooseaudioio.h"

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <atomic>
#include <cstring>
#include <vector>

#include "PacedAlsa.h"
#include "SetupTestSupport.h"
#include "clivelib.h"
#include "matrixselection.h"
#include "ui_chooseaudioio.h"

using namespace vesktest;

namespace {

const char kMono[] = "Card A: Mic (hw:1,0)";
const char kStereo[] = "Card B: Line (hw:2,0)";
const char kEight[] = "Card C: Eight (hw:3,0)";
const char kFour[] = "Card D: Four (hw:4,0)";
const char kWide[] = "Card W: Wide (hw:9,0)";

// Channel counts of the devices the test machine pretends to have.
int ChannelsOf(const QString& name) {
    if (name == QLatin1String(kMono)) return 1;
    if (name == QLatin1String(kStereo)) return 2;
    if (name == QLatin1String(kEight)) return 8;
    if (name == QLatin1String(kFour)) return 4;
    if (name == QLatin1String(kWide)) return 64;
    return 0;
}

// Records shaped as the engine owner gives them: the whole list with empty channel lists, or
// one record per channel of the named device. "System default" comes from the owner itself.
QList<VeskAudioDevice> FakeDevices(CLiveLib* owner, int direction, const QString& device, bool wide) {
    if (device == QLatin1String(kSystemDefaultName))
        return owner->availableDevices(direction, QString(), device);
    QList<VeskAudioDevice> out;
    if (device.isEmpty()) {
        out << VeskAudioDevice(true);
        QStringList names = {kMono, kStereo, kEight};
        if (direction == 1) names << kFour;
        if (wide) names << kWide;
        for (const QString& n : names) {
            VeskAudioDevice d;
            d.name = n;
            out << d;
        }
        return out;
    }
    for (int ch = 0; ch < ChannelsOf(device); ++ch) {
        VeskAudioDevice d;
        d.name = device;
        d.channels << VeskAudioChannel{ch, QString::number(ch + 1)};
        out << d;
    }
    return out;
}

QStringList Names(const VeskAudioDevice& d) {
    QStringList n;
    for (const VeskAudioChannel& c : d.channels) n << QString::number(c.number) + ":" + c.name;
    return n;
}

// The live screen's cue switch as the dialog sees it: answers from the engine owner's state.
class CueStandIn : public QObject {
public:
    explicit CueStandIn(CLiveLib* owner) : owner(owner) {}
    bool refuse = false;
    QList<bool> asked;
    bool on_MicAndCue(bool on) {
        asked << on;
        if (!refuse) owner->setCueOn(on);
        return owner->isCueOn() == on;
    }
    CLiveLib* owner;
};

struct Dialog {
    TestStore store;
    CLiveLib owner;
    std::unique_ptr<chooseaudioio> dialog;
    std::unique_ptr<CueStandIn> cue;
    bool wide = false;

    Dialog() { ControlLiveLib = &owner; }
    ~Dialog() {
        dialog.reset();
        ControlLiveLib = nullptr;
    }
    // Constructs the dialog over what the store holds now.
    chooseaudioio* make(bool fake = true) {
        dialog.reset(new chooseaudioio(nullptr));
        if (fake)
            dialog->deviceSource = [this](int direction, QString, QString device) {
                return FakeDevices(&owner, direction, device, wide);
            };
        cue.reset(new CueStandIn(&owner));
        QObject::connect(
            dialog.get(), &chooseaudioio::live_cue, cue.get(),
            [this](bool on) { return cue->on_MicAndCue(on); }, Qt::DirectConnection);
        return dialog.get();
    }
    // Constructs the dialog with the test's devices, shows it and waits for its lists.
    Ui_chooseaudioio* open() {
        make();
        return show();
    }
    // Shows the dialog and waits until its lists are filled.
    Ui_chooseaudioio* show() {
        dialog->show();
        EXPECT_TRUE(WaitFor([this] {
            Ui_chooseaudioio* f = dialog->form();
            return f != nullptr && f->inputdevices->topLevelItemCount() > 0 &&
                   f->outputdevices->topLevelItemCount() > 0 && QApplication::overrideCursor() == nullptr;
        }));
        return dialog->form();
    }
    void choose(QTreeWidget* list, const char* name) {
        const QList<QTreeWidgetItem*> found = list->findItems(QLatin1String(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        list->setCurrentItem(found.first());
    }
    static void mode(QComboBox* modes, int index) {
        modes->setCurrentIndex(index);
        emit modes->activated(index);
    }
};

// A press on a cell as the mouse gives it.
void Press(matrixSelection* m, int row, int column) {
    const QPoint at = m->visualRect(m->model()->index(row, column)).center();
    QTest::mousePress(m->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QStringList Header(QTableWidget* t, Qt::Orientation o) {
    QStringList labels;
    const int n = o == Qt::Horizontal ? t->columnCount() : t->rowCount();
    for (int i = 0; i < n; ++i) {
        QTableWidgetItem* h = o == Qt::Horizontal ? t->horizontalHeaderItem(i) : t->verticalHeaderItem(i);
        labels << (h != nullptr ? h->text() : QString());
    }
    return labels;
}

void StoreChannels(QSettings& s, const char* key, const QList<VeskAudioChannel>& channels) {
    s.beginWriteArray(QLatin1String(key));
    for (int i = 0; i < channels.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue("Chn", channels.at(i).number);
        s.setValue("Name", channels.at(i).name);
    }
    s.endArray();
}

}  // namespace

TEST(AudioDialog, ConstructionHandsTheStoredChoiceToTheEngineOwner) {
    struct Case {
        const char* what;
        std::function<void(QSettings&)> store;
        QString input, output;
        QStringList inChannels, outChannels;
        int monoIn, monoOut, latency;
    } cases[] = {
        {"no keys",
         [](QSettings&) {},
         "System default",
         "System default",
         {"0:L", "1:R"},
         {"0:L", "1:R"},
         0,
         0,
         -10},
        {"Primary is ignored",
         [](QSettings& s) {
             s.setValue("Audio/Input", "Primary Sound Capture");
             s.setValue("Audio/Output", kEight);
             s.setValue("Audio/MonoInput", 2);
             s.setValue("Audio/MonoOutput", 1);
             s.setValue("Audio/WasapiLatency", 30);
         },
         "System default",
         kEight,
         {"0:L", "1:R"},
         {"0:L", "1:R"},
         2,
         1,
         30},
        {"empty array keeps the defaults, five entries in stored order",
         [](QSettings& s) {
             s.beginWriteArray("Audio/InputMChns");
             s.endArray();
             StoreChannels(s, "Audio/OutputMChns", {{4, "5"}, {0, "1"}, {7, "8"}, {1, "2"}, {2, "3"}});
         },
         "System default",
         "System default",
         {"0:L", "1:R"},
         {"4:5", "0:1", "7:8", "1:2", "2:3"},
         0,
         0,
         -10},
        {"entries without values, and an absurd size",
         [](QSettings& s) {
             s.setValue("Audio/InputMChns/size", 2000000000);
             s.setValue("Audio/OutputMChns/size", 2);
         },
         "System default",
         "System default",
         QStringList({"0:", "0:", "0:", "0:", "0:", "0:", "0:", "0:"}),
         {"0:", "0:"},
         0,
         0,
         -10},
    };
    for (const Case& c : cases) {
        Dialog d;
        c.store(*d.store);
        d.make();
        EXPECT_EQ(d.owner.audioDriver, "Linux") << c.what;
        EXPECT_EQ(d.owner.audioInput.name, c.input) << c.what;
        EXPECT_EQ(d.owner.audioOutput.name, c.output) << c.what;
        EXPECT_EQ(Names(d.owner.audioInput), c.inChannels) << c.what;
        EXPECT_EQ(Names(d.owner.audioOutput), c.outChannels) << c.what;
        EXPECT_EQ(d.owner.monoInput, c.monoIn) << c.what;
        EXPECT_EQ(d.owner.monoOutput.load(), c.monoOut) << c.what;
        EXPECT_EQ(d.owner.wasapiLatency, c.latency) << c.what;
        // The engine owner made the choice its devices (it was closed).
        EXPECT_EQ(Names(LAudioOutput), c.outChannels) << c.what;
        EXPECT_TRUE(d.dialog->form() == nullptr) << "the form waits for the first show";
    }
}

TEST(AudioDialog, ListsHiddenPartsAndForcedModes) {
    Dialog d;
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d.dialog->windowTitle(), "Select audio I/O");
    // Sorted by name; "System default" is the stored device and so the current item.
    QStringList inputs;
    for (int i = 0; i < f->inputdevices->topLevelItemCount(); ++i)
        inputs << f->inputdevices->topLevelItem(i)->text(0);
    EXPECT_EQ(inputs, QStringList({kMono, kStereo, kEight, "System default"}));
    EXPECT_EQ(f->outputdevices->topLevelItemCount(), 5);
    ASSERT_NE(f->inputdevices->currentItem(), nullptr);
    EXPECT_EQ(f->inputdevices->currentItem()->text(0), "System default");
    for (QWidget* w : std::initializer_list<QWidget*>{
             f->asioframe, f->frameWasapiLatency, f->label_input_fs, f->label_output_fs, f->asiodevices,
             f->asiocontrolpanel, f->AudioInput, f->AudioOutput, f->ova_frame, f->tavo_frame})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(f->asio->count(), 0);
    QStringList modes;
    for (int i = 0; i < f->UseInputsModes->count(); ++i) modes << f->UseInputsModes->itemText(i);
    EXPECT_EQ(modes, QStringList({"Mono", "Stereo", "5.1", "7.1", "4-Channel", "6-Channel", "8-Channel"}));

    // "System default": two entries, Stereo forced, matrix hidden, channels L and R.
    EXPECT_EQ(f->UseInputsModes->currentIndex(), 1);
    EXPECT_FALSE(f->UseInputsModes->isEnabled());
    EXPECT_TRUE(f->InputMatrix->isHidden());
    EXPECT_EQ(Names(d.dialog->choice().input), QStringList({"0:L", "1:R"}));
    EXPECT_EQ(Header(f->InputMatrix, Qt::Vertical), QStringList({"L", "R"}));
    EXPECT_TRUE(f->InputMatrix->isRouted(0, 0) && f->InputMatrix->isRouted(1, 1));
    EXPECT_FALSE(f->InputMatrix->isRouted(0, 1) || f->InputMatrix->isRouted(1, 0));
    EXPECT_TRUE(f->OK->isEnabled());
    EXPECT_TRUE(f->checkCue->isEnabled());
    EXPECT_FALSE(f->MonoInputframe->isHidden());
    EXPECT_FALSE(f->MonoOutputframe->isHidden());

    // A one-channel device: Mono forced, matrix hidden, channel 0 "1"; no mono input frame.
    d.choose(f->inputdevices, kMono);
    EXPECT_EQ(f->UseInputsModes->currentIndex(), 0);
    EXPECT_FALSE(f->UseInputsModes->isEnabled());
    EXPECT_TRUE(f->InputMatrix->isHidden());
    EXPECT_EQ(Names(d.dialog->choice().input), QStringList({"0:1"}));
    EXPECT_EQ(Header(f->InputMatrix, Qt::Horizontal), QStringList({"Mono"}));
    EXPECT_TRUE(f->MonoInputframe->isHidden());
    EXPECT_TRUE(f->OK->isEnabled());

    // A two-channel device: Stereo forced, its channels straight through.
    d.choose(f->inputdevices, kStereo);
    EXPECT_EQ(f->UseInputsModes->currentIndex(), 1);
    EXPECT_FALSE(f->UseInputsModes->isEnabled());
    EXPECT_TRUE(f->InputMatrix->isHidden());
    EXPECT_EQ(Names(d.dialog->choice().input), QStringList({"0:1", "1:2"}));
    EXPECT_EQ(Header(f->InputMatrix, Qt::Vertical), QStringList({"1", "2"}));
    EXPECT_EQ(f->InputMatrix->routedCount(), 2);
    EXPECT_FALSE(f->MonoInputframe->isHidden());
    d.choose(f->inputdevices, kMono);

    // An eight-channel device after a forced mode: the mode list comes back at "Stereo".
    d.choose(f->inputdevices, kEight);
    EXPECT_TRUE(f->UseInputsModes->isEnabled());
    EXPECT_FALSE(f->UseInputsModes->isHidden());
    EXPECT_FALSE(f->InputMatrix->isHidden());
    EXPECT_EQ(f->UseInputsModes->currentIndex(), 1);
    EXPECT_EQ(Header(f->InputMatrix, Qt::Vertical), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(Header(f->InputMatrix, Qt::Horizontal), QStringList({"Left", "Right"}));
    // The routing shown comes from the channel list as it stands ("1" of the mono device).
    EXPECT_EQ(f->InputMatrix->routedCount(), 1);
    EXPECT_TRUE(f->InputMatrix->isRouted(0, 0));
    EXPECT_FALSE(f->OK->isEnabled());
    EXPECT_FALSE(f->checkCue->isEnabled());

    struct ModeCase {
        int index;
        QStringList columns;
    } columns[] = {
        {0, {"Mono"}},
        {2, {"L", "R", "C", "LFE", "SL", "SR"}},
        {3, {"L", "R", "C", "LFE", "SLs", "SRs", "SLr", "SRr"}},
        {4, {"1", "2", "3", "4"}},
        {5, {"1", "2", "3", "4", "5", "6"}},
        {6, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {1, {"Left", "Right"}},
    };
    for (const ModeCase& m : columns) {
        Dialog::mode(f->UseInputsModes, m.index);
        EXPECT_EQ(Header(f->InputMatrix, Qt::Horizontal), m.columns) << m.index;
        EXPECT_EQ(f->InputMatrix->rowCount(), 8);
        EXPECT_EQ(f->MonoInputframe->isHidden(), m.index != 1) << m.index;
    }
}

TEST(AudioDialog, RoutingRulesOfEachSideAndTheOkRule) {
    Dialog d;
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    d.choose(f->inputdevices, kEight);
    d.choose(f->outputdevices, kEight);
    matrixSelection* in = f->InputMatrix;
    matrixSelection* out = f->OutputMatrix;
    EXPECT_FALSE(f->MonoOutputframe->isVisible());

    // Input: one device channel feeds both Left and Right.
    Press(in, 2, 0);
    Press(in, 2, 1);
    EXPECT_TRUE(in->isRouted(2, 0) && in->isRouted(2, 1));
    EXPECT_TRUE(in->showsCheckMark(2, 0) && in->showsCheckMark(2, 1));
    // A second device channel for Left takes Left over.
    Press(in, 4, 0);
    EXPECT_TRUE(in->isRouted(4, 0));
    EXPECT_FALSE(in->isRouted(2, 0));
    EXPECT_FALSE(in->showsCheckMark(2, 0));
    EXPECT_TRUE(in->isRouted(2, 1));
    EXPECT_FALSE(f->OK->isEnabled());  // the output side is not routed yet

    // Output: routing a device channel to Right removes its routing to Left.
    Press(out, 0, 0);
    Press(out, 0, 1);
    EXPECT_FALSE(out->isRouted(0, 0));
    EXPECT_TRUE(out->isRouted(0, 1));
    EXPECT_FALSE(f->OK->isEnabled());
    Press(out, 5, 0);
    EXPECT_TRUE(f->OK->isEnabled());
    EXPECT_TRUE(f->checkCue->isEnabled());
    // Pressing a routed cell removes the routing, and OK waits for that column again.
    Press(out, 5, 0);
    EXPECT_FALSE(out->isRouted(5, 0));
    EXPECT_FALSE(f->OK->isEnabled());
    Press(out, 7, 0);
    ASSERT_TRUE(f->OK->isEnabled());

    f->both_out->setChecked(false);
    f->left_out->setChecked(true);  // ignored while the output matrix is shown
    QTest::mouseClick(f->OK, Qt::LeftButton);
    const chooseaudioio::Choice& c = d.dialog->choice();
    EXPECT_EQ(Names(c.input), QStringList({"4:5", "2:3"}));
    EXPECT_EQ(Names(c.output), QStringList({"7:8", "0:1"}));
    EXPECT_EQ(c.monoOutput, 0);
    QSettings& s = *d.store;
    EXPECT_EQ(s.value("Audio/Input").toString(), kEight);
    EXPECT_EQ(s.value("Audio/UseInputsMode").toInt(), 1);
    EXPECT_EQ(s.value("Audio/Interface").toString(), "");
    EXPECT_EQ(s.value("Audio/MonoOutput").toInt(), 0);
    EXPECT_EQ(s.value("Audio/WasapiLatency").toInt(), -10);
    ASSERT_EQ(s.beginReadArray("Audio/InputMChns"), 2);
    s.setArrayIndex(0);
    EXPECT_EQ(s.value("Chn").toInt(), 4);
    EXPECT_EQ(s.value("Name").toString(), "5");
    s.setArrayIndex(1);
    EXPECT_EQ(s.value("Chn").toInt(), 2);
    s.endArray();
    // The engine owner got it, with an empty driver name.
    EXPECT_EQ(d.owner.audioDriver, "");
    EXPECT_EQ(Names(d.owner.audioInput), QStringList({"4:5", "2:3"}));
    EXPECT_EQ(Names(LAudioOutput), QStringList({"7:8", "0:1"}));
}

TEST(AudioDialog, StoredRoutingIsShownAgainAndNarrowDevicesCannotFillWideModes) {
    Dialog d;
    (*d.store).setValue("Audio/Input", kEight);
    (*d.store).setValue("Audio/Output", kFour);
    (*d.store).setValue("Audio/UseInputsMode", 2);
    (*d.store).setValue("Audio/UseOutputsMode", 2);
    StoreChannels(*d.store, "Audio/InputMChns", {{7, "8"}, {6, "7"}, {5, "6"}, {4, "5"}, {3, "4"}, {2, "3"}});
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->UseInputsModes->currentIndex(), 2);
    EXPECT_EQ(Header(f->InputMatrix, Qt::Horizontal), QStringList({"L", "R", "C", "LFE", "SL", "SR"}));
    for (int c = 0; c < 6; ++c) EXPECT_TRUE(f->InputMatrix->isRouted(7 - c, c)) << c;
    EXPECT_EQ(f->InputMatrix->routedCount(), 6);
    // Four device channels can route at most four of the six output columns.
    matrixSelection* out = f->OutputMatrix;
    EXPECT_EQ(out->rowCount(), 4);
    for (int c = 0; c < 6; ++c) Press(out, c % 4, c);
    EXPECT_EQ(out->routedCount(), 4);
    EXPECT_FALSE(f->OK->isEnabled());
    Dialog::mode(f->UseOutputsModes, 4);  // "4-Channel" fits
    for (int c = 0; c < 4; ++c) Press(out, 3 - c, c);
    EXPECT_TRUE(f->OK->isEnabled());
}

TEST(AudioDialog, AMissingDeviceKeepsItsStoredDeviceAndRouting) {
    Dialog d;
    (*d.store).setValue("Audio/Input", "USB Interface: Gone (hw:7,0)");
    (*d.store).setValue("Audio/UseInputsMode", 2);
    StoreChannels(*d.store, "Audio/InputMChns", {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}});
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->inputdevices->selectedItems().isEmpty());
    EXPECT_TRUE(f->InputMatrix->isHidden());
    EXPECT_TRUE(f->UseInputsModes->isHidden());
    EXPECT_TRUE(f->OK->isEnabled());
    QTest::mouseClick(f->OK, Qt::LeftButton);
    QSettings& s = *d.store;
    EXPECT_EQ(s.value("Audio/Input").toString(), "USB Interface: Gone (hw:7,0)");
    EXPECT_EQ(s.value("Audio/UseInputsMode").toInt(), 2);
    EXPECT_EQ(s.beginReadArray("Audio/InputMChns"), 6);
    s.endArray();
    EXPECT_EQ(d.owner.audioInput.channels.size(), 6);
    // Shown again, with the device still missing: the same.
    d.dialog->hide();
    f = d.show();
    QTest::mouseClick(f->OK, Qt::LeftButton);
    EXPECT_EQ(s.beginReadArray("Audio/InputMChns"), 6);
    s.endArray();
    // Without an entry the device cannot be routed; choosing another device works as ever.
    d.dialog->hide();
    f = d.show();
    d.choose(f->inputdevices, kMono);
    QTest::mouseClick(f->OK, Qt::LeftButton);
    EXPECT_EQ(s.value("Audio/Input").toString(), kMono);
    EXPECT_EQ(s.value("Audio/UseInputsMode").toInt(), 0);
    EXPECT_EQ(s.beginReadArray("Audio/InputMChns"), 1);
    s.endArray();
}

TEST(AudioDialog, CancelRestoresWhatTheDialogWasShownWith) {
    Dialog d;
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    QSignalSpy hides(d.dialog.get(), &chooseaudioio::hideme);
    d.choose(f->inputdevices, kMono);
    f->right->setChecked(true);
    QTest::mouseClick(f->Cancel, Qt::LeftButton);
    EXPECT_EQ(hides.count(), 1);
    QSettings& s = *d.store;
    EXPECT_EQ(s.value("Audio/Interface").toString(), "Linux");
    EXPECT_EQ(s.value("Audio/Input").toString(), "System default");
    EXPECT_EQ(s.value("Audio/MonoInput").toInt(), 0);
    EXPECT_EQ(d.owner.audioDriver, "Linux");
    EXPECT_EQ(Names(d.owner.audioInput), QStringList({"0:L", "1:R"}));
    for (const char* old : {"Audio/InputChn1", "Audio/InputChn2Name", "Audio/OutputChn1Name"})
        EXPECT_FALSE(s.contains(old)) << old;
}

TEST(AudioDialog, CueTestAppliesTheChoiceAndEndsOnEveryChange) {
    Dialog d;
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    d.choose(f->inputdevices, kMono);
    // Refused: the button silently returns to unchecked and nothing asks to switch off.
    d.cue->refuse = true;
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    EXPECT_FALSE(f->checkCue->isChecked());
    EXPECT_EQ(d.cue->asked, QList<bool>({true}));
    EXPECT_TRUE(f->Cancel->isEnabled());
    d.cue->refuse = false;
    d.cue->asked.clear();

    // Accepted: the provisional choice is stored and in the engine owner; OK and Cancel wait.
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    EXPECT_TRUE(f->checkCue->isChecked());
    EXPECT_TRUE(d.owner.isCueOn());
    EXPECT_EQ((*d.store).value("Audio/Input").toString(), kMono);
    EXPECT_EQ(d.owner.audioInput.name, kMono);
    EXPECT_FALSE(f->OK->isEnabled());
    EXPECT_FALSE(f->Cancel->isEnabled());
    // A change of the choice ends the test.
    QTest::mouseClick(f->left, Qt::LeftButton);
    EXPECT_FALSE(f->checkCue->isChecked());
    EXPECT_FALSE(d.owner.isCueOn());
    EXPECT_EQ(d.cue->asked, QList<bool>({true, false}));
    EXPECT_TRUE(f->OK->isEnabled());
    EXPECT_TRUE(f->Cancel->isEnabled());

    // Cancel after a test stores and hands over the snapshot again.
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ASSERT_TRUE(f->checkCue->isChecked());
    f->Cancel->setEnabled(true);
    QTest::mouseClick(f->Cancel, Qt::LeftButton);
    EXPECT_EQ((*d.store).value("Audio/Input").toString(), "System default");
    EXPECT_EQ(d.owner.audioInput.name, "System default");
}

TEST(AudioDialog, ClosingAtTheWindowDuringACueTestRestoresAndEndsIt) {
    Dialog d;
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    QObject::connect(d.dialog.get(), &chooseaudioio::hideme, d.dialog.get(), &QWidget::hide,
                     Qt::QueuedConnection);
    d.choose(f->inputdevices, kMono);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ASSERT_TRUE(d.owner.isCueOn());
    ASSERT_EQ(d.owner.audioInput.name, kMono);
    // The user's close at the window (a spontaneous event from the window system).
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(d.dialog.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(WaitFor([&] { return d.dialog->isHidden(); }));
    EXPECT_EQ(d.owner.audioInput.name, "System default");
    EXPECT_FALSE(d.owner.isCueOn());
    EXPECT_FALSE(f->checkCue->isChecked());
    // A close by the program itself is simply accepted.
    d.dialog->show();
    EXPECT_TRUE(d.dialog->close());
}

TEST(AudioDialog, PlaceIsReadAtTheFirstShowAndWrittenAtEveryHide) {
    Dialog d;
    (*d.store).setValue("Geometry/ChooseAudioIO", QRect(10, 20, 760, 500));
    d.make();
    d.show();
    EXPECT_EQ(d.dialog->geometry(), QRect(10, 20, 760, 500));
    d.dialog->setGeometry(12, 24, 750, 480);
    d.dialog->hide();
    EXPECT_EQ((*d.store).value("Geometry/ChooseAudioIO").toRect(), QRect(12, 24, 750, 480));
    (*d.store).setValue("Geometry/ChooseAudioIO", QRect(10, 10, 200, 200));
    d.show();
    EXPECT_EQ(d.dialog->geometry(), QRect(12, 24, 750, 480));
}

// A change of language while the dialog is open tells its texts again and keeps what the user
// chose and has not applied (devices, mode, routing, mono channel) and the snapshot Cancel goes
// back to: the one taken when the dialog was shown, before a cue test applied a choice.
TEST(AudioDialog, RetranslateWhileVisibleKeepsTheChoiceAndCancelsSnapshot) {
    Dialog d;
    d.make();
    d.dialog->retranslate();  // before the first show: nothing to do
    Ui_chooseaudioio* f = d.show();
    ASSERT_NE(f, nullptr);
    const QString shown = d.owner.audioInput.name;
    d.choose(f->inputdevices, kMono);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);  // applies the provisional choice
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ASSERT_EQ(d.owner.audioInput.name, kMono);
    d.choose(f->inputdevices, kEight);
    Dialog::mode(f->UseInputsModes, 4);  // 4-Channel
    for (int c = 0; c < 4; ++c) Press(f->InputMatrix, 7 - c, c);
    d.choose(f->outputdevices, kStereo);
    f->right_out->setChecked(true);
    const QStringList routed = RoutedCells(f->InputMatrix);
    ASSERT_EQ(routed.size(), 4);

    d.dialog->retranslate();
    // Nothing is listed again a moment later either.
    QTest::qWait(800);
    ASSERT_NE(f->inputdevices->currentItem(), nullptr);
    EXPECT_EQ(f->inputdevices->currentItem()->text(0), kEight);
    EXPECT_EQ(f->outputdevices->currentItem()->text(0), kStereo);
    EXPECT_EQ(f->UseInputsModes->currentText(), "4-Channel");
    EXPECT_EQ(Header(f->InputMatrix, Qt::Horizontal), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(RoutedCells(f->InputMatrix), routed);
    EXPECT_TRUE(f->right_out->isChecked());
    EXPECT_TRUE(f->OK->isEnabled());
    EXPECT_EQ(d.owner.audioInput.name, kMono) << "nothing was applied";

    QTest::mouseClick(f->Cancel, Qt::LeftButton);
    EXPECT_EQ(d.owner.audioInput.name, shown);
    EXPECT_EQ((*d.store).value("Audio/Input").toString(), shown);
}

// A tone on device channel 3 routed to "Left" arrives on the engine's left input.
TEST(AudioDialog, RoutedDeviceChannelFeedsTheEngineInput) {
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.frequency = 500;
    o.channelStepHz = 500;  // device channel c carries 500 * (c + 1) Hz
    o.levelDb = -12;
    o.channelsMax = 8;
    PacedAlsa device(o);
    Dialog d;
    Ui_chooseaudioio* f = d.open();
    ASSERT_NE(f, nullptr);
    d.choose(f->inputdevices, kEight);
    Press(f->InputMatrix, 2, 0);  // device channel 3 (number 2) -> Left
    Press(f->InputMatrix, 0, 1);  // device channel 1 -> Right
    ASSERT_TRUE(f->OK->isEnabled());
    QTest::mouseClick(f->OK, Qt::LeftButton);
    ASSERT_EQ(Names(LAudioInput), QStringList({"2:3", "0:1"}));

    struct Tap {
        std::vector<int> samples = std::vector<int>(48000 * 2 * 2);
        std::atomic<int> fill{0};
        std::atomic<int> channels{0};
        AudioPathHooks hooks;
    } tap;
    tap.hooks.context = &tap;
    tap.hooks.engineInput = [](void* c, const int* s, int frames, int channels) {
        auto* t = static_cast<Tap*>(c);
        t->channels = channels;
        const int n = frames * channels, at = t->fill;
        if (at + n > static_cast<int>(t->samples.size())) return;
        memcpy(&t->samples[at], s, sizeof(int) * n);
        t->fill = at + n;
    };
    StationProfile station = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    d.owner.NewProfile(&station);
    d.owner.Startlivelib(0);
    d.owner.talking = true;
    d.owner.setAudioPathHooks(&tap.hooks);
    ASSERT_EQ(d.owner.AudioOn(), 0);
    EXPECT_TRUE(WaitFor([&] { return tap.fill.load() >= 48000 * 2; }, 30000));
    d.owner.AudioOff();
    d.owner.setAudioPathHooks(nullptr);
    ASSERT_EQ(tap.channels.load(), 2);
    std::vector<int16_t> both;
    for (int i = 0; i < tap.fill.load(); ++i) both.push_back(static_cast<int16_t>(tap.samples[i] >> 16));
    const std::vector<double> left = channelOf(both, 2, 0), right = channelOf(both, 2, 1);
    EXPECT_NEAR(dominantFrequency(left, 48000), 1500.0, 5.0);
    EXPECT_NEAR(rmsDbfs(left), -12.0, 0.5);
    EXPECT_NEAR(dominantFrequency(right, 48000), 500.0, 5.0);
}

// Figures for the test report: show to filled lists through the real walk, and a refresh that
// fills a 64-channel device's matrix.
TEST(AudioDialog, RefreshTimes) {
    QElapsedTimer clock;
    qint64 showToFilled = 0, walk = 0;
    {
        Dialog real;
        real.make(false);
        clock.start();
        Ui_chooseaudioio* f = real.show();
        ASSERT_NE(f, nullptr);
        showToFilled = clock.elapsed();
        EXPECT_EQ(f->inputdevices->topLevelItemCount(), 1);  // no sound card: "System default" only
        clock.restart();
        real.dialog->updatedevices();
        walk = clock.elapsed();
    }
    Dialog d;
    d.wide = true;
    (*d.store).setValue("Audio/Input", kWide);
    (*d.store).setValue("Audio/UseInputsMode", 6);
    Ui_chooseaudioio* f = d.open();
    ASSERT_EQ(f->InputMatrix->rowCount(), 64);
    ASSERT_EQ(f->InputMatrix->columnCount(), 8);
    clock.restart();
    d.dialog->updatedevices();
    const qint64 wide = clock.elapsed();
    EXPECT_EQ(f->InputMatrix->rowCount(), 64);
    printf("show to filled lists (real ALSA walk, includes the 500 ms delay): %lld ms\n",
           static_cast<long long>(showToFilled));
    printf("refresh through the real ALSA walk: %lld ms\n", static_cast<long long>(walk));
    printf("refresh with a 64-channel device in 8-channel mode: %lld ms\n", static_cast<long long>(wide));
    ::testing::Test::RecordProperty("show_to_filled_ms", static_cast<int>(showToFilled));
    ::testing::Test::RecordProperty("refresh_walk_ms", static_cast<int>(walk));
    ::testing::Test::RecordProperty("refresh_64_channels_ms", static_cast<int>(wide));
}
