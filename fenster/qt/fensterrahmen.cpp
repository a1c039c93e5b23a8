#include "fenster/qt/fensterrahmen.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#if defined(OBERWELLE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define OBERWELLE_MIT_X11 1
#endif

namespace {

#ifdef OBERWELLE_MIT_X11

// The X11 connection Qt runs on, or none on another platform.
xcb_connection_t* x11_verbindung() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Replies of the X server are malloc'ed.
template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Antwort<T> antwort(T* roh) {
  return Antwort<T>(roh, &std::free);
}

// _NET_FRAME_EXTENTS (left, right, top, bottom), which an EWMH window manager
// sets on every window it frames.
std::optional<QMargins> x11_rahmen(const QWindow& fenster) {
  xcb_connection_t* c = x11_verbindung();
  if (c == nullptr) return std::nullopt;
  static const char name[] = "_NET_FRAME_EXTENTS";
  const auto atom = antwort(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;
  const auto wert = antwort(
      xcb_get_property_reply(c,
                             xcb_get_property(c, 0, static_cast<xcb_window_t>(fenster.winId()),
                                              atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                             nullptr));
  if (!wert || wert->format != 32 || xcb_get_property_value_length(wert.get()) != 16)
    return std::nullopt;
  const auto* w = static_cast<const std::uint32_t*>(xcb_get_property_value(wert.get()));
  return QMargins(static_cast<int>(w[0]), static_cast<int>(w[2]), static_cast<int>(w[1]),
                  static_cast<int>(w[3]));
}

// Qt asks the window manager, through WM_NORMAL_HINTS, to resize the window
// only in steps of whole logical pixels: at a ratio of 2 in steps of two
// device pixels. Where the frame is an odd number of device pixels that step
// keeps the outer size from ever being exact; the steps go back to single
// device pixels.
void x11_schritte_aufheben(xcb_connection_t* c, xcb_window_t fenster) {
  constexpr std::uint32_t schritte_gesetzt = 1u << 6;  // PResizeInc
  constexpr int laenge = 18;                           // CARD32s of WM_SIZE_HINTS
  const auto wert = antwort(xcb_get_property_reply(
      c,
      xcb_get_property(c, 0, fenster, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, laenge),
      nullptr));
  if (!wert || wert->format != 32 || xcb_get_property_value_length(wert.get()) != 4 * laenge)
    return;
  std::uint32_t hinweise[laenge];
  std::memcpy(hinweise, xcb_get_property_value(wert.get()), sizeof hinweise);
  if (!(hinweise[0] & schritte_gesetzt) || (hinweise[9] == 1 && hinweise[10] == 1)) return;
  hinweise[9] = 1;   // width_inc
  hinweise[10] = 1;  // height_inc
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, laenge, hinweise);
}

#endif

}  // namespace

QMargins rahmen_in_geraetepixeln(const QWindow& fenster) {
#ifdef OBERWELLE_MIT_X11
  if (const std::optional<QMargins> rahmen = x11_rahmen(fenster)) return *rahmen;
#endif
  const QMargins logisch = fenster.frameMargins();
  const qreal v = fenster.devicePixelRatio();
  return QMargins(qRound(logisch.left() * v), qRound(logisch.top() * v),
                  qRound(logisch.right() * v), qRound(logisch.bottom() * v));
}

bool innengroesse_in_geraetepixeln_setzen(const QWindow& fenster, QSize groesse) {
#ifdef OBERWELLE_MIT_X11
  if (xcb_connection_t* c = x11_verbindung()) {
    // The window manager sees this request after Qt's own and keeps the
    // frame's corner where it is.
    x11_schritte_aufheben(c, static_cast<xcb_window_t>(fenster.winId()));
    const std::uint32_t werte[] = {static_cast<std::uint32_t>(std::max(1, groesse.width())),
                                   static_cast<std::uint32_t>(std::max(1, groesse.height()))};
    xcb_configure_window(c, static_cast<xcb_window_t>(fenster.winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, werte);
    xcb_flush(c);
    return true;
  }
#endif
  (void)fenster;
  (void)groesse;
  return false;
}
