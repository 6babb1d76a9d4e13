// The titles of the message boxes as the window system receives them. A desktop may add to a
// window's title on the way (the application's display name, say), which the widget's own
// windowTitle() never shows; so this reads the title back from the X server.

#include <xcb/xcb.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "shell/qt/application_setup.h"
#include "ui/exception_box.h"
#include "ui/qt/qt_platform.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// The title the window manager shows: the window's _NET_WM_NAME property.
QString WindowSystemTitle(QWidget& window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return "(not on X11)";
  xcb_connection_t* connection = x11->connection();
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                       Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) return "(no title)";
  const QString title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                          xcb_get_property_value_length(reply));
  free(reply);
  return title;
}

struct SeenBox {
  QString widgetTitle;
  QString windowSystemTitle;
  QString text;
};

// Runs show, which opens a modal box, and reads the box's titles once it is on screen.
SeenBox TitlesOfTheBoxShownBy(const std::function<void()>& show) {
  SeenBox seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    poll.stop();
    seen = {box->windowTitle(), WindowSystemTitle(*box), box->text()};
    box->accept();
  });
  poll.start(10);
  show();
  return seen;
}

}  // namespace

class MessageBoxTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ConfigureApplication(); }

  void messageBoxesCarryExactlyTheirTitle_data() {
    QTest::addColumn<QString>("title");
    for (const char* title : {"File Error", "CRC Error", "Config Error", "Tp Error", "List Error",
                              "Error", "Success", "Move Error"}) {
      QTest::newRow(title) << QString(title);
    }
  }

  void messageBoxesCarryExactlyTheirTitle() {
    QFETCH(QString, title);
    QtPlatform platform;
    const SeenBox seen = TitlesOfTheBoxShownBy(
        [&] { platform.ShowMessage("Some text", title.toStdString(), MessageIcon::Error); });
    QCOMPARE(seen.widgetTitle, title);
    QCOMPARE(seen.windowSystemTitle, title);
  }

  void aFileNameShowsAsTheFileSystemNamesIt() {
    QtPlatform platform;
    const MessageText created(SystemPath("NEW_kan\xc3\xa4le.vcn"), " Created \xe4");
    const SeenBox seen = TitlesOfTheBoxShownBy(
        [&] { platform.ShowMessage(created, "Success", MessageIcon::Information); });
    // The name's bytes are the file system's (UTF-8 here); the words are the program's 8-bit text.
    QCOMPARE(seen.text, QString::fromUtf8("NEW_kan\u00e4le.vcn Created \u00e4"));
  }

  void exceptionBoxCarriesTheApplicationTitle() {
    QtPlatform platform;
    const SeenBox seen = TitlesOfTheBoxShownBy([&] { ShowExceptionBox(platform, "Failed"); });
    QCOMPARE(seen.widgetTitle, QString(kApplicationTitle));
    QCOMPARE(seen.windowSystemTitle, QString(kApplicationTitle));
  }
};

QTEST_MAIN(MessageBoxTitleTest)
#include "message_box_title_test.moc"
