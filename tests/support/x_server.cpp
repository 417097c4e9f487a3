/*
 * Runs a virtual X display and watches and disturbs it as a separate X client. The constructor
 * starts Xvfb, learns its display name and connects; the other methods use that connection, except
 * Tap, which runs xdotool against the same name. Queries wait for their reply and free it, while
 * requests without a reply are flushed so that they leave at once.
 */
#include "support/x_server.h"

#include <QProcessEnvironment>

#include <array>
#include <stdexcept>

namespace {

// The 0 asks the server to create the atom if it doesn't exist yet. Without a reply the result is
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

}  // namespace

XServer::XServer() {
    // "-displayfd 1" lets Xvfb choose a free display and print its number once it is ready, so the
    // first output also says that clients may connect. A line "5" becomes ":5".
    m_Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1334x750x24", "-nolisten", "tcp"});
    if (!m_Server.waitForReadyRead(30'000)) throw std::runtime_error("Xvfb did not start");
    Name = ':' + QString::fromLatin1(m_Server.readLine()).trimmed();
    m_Connection = xcb_connect(qPrintable(Name), nullptr);
    if (xcb_connection_has_error(m_Connection)) throw std::runtime_error("Xvfb can't be reached");
    m_Root = xcb_setup_roots_iterator(xcb_get_setup(m_Connection)).data->root;
}

XServer::~XServer() {
    xcb_disconnect(m_Connection);
    // Asked to end, the server takes its socket and lock file away with it; killed, it leaves both behind.
    m_Server.terminate();
    if (!m_Server.waitForFinished(10'000)) {
        m_Server.kill();
        m_Server.waitForFinished();
    }
}

QColor XServer::Average(QRect patch) const {
    const auto cookie = xcb_get_image(m_Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_Root, patch.x(), patch.y(),
                                      patch.width(), patch.height(), ~0U);
    xcb_get_image_reply_t* image = xcb_get_image_reply(m_Connection, cookie, nullptr);
    // The server refuses a patch that reaches beyond the screen; the result is then an invalid
    // colour.
    if (!image) return {};
    const uint8_t* pixels = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    std::array<qint64, 3> sum{};
    // Four bytes a pixel, blue first.
    for (int at = 0; at + 3 < length; at += 4) {
        // The sums run red, green, blue: channel 0 reads byte 2 of the pixel and channel 2 reads
        // byte 0.
        for (int channel = 0; channel < 3; ++channel) sum[channel] += pixels[at + 2 - channel];
    }
    std::free(image);
    // At least 1, so that an image without data gives black and no division by zero.
    const qint64 count = std::max(length / 4, 1);
    return QColor(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
}

void XServer::Tap(QPoint at) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", Name);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    // Waits for the tool to exit, so the click has been sent by the time this returns.
    tool.waitForFinished();
}

xcb_window_t XServer::Find(const QString& title) const {
    // Only direct children of the root are listed. That is enough here, since no window manager
    // puts titled windows inside frames.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_Connection, xcb_query_tree(m_Connection, m_Root), nullptr);
    if (!tree) return 0;
    const xcb_atom_t name = Atom(m_Connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(m_Connection, "UTF8_STRING");
    xcb_window_t found = 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        // The length counts units of four bytes, so up to 1024 bytes of title are read and a
        // longer title can't match. A window that vanished since the listing gives no reply and is
        // skipped.
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            m_Connection, xcb_get_property(m_Connection, 0, children[i], name, utf8, 0, 256), nullptr);
        if (!property) continue;
        const QByteArray value(static_cast<const char*>(xcb_get_property_value(property)),
                               xcb_get_property_value_length(property));
        if (value == title.toUtf8()) found = children[i];
        std::free(property);
    }
    std::free(tree);
    return found;
}

void XServer::Destroy(xcb_window_t window) const {
    xcb_destroy_window(m_Connection, window);
    xcb_flush(m_Connection);
}

void XServer::AskToClose(xcb_window_t window) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(m_Connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(m_Connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(m_Connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_Connection);
}
