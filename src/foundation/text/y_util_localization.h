#pragma once

#include "engine/core/format.h"

class Node;

/// Look-ups and loading in the selected language. Tables and art are packaged with the program, so each of these has
/// finished when it returns.
namespace YUtilLocalization {

/// An entry of the table "Text".
QString GetLocalizedString(const QString& key, const FormatArgs& args = {});
QString GetLocalizedString(const QString& table, const QString& key, const FormatArgs& args = {});

/// The key `stem` + `number` of the table "Text". Servers choose such numbers, so one without a text of its own gets
/// the general text, `stem`.
QString NumberedKey(const QString& stem, int number);

/// Load the string tables, the pictures, or both, that `view` and its descendants are bound to.
void LoadStringsAsync(Node* view);
void LoadAssetsAsync(Node* view);
void LoadAllAsync(Node* view);

/// Loads every picture of a table and keeps them until ReleaseAssetTable.
void PreloadAssetTable(const QString& tableName);
void ReleaseAssetTable(const QString& tableName);

}  // namespace YUtilLocalization
