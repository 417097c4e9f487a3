/*
 * Lets one picker at a time choose a picture, and turns a path into bytes and bytes into an image,
 * with limits checked before each costly step.
 */
#include "engine/device/gallery.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QScopedValueRollback>

#include "engine/device/file_picker.h"

namespace {

constexpr qint64 kMostBytes = 32 << 20;
constexpr qint64 kMostPixels = 64 << 20;
// Four bytes a pixel: 4 * 64 = 256 megabytes for the largest picture allowed.
constexpr int kMostDecodedMegabytes = 4 * (kMostPixels >> 20);

std::function<Task<QString>()> s_Picker;
bool s_isBusy = false;

}  // namespace

bool Gallery::IsBusy() { return s_isBusy; }

Task<QString> Gallery::PickImage() {
    if (s_isBusy) co_return QString();
    // Resets the flag on cancellation and exceptions too, so that the next pick isn't turned away.
    const QScopedValueRollback busy(s_isBusy, true);
    co_return co_await (s_Picker ? s_Picker() : FilePicker::Ask("GalleryPicker"));
}

void Gallery::SetPicker(std::function<Task<QString>()> picker) { s_Picker = std::move(picker); }

QByteArray Gallery::ReadFile(const QString& path) {
    // A pipe or a device would never end.
    const QFileInfo facts(path);
    if (!facts.isFile() || facts.size() > kMostBytes) return {};
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.read(facts.size()) : QByteArray();
}

QImage Gallery::Decode(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader::setAllocationLimit(kMostDecodedMegabytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Widened before multiplying: 50000 * 50000 is 2,500,000,000, more than an int holds. A size
    // the reader can't tell counts as empty.
    return size.isEmpty() || qint64{size.width()} * size.height() > kMostPixels ? QImage() : reader.read();
}
