#include "App/StorageNoticeBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace kestrivalon {

StorageNoticeBox::Texts StorageNoticeBox::texts(const StorageNotice& notice)
{
    Texts texts{.title = QCoreApplication::translate("StorageNotice", "Saved Settings"), .text = {}, .informative = {}};
    QStringList informative;
    if (notice.keptAside) {
        texts.text = QCoreApplication::translate("StorageNotice", "Some saved settings could not be read.");
        informative.append(QCoreApplication::translate("StorageNotice", "Everything else was loaded. What could not be read is kept in a copy, so it is not lost."));
    }
    if (notice.notSaved) {
        const QString notSaved = QCoreApplication::translate("StorageNotice", "Some changes could not be saved.");
        if (texts.text.isEmpty()) {
            texts.text = notSaved;
        } else {
            informative.append(notSaved);
        }
        informative.append(QCoreApplication::translate("StorageNotice", "Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits."));
    }
    texts.informative = informative.join(QLatin1Char(' '));
    return texts;
}

QMessageBox* StorageNoticeBox::present(QMessageBox* box, const StorageNotice& notice)
{
    if (!box) {
        box = new QMessageBox();
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowModality(Qt::NonModal);
        box->setIcon(QMessageBox::Warning);
        box->setTextFormat(Qt::PlainText);
        box->addButton(QMessageBox::Ok);
    }
    const Texts shown = texts(notice);
    box->setWindowTitle(shown.title);
    box->setText(shown.text);
    box->setInformativeText(shown.informative);
    // Paths and reasons from the system: plain text only.
    box->setDetailedText(notice.details);
    box->show();
    return box;
}

} // namespace kestrivalon
