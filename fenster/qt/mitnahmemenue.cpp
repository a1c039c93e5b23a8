#include "fenster/qt/mitnahmemenue.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "fenster/formular/formular.h"
#include "fenster/mitnahme/mitnahmeeintraege.h"
#include "fenster/mitnahme/verweis.h"
#include "fenster/qt/meldungen.h"
#include "fenster/qt/schreibfehler.h"

Mitnahmemenue::Dateiwahl Mitnahmemenue::dateiwahl =
    [](QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
      return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
    };

namespace {

using Handlung = void (Mitnahmemenue::*)();

// What the window does for an entry; the printout is the page's alone.
Handlung handlung(Mitnahme aktion) {
  switch (aktion) {
    case Mitnahme::bild_speichern:
      return &Mitnahmemenue::bild_speichern;
    case Mitnahme::bild_kopieren:
      return &Mitnahmemenue::bild_kopieren;
    case Mitnahme::werte_speichern:
      return &Mitnahmemenue::werte_speichern;
    case Mitnahme::verweis_kopieren:
      return &Mitnahmemenue::verweis_kopieren;
    case Mitnahme::rechenweg:
      return &Mitnahmemenue::rechenweg_oeffnen;
    case Mitnahme::drucken:
      break;
  }
  return nullptr;
}

}  // namespace

Mitnahmemenue::Mitnahmemenue(QWidget* fenster, Formular& formular, Bilddatei bilddatei)
    : QObject(fenster), fenster_(fenster), formular_(formular), bilddatei_(std::move(bilddatei)) {
  // The window may use the clipboard: every entry does as its text says.
  for (const Menuepunkt& punkt : mitnahmemenue(Mitnahmeort::fenster, Mitnahmelage{})) {
    const Handlung aktion = handlung(punkt.eintrag->aktion);
    if (aktion == nullptr) continue;
    if (punkt.eintrag->ansicht && !eintraege_.isEmpty() && !eintraege_.back()->isSeparator()) {
      auto* trenner = new QAction(this);
      trenner->setSeparator(true);
      eintraege_.append(trenner);
    }
    auto* eintrag = new QAction(QString::fromUtf8(punkt.eintrag->text), this);
    connect(eintrag, &QAction::triggered, this, [this, aktion] { (this->*aktion)(); });
    eintraege_.append(eintrag);
    if (punkt.eintrag->ansicht) ansichten_.append(eintrag);
  }
}

// A menu of its own for each opening, gone once it closes: a window that
// stays behind, hidden, would count among the application's windows.
void Mitnahmemenue::oeffnen(QPoint global, Anlass anlass) {
  if (menue_) menue_->close();
  menue_ = new QMenu(fenster_);
  menue_->setObjectName(QStringLiteral("Mitnahmemenue"));
  menue_->addActions(eintraege_);
  menue_->installEventFilter(this);
  connect(menue_, &QMenu::aboutToHide, menue_, &QObject::deleteLater);
  menue_->popup(global);
  if (anlass == Anlass::tastatur && !eintraege_.isEmpty())
    menue_->setActiveAction(eintraege_.front());
}

// Qt's menu knows the arrow keys but not Home and End. The event's kind is
// asked first: the filter also sees the events of the menu while it is being
// destroyed, when it is no QMenu any more and the pointer must not be read.
bool Mitnahmemenue::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::KeyPress || objekt != menue_ || eintraege_.isEmpty())
    return false;
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  if (taste->key() == Qt::Key_Home)
    menue_->setActiveAction(eintraege_.front());
  else if (taste->key() == Qt::Key_End)
    menue_->setActiveAction(eintraege_.back());
  else
    return false;
  return true;
}

void Mitnahmemenue::bild_speichern() {
  const std::vector<std::uint8_t> png = bilddatei_(verweis());
  speichern(QStringLiteral("Bild speichern"), QString::fromUtf8(bilddatei_name),
            QStringLiteral("PNG-Bild (*.png)"), std::string(png.begin(), png.end()));
}

void Mitnahmemenue::bild_kopieren() {
  const std::vector<std::uint8_t> png = bilddatei_(verweis());
  QGuiApplication::clipboard()->setImage(
      QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG"));
}

void Mitnahmemenue::werte_speichern() {
  const std::optional<std::string> csv = formular_.werte();
  if (!csv) return;
  speichern(QStringLiteral("Werte speichern"), QString::fromUtf8(wertedatei_name),
            QStringLiteral("CSV-Tabelle (*.csv)"), *csv);
}

std::string Mitnahmemenue::verweis() const {
  const char* basis = std::getenv("OBERWELLE_LINK_BASIS");
  return verweis_adresse(basis != nullptr ? basis : "", formular_.verweis());
}

void Mitnahmemenue::verweis_kopieren() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(verweis()));
}

void Mitnahmemenue::speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                              const std::string& bytes) {
  const QString pfad = dateiwahl(fenster_, titel, vorschlag, filter);
  if (pfad.isEmpty()) return;
  QSaveFile datei(pfad);
  // The error number of the step that failed, read before anything else can
  // change it.
  int fehlernummer = 0;
  const auto schritt = [&fehlernummer](auto&& tun) {
    errno = 0;
    const bool gelungen = tun();
    if (!gelungen) fehlernummer = errno;
    return gelungen;
  };
  const bool geschrieben = schritt([&] { return datei.open(QIODevice::WriteOnly); }) &&
                           schritt([&] {
                             return datei.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                                    static_cast<qint64>(bytes.size());
                           }) &&
                           schritt([&] { return datei.commit(); });
  if (geschrieben) return;
  meldung_zeigen(fenster_,
                 {Meldeart::eingabefehler, "Fehler",
                  "Die Datei \"" + pfad.toStdString() + "\" konnte nicht geschrieben werden:\r" +
                      schreibfehler_grund(fehlernummer, datei.error()).toStdString()});
}

void Mitnahmemenue::rechenweg_oeffnen() {
  formular_.rechenweg_oeffnen();
}
