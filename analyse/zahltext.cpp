#include "analyse/zahltext.h"

std::string zahl_e6(long double) {
  return {};
}
std::string zahl_e5(long double) {
  return {};
}
std::string zahl_f5(long double) {
  return {};
}
std::string zahl_f7_3(long double) {
  return {};
}
std::string zahl_e6_oder_f5(long double) {
  return {};
}
std::string ganzzahl(int n) {
  return std::to_string(n);
}
int pixel_runden(long double) {
  return 0;
}
