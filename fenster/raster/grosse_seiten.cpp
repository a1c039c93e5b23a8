#include "fenster/raster/grosse_seiten.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>

#include <cstdint>
#define OBERWELLE_GROSSE_SEITEN 1

namespace {

constexpr std::size_t grosse_seite = std::size_t{2} << 20;

std::size_t aufgerundet(std::size_t bytes) {
  return (bytes + grosse_seite - 1) / grosse_seite * grosse_seite;
}

// Huge pages need an aligned range: maps one huge page more than needed and
// gives back what lies before and after the aligned part.
void* ausgerichtet_abbilden(std::size_t laenge) {
  void* roh = mmap(nullptr, laenge + grosse_seite, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (roh == MAP_FAILED) throw std::bad_alloc();
  const auto anfang = reinterpret_cast<std::uintptr_t>(roh);
  const std::uintptr_t ausgerichtet = (anfang + grosse_seite - 1) & ~(grosse_seite - 1);
  const std::size_t davor = ausgerichtet - anfang;
  if (davor > 0) munmap(roh, davor);
  if (davor < grosse_seite)
    munmap(reinterpret_cast<void*>(ausgerichtet + laenge), grosse_seite - davor);
  void* speicher = reinterpret_cast<void*>(ausgerichtet);
  // Only advice: where huge pages are off, the range keeps ordinary pages.
  madvise(speicher, laenge, MADV_HUGEPAGE);
  return speicher;
}

}  // namespace
#endif

void* grosse_seiten_holen(std::size_t bytes) {
#ifdef OBERWELLE_GROSSE_SEITEN
  if (bytes >= grosse_seite) return ausgerichtet_abbilden(aufgerundet(bytes));
#endif
  return ::operator new(bytes);
}

void grosse_seiten_freigeben(void* speicher, std::size_t bytes) noexcept {
  if (speicher == nullptr) return;
#ifdef OBERWELLE_GROSSE_SEITEN
  if (bytes >= grosse_seite) {
    munmap(speicher, aufgerundet(bytes));
    return;
  }
#else
  (void)bytes;
#endif
  ::operator delete(speicher);
}
