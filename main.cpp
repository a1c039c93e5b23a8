#include <QApplication>

#include "fenster/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TForm1 form;
  Form1 = &form;
  form.show();
  return app.exec();
}
