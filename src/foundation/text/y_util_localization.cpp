/*
 * Looks up texts and loads tables and pictures through the one Localization instance. The view
 * loaders walk a node's labels and pictures and skip those without a binding. Only
 * PreloadAssetTable holds on to what it loads, in a map shared with ReleaseAssetTable.
 */
#include "foundation/text/y_util_localization.h"

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"

namespace {

/// The pictures of each preloaded table.
QHash<QString, QList<Sprite>> s_mapHandle;

Sprite LoadPicture(const TableEntry& entry) {
    const Sprite sprite = Localization::Instance().Art(entry);
    sprite.Size();  // Art is read when it is first measured.
    return sprite;
}

}  // namespace

QString YUtilLocalization::GetLocalizedString(const QString& key, const FormatArgs& args) {
    return GetLocalizedString("Text", key, args);
}

QString YUtilLocalization::GetLocalizedString(const QString& table, const QString& key, const FormatArgs& args) {
    return Localization::Instance().Text({table, key}, args);
}

void YUtilLocalization::LoadStringsAsync(Node* view) {
    for (const Label* text : view->GetAllInChildren<Label>()) {
        if (!text->Binding().IsEmpty()) Localization::Instance().Preload(text->Binding().table);
    }
}

void YUtilLocalization::LoadAssetsAsync(Node* view) {
    for (const Picture* image : view->GetAllInChildren<Picture>()) {
        // The returned sprite is dropped here, unlike in PreloadAssetTable.
        if (!image->Binding().IsEmpty()) LoadPicture(image->Binding());
    }
}

void YUtilLocalization::LoadAllAsync(Node* view) {
    LoadStringsAsync(view);
    LoadAssetsAsync(view);
}

void YUtilLocalization::PreloadAssetTable(const QString& tableName) {
    // Without this check a second preload would append every picture to the list again.
    if (s_mapHandle.contains(tableName)) return;
    for (const QString& key : Localization::Instance().PictureKeys(tableName)) {
        s_mapHandle[tableName] += LoadPicture({tableName, key});
    }
}

void YUtilLocalization::ReleaseAssetTable(const QString& tableName) { s_mapHandle.remove(tableName); }

// With the stem "Error" and the number 7 this gives "Error7" if that entry has a text, and
// otherwise "Error".
QString YUtilLocalization::NumberedKey(const QString& stem, int number) {
    const QString key = stem + QString::number(number);
    return Localization::Instance().HasText(TableEntry::Parse(key)) ? key : stem;
}
