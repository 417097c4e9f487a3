#pragma once

#include <QImage>

#include <functional>

#include "engine/core/task.h"

/// The player's own pictures.
namespace Gallery {

/// A picker is open.
bool IsBusy();
/// Lets the player choose one picture file. The path is empty when they cancel, or while another picker is open.
Task<QString> PickImage();
/// Puts something else in the place of the file dialog; none restores it.
void SetPicker(std::function<Task<QString>()> picker);

/// Empty when the file can't be read, or is larger than any photograph.
QByteArray ReadFile(const QString& path);
/// Upright. Null for what is no picture, or has absurdly many pixels.
QImage Decode(const QByteArray& data);

}  // namespace Gallery
