#pragma once
// The hour-by-hour solutions of the two-face elements kept for elements that
// solve the same inputs again: walls of one construction, orientation and
// surroundings in zones alike solve the same series, films and sol-air
// temperatures, bit for bit, and the solution is a function of those bits
// alone.  An element whose inputs are those of a kept solution takes its
// results instead of solving again.
// One per run, in the run context.  It keeps the solutions used last only
// (zones alike follow one another): at most `maximo` of them and, beyond the
// newest, no more than `bytesMaximo` of series, those shared between them
// (films, a zone's temperatures) held once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace motor {

class SolucionesGuardadas {
 public:
  // What a solution reads (FuncTran::dameEntradas): the element series
  // (numTerminos terms each, float or double), the hours, the first-day
  // replay, the four film series and the two sol-air series (numHoras each).
  struct Entradas {
    int numHoras = 0;
    int numTerminos = 0;
    bool repetirDia = false;
    bool doble = false;
    const void* series[4] = {};     // X, Y, Z, Phi
    const float* horarias[6] = {};  // hc1, hr1, hc2, hr2, sol-air 1, sol-air 2
  };
  // The results as the element takes them: fluxes and temperatures of faces 1
  // and 2 (null: not wanted).
  struct Resultados {
    float* q1 = nullptr;
    float* q2 = nullptr;
    float* T1 = nullptr;
    float* T2 = nullptr;
  };

  explicit SolucionesGuardadas(std::size_t maximo = 32, std::size_t bytesMaximo = std::size_t(2) << 20)
      : maximo_(maximo), bytesMaximo_(bytesMaximo) {}

  // Fills the wanted results from a kept solution of these inputs that holds
  // them all; false (nothing written) when none does.
  bool tomar(const Entradas& entradas, const Resultados& resultados);
  // Keeps the wanted results of a solution of these inputs, letting go of the
  // solution used longest ago when the store is full.
  void guardar(const Entradas& entradas, const Resultados& resultados);

  std::size_t cuantas() const { return guardadas_.size(); }
  // Bytes of the series the kept solutions hold, each series once.
  std::size_t bytes() const;
  // Solutions taken from the store in this run.
  std::size_t aciertos() const { return aciertos_; }

 private:
  using Serie = std::shared_ptr<const std::vector<float>>;
  struct Guardada {
    int numHoras = 0;
    int numTerminos = 0;
    bool repetirDia = false;
    bool doble = false;
    std::vector<unsigned char> series;  // the four element series' bytes, one after the other
    Serie horarias[6];
    Serie resultados[4];  // q1, q2, T1, T2; null: not kept
    std::uint64_t uso = 0;
  };
  bool mismasEntradas(const Guardada& g, const Entradas& e) const;
  // A series of these values: one already held by the new solution or a kept
  // one, or a new copy.
  Serie compartida(const Guardada& nueva, const float* valores, int n) const;

  std::size_t maximo_, bytesMaximo_;
  std::vector<Guardada> guardadas_;
  std::uint64_t reloj_ = 0;
  std::size_t aciertos_ = 0;
};

} // namespace motor
