#include "foundation/widgets/y_web_view.h"

#include <QFile>

#include "engine/core/folders.h"
#include "foundation/util/margins.h"

REGISTER_QML_TYPE(YWebView);

void YWebView::LoadFile(const QString& filePath) {
    QFile source(Folders::StreamingAssets() + '/' + filePath);
    const QString cache = Folders::Cache();
    QFile target(cache + '/' + filePath);
    if (!source.open(QFile::ReadOnly)) throw std::runtime_error("Can't read " + source.fileName().toStdString());
    // The page is written again each time, into a file that is checked to be a plain one of the user's own.
    if (cache.isEmpty())
        throw std::runtime_error("Can't write " + filePath.toStdString() + ": there is no cache folder");
    if (!Folders::MakePrivate(target.fileName()) || !target.open(QFile::WriteOnly) ||
        target.write(source.readAll()) != source.size() || !target.flush()) {
        throw std::runtime_error("Can't write " + target.fileName().toStdString());
    }
    Load({QUrl::fromLocalFile(target.fileName())});
}

void YWebView::FitTo(const Node* area) {
    const auto [left, top, right, bottom] = YUtil::CalcMargins(area);
    SetMargins({left, top, right, bottom});
}
