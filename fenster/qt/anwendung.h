#pragma once

class QApplication;

// Sets up the application as the window expects it on every desktop: the
// Fusion style with a clear focus frame on buttons, a palette whose button face and text colours
// are the fixed system colours clBtnFace and clWindowText, and Liberation Sans in place of the
// faces "Arial" and "MS Sans Serif", which has the same metrics, and Qt's own texts (file dialog,
// standard buttons) in German. It creates no window; main and the
// widget tests call it once after constructing the QApplication.
void anwendung_einrichten(QApplication& anwendung);
