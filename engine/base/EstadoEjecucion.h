#pragma once
// What one run keeps of its own besides its objects: the values its parts
// remember by their inputs (each a function of the bits it is kept under, so
// that a result is the same whether it was kept or worked out), the seed of
// its pseudo-random numbers and the element the building is reading.  The
// driver owns one for each run and the run's context points at it; objects
// made outside a run find none and keep nothing.
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace motor {

struct EstadoEjecucion {
  // The pseudo-random numbers of the interior ray tracing: the generator of
  // the C library's reference implementation, from 1 at the run's start.
  unsigned long semillaAleatoria = 1;
  // The next number, 0 to 32767, of the sequence of `semilla`.
  static int aleatorio(unsigned long& semilla) {
    semilla = semilla * 1103515245UL + 12345UL;
    return int((semilla / 65536UL) % 32768UL);
  }

  // The element (wall, window, shade, surface) whose geometry the building
  // is reading or the solar service is preparing; empty when none.  A
  // geometry stop names it.
  std::string elementoActual;

  // The sunlit fraction of a window's own devices by the direction (three
  // values) and the devices' record (nineteen), bit for bit.
  struct ClaveSombra {
    std::array<float, 22> valores;
    bool operator==(const ClaveSombra& o) const { return std::memcmp(valores.data(), o.valores.data(), sizeof valores) == 0; }
  };
  struct DispersionSombra {
    std::size_t operator()(const ClaveSombra& c) const {
      std::uint32_t b[std::tuple_size_v<decltype(c.valores)>];
      std::memcpy(b, c.valores.data(), sizeof b);
      std::uint64_t h = 1469598103934665603ull;
      for (std::uint32_t v : b) h = (h ^ v) * 1099511628211ull;
      return std::size_t(h);
    }
  };
  std::unordered_map<ClaveSombra, float, DispersionSombra> fraccionesSoleadas;

  // The outdoor air's density of each hour, by the bits of the temperature
  // and humidity ratio it was found at.
  struct Densidad {
    std::uint32_t temperatura = 0, humedad = 0;
    bool hecha = false;
    float ro = 0.0f;
  };
  std::vector<Densidad> densidadesExteriores;

  // The last few series of n equal values the elements asked for (films,
  // zeros, temperatures), shared read-only.
  struct SerieConstante {
    std::uint32_t bits;
    int n;
    std::shared_ptr<const std::vector<float>> serie;
  };
  std::vector<SerieConstante> seriesConstantes;

  // Room for the ordered sums of the own factors' cross responses.
  std::vector<float> espacioSumas;

  // The library's angular tables as read (each row's angle and cumulated
  // share), by the file's full path: every surface of one kind names the
  // same file, which is read once a run.
  struct TablaAngular {
    std::vector<float> angulos, acumulada;
  };
  std::unordered_map<std::string, TablaAngular> tablasAngulares;
};

// While it lives, `nombre` is the run's current element; then the one before
// is again, unless a stop leaves through it (the driver names the element in
// the stop's message).
class ElementoActual {
 public:
  ElementoActual(EstadoEjecucion* estado, const std::string& nombre)
      : estado_(estado), excepciones_(std::uncaught_exceptions()) {
    if (!estado_) return;
    anterior_ = estado_->elementoActual;
    estado_->elementoActual = nombre;
  }
  ~ElementoActual() {
    if (estado_ && std::uncaught_exceptions() == excepciones_) estado_->elementoActual = anterior_;
  }
  ElementoActual(const ElementoActual&) = delete;
  ElementoActual& operator=(const ElementoActual&) = delete;

 private:
  EstadoEjecucion* estado_;
  int excepciones_;
  std::string anterior_;
};

} // namespace motor
