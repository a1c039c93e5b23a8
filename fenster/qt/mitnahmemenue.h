#pragma once

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Formular;
class QAction;
class QWidget;

// The context menu of the drawing area, with what a user takes away from the
// window: the entries of mitnahmeeintraege() but the printout. The picture
// file is the core's (bilddatei: the picture the window shows, at its device
// pixels, with the parameters in the strip behind the panels), saved as it is
// and copied as an image; it carries the link that "Link kopieren" copies.
// The values come from the form, which reports a floating-point fault in its
// own fault box; the link goes to the clipboard after the base address in
// OBERWELLE_LINK_BASIS, or bare when that is not set.
class Mitnahmemenue : public QObject {
 public:
  // Asks where to save: the window, the dialog's title, the file name offered
  // and the filter. An empty answer saves nothing. The program shows the file
  // dialog; tests put their own answer here.
  using Dateiwahl =
      std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
  static Dateiwahl dateiwahl;

  // `bilddatei` makes the picture file carrying the link it is given.
  using Bilddatei = std::function<std::vector<std::uint8_t>(const std::string& verweis)>;
  Mitnahmemenue(QWidget* fenster, Formular& formular, Bilddatei bilddatei);

  // How the menu was asked for: opened from the keyboard (menu key,
  // Shift+F10) its first entry is highlighted, so that Enter and the arrow
  // keys act at once.
  enum class Anlass { maus, tastatur };
  // Opens the menu at a point of the screen; it returns at once. The menu
  // exists only while it is open. Home and End highlight its first and last
  // entry.
  void oeffnen(QPoint global, Anlass anlass = Anlass::maus);
  // The open menu, or nullptr.
  QMenu* offenes_menue() const { return menue_; }
  // The items, in the menu's order.
  const QList<QAction*>& eintraege() const { return eintraege_; }
  // The items that open a view beside the form, for the window's menu bar.
  const QList<QAction*>& ansichten() const { return ansichten_; }

  void bild_speichern();
  void bild_kopieren();
  void werte_speichern();
  void verweis_kopieren();
  // Opens the worked solution beside the form.
  void rechenweg_oeffnen();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // Writes the bytes as a whole or not at all; a failure is told in a box.
  void speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                 const std::string& bytes);

  QWidget* fenster_;
  Formular& formular_;
  // The link as "Link kopieren" copies it.
  std::string verweis() const;

  Bilddatei bilddatei_;
  QList<QAction*> eintraege_;
  QList<QAction*> ansichten_;
  QPointer<QMenu> menue_;
};
