// UTF-8 as the program reads it everywhere: a well-formed sequence is one
// character, every byte of anything else is a character of its own.
#include "eingabe/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Fall {
  const char* name;
  std::string text;
  std::vector<char32_t> zeichen;  // 0 for a byte that is no character
  bool wohlgeformt;
};

std::vector<char32_t> gelesen(const std::string& text) {
  std::vector<char32_t> zeichen;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8_zeichen z = utf8_zeichen_bei(text, i);
    EXPECT_TRUE(z.gueltig || (z.wert == 0xFFFD && z.laenge == 1));
    zeichen.push_back(z.gueltig ? z.wert : 0);
    i += z.laenge;
  }
  return zeichen;
}

TEST(Utf8, JedeWohlgeformteFolgeEinZeichenJedesAndereByteEinesFuerSich) {
  const Fall faelle[] = {
      {"ASCII", "U R3", {'U', ' ', 'R', '3'}, true},
      {"zwei, drei und vier Bytes",
       "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80",
       {0xE4, 0x20AC, 0x1F600},
       true},
      {"groesster Codepunkt", "\xF4\x8F\xBF\xBF", {0x10FFFF}, true},
      {"U+FFFD selbst", "\xEF\xBF\xBD", {0xFFFD}, true},
      {"ueber U+10FFFF", "\xF4\x90\x80\x80", {0, 0, 0, 0}, false},
      {"ueberlange Formen", "\xC0\xAF\xE0\x80\xAF", {0, 0, 0, 0, 0}, false},
      {"Ersatzhaelfte", "\xED\xA0\x80", {0, 0, 0}, false},
      {"abgebrochen am Ende", "a\xE2\x82", {'a', 0, 0}, false},
      {"abgebrochen vor ASCII",
       "\xE2\x82"
       "b",
       {0, 0, 'b'},
       false},
      {"verirrte Folgebytes", "\x80\xBF", {0, 0}, false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(gelesen(f.text), f.zeichen) << f.name;
    EXPECT_EQ(gueltiges_utf8(f.text), f.wohlgeformt) << f.name;
  }
}

}  // namespace
