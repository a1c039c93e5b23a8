#pragma once

#include <cstdint>

// A 24-bit RGB colour as the palette and the canvas use it.
struct Farbe {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Farbe, Farbe) = default;
};

inline constexpr Farbe clBlack{0, 0, 0};
inline constexpr Farbe clWhite{255, 255, 255};
inline constexpr Farbe clRed{255, 0, 0};
inline constexpr Farbe clLime{0, 255, 0};
inline constexpr Farbe clYellow{255, 255, 0};
inline constexpr Farbe clBlue{0, 0, 255};
inline constexpr Farbe clAqua{0, 255, 255};
inline constexpr Farbe clPurple{128, 0, 128};
inline constexpr Farbe clGray{128, 128, 128};
inline constexpr Farbe clSilver{192, 192, 192};
// System colours of button faces and of text. The window sets the same values
// into the application palette, so that they are fixed on every desktop.
inline constexpr Farbe clBtnFace{240, 240, 240};
inline constexpr Farbe clWindowText{0, 0, 0};
