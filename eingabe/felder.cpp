#include "eingabe/felder.h"

std::string_view feld_name(Feld feld) {
  switch (feld) {
    case Feld::EA0:
      return "EA0";
    case Feld::EA1:
      return "EA1";
    case Feld::EP1:
      return "EP1";
    case Feld::EA2:
      return "EA2";
    case Feld::EP2:
      return "EP2";
    case Feld::EA3:
      return "EA3";
    case Feld::EP3:
      return "EP3";
    case Feld::EA4:
      return "EA4";
    case Feld::EP4:
      return "EP4";
    case Feld::E_f1:
      return "E_f1";
    case Feld::E_w1:
      return "E_w1";
    case Feld::E_r1:
      return "E_r1";
    case Feld::E_r2:
      return "E_r2";
    case Feld::E_r3:
      return "E_r3";
    case Feld::E_l:
      return "E_l";
    case Feld::E_c:
      return "E_c";
  }
  return "";
}
