// Prepares a message box before its caller runs it: a box without buttons gets the standard OK
// button, and every button may grow in both directions. It neither shows nor places the box.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QSizePolicy>

inline void CenterBox(QMessageBox* box)
{
    if (box == nullptr)
        return;
    if (box->buttons().isEmpty())
        box->setStandardButtons(QMessageBox::Ok);
    for (QAbstractButton* button : box->buttons())
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
