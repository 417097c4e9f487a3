/*
 * Runs a file dialog as an awaitable step. Ask spawns the picker, wires the dialog's two signals
 * to slots and opens it, then waits on a completion that either slot fills in, with a path or an
 * empty string.
 */
#include "engine/device/file_picker.h"

#include <QDir>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStandardPaths>

#include "engine/view/screen.h"

REGISTER_QML_TYPE(FilePicker);

namespace {

QString StartFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

Task<QString> FilePicker::Ask(QString key) {
    const QPointer picker = Spawn<FilePicker>(key, nullptr);
    if (!picker) co_return QString();
    // Runs on every way out, unwinding at the co_await included; the pointer is null if the picker
    // went first.
    const auto close = qScopeGuard([picker] {
        if (picker) Destroy(picker->View());
    });
    connect(picker->m_Dialog, SIGNAL(accepted()), picker, SLOT(Accept()));
    connect(picker->m_Dialog, SIGNAL(rejected()), picker, SLOT(Reject()));
    picker->m_Dialog->setProperty("currentFolder", QUrl::fromLocalFile(StartFolder()));
    Screen::Instance().installEventFilter(picker);
    QMetaObject::invokeMethod(picker->m_Dialog, "open");
    co_return co_await picker->m_Path;
}

// Where the dialog lies inside our window, Escape would also be the back key and close the popup beneath it.
bool FilePicker::eventFilter(QObject* /*window*/, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    // A press can arrive as a ShortcutOverride and then as a KeyPress; both are swallowed, but
    // only the second rejects, so one Escape cancels once.
    if (event->type() == QEvent::KeyPress) QMetaObject::invokeMethod(m_Dialog, "reject");
    event->accept();
    return true;
}

void FilePicker::Accept() { m_Path.Set(m_Dialog->property("selectedFile").toUrl().toLocalFile()); }

void FilePicker::Reject() { m_Path.Set(QString()); }
