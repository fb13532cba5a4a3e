// The video dialog: its form, the hidden groups, its place in the settings and its buttons.
#include "choosevideoio.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include "SetupTestSupport.h"
#include "ui_choosevideoio.h"

using namespace vesktest;

// The steps build on each other: the place is stored before construction, the buttons are clicked
// while the dialog is shown, and the hide that writes the place comes last.
TEST(VideoDialog, FormPlaceAndButtons) {
    TestStore store;
    (*store).setValue("Geometry/ChooseVideoIO", QRect(20, 30, 500, 440));
    choosevideoio dialog(nullptr);
    // The form is used before the first show, so it must exist once the constructor returns; the
    // audio dialog's form() is still null then.
    Ui_choosevideoio* f = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), "Choose Video");
    for (QWidget* w : std::initializer_list<QWidget*>{f->driver_i_frame, f->format_i_frame, f->driver_o_frame,
                                                      f->VideoInput, f->VideoOutput})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(f->checkVflip->text(), "Flip Vertical");
    EXPECT_EQ(f->checkHflip->toolTip(), "Mirror for Front Cameras");
    EXPECT_EQ(f->inputresolution->accessibleName(), "resolution selection");
    dialog.show();
    EXPECT_EQ(dialog.geometry(), QRect(20, 30, 500, 440));
    EXPECT_EQ(f->VideoInput->headerItem()->text(0), "Input");
    EXPECT_EQ(f->VideoOutput->headerItem()->text(0), "Output");
    dialog.retranslate();
    EXPECT_EQ(f->VideoOutput->headerItem()->text(0), "Output");
    // The spy has to exist before the clicks. The count of 2 is one hideme from OK plus one from
    // Cancel.
    QSignalSpy hides(&dialog, &choosevideoio::hideme);
    QTest::mouseClick(f->OK, Qt::LeftButton);
    QTest::mouseClick(f->Cancel, Qt::LeftButton);
    EXPECT_EQ(hides.count(), 2);
    // Differs from the stored 20, 30, 500, 440, so a hide that wrote nothing would fail the last
    // check.
    dialog.setGeometry(40, 50, 480, 400);
    dialog.hide();
    EXPECT_EQ((*store).value("Geometry/ChooseVideoIO").toRect(), QRect(40, 50, 480, 400));
}
