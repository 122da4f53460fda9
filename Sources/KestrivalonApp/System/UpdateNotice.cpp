#include "System/UpdateNotice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace kestrivalon {

void UpdateNotice::present(const UpdateCheckOutcome& outcome, const QString& currentVersion)
{
    auto* box = new QMessageBox();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(QCoreApplication::translate("UpdateNotice", "Software Update", "Title of the update window"));
    switch (outcome.kind) {
    case UpdateCheckOutcome::Kind::newerVersion: {
        box->setIcon(QMessageBox::Information);
        box->setText(QCoreApplication::translate("UpdateNotice", "Kestrivalon %1 is available. You have %2.",
            "%1 is the new version, %2 the running one")
                         .arg(outcome.release->version, currentVersion));
        box->setInformativeText(
            QCoreApplication::translate("UpdateNotice", "Its page tells how to install it."));
        QPushButton* open = box->addButton(
            QCoreApplication::translate("UpdateNotice", "Open Page", "Opens the new version's page in the browser"),
            QMessageBox::AcceptRole);
        box->addButton(QCoreApplication::translate("UpdateNotice", "Later"), QMessageBox::RejectRole);
        const QUrl page = outcome.release->page;
        QObject::connect(open, &QPushButton::clicked, box, [page] { QDesktopServices::openUrl(page); });
        break;
    }
    case UpdateCheckOutcome::Kind::upToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(QCoreApplication::translate("UpdateNotice", "You're up to date."));
        box->setInformativeText(
            QCoreApplication::translate("UpdateNotice", "Kestrivalon %1 is the newest version.").arg(currentVersion));
        box->addButton(QMessageBox::Ok);
        break;
    case UpdateCheckOutcome::Kind::failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(QCoreApplication::translate("UpdateNotice", "The update check failed."));
        // The reason may carry a server's words (its reason phrase): shown as plain text only,
        // so nothing a server sends becomes markup or a live link.
        box->setInformativeText(outcome.failure);
        if (auto* reason = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            reason->setTextFormat(Qt::PlainText);
            reason->setOpenExternalLinks(false);
        } else {
            box->setInformativeText(QStringLiteral("<p>%1</p>").arg(outcome.failure.toHtmlEscaped()));
        }
        box->addButton(QMessageBox::Ok);
        break;
    }
    box->open();
    box->raise();
    box->activateWindow();
}

} // namespace kestrivalon
