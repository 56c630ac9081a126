#pragma once
// The hourly series that the elements and zones compute from series, kept
// for computations that read the same inputs again: walls of one
// construction, orientation and surroundings in zones alike solve the same
// series, films and sol-air temperatures, bit for bit, and zones alike filter
// the same gains through the same weighting factors.  Each such computation
// is a function of those bits alone, so one whose inputs are those of a kept
// computation takes its results instead of computing them again.
// One per run, in the run context.  It keeps the computations used last only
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
  // The kinds of computation kept, given as an entry's first integer.
  enum class Calculo : int { solucionMuro = 1, filtro = 2 };
  // Everything a computation reads: integers (copied; the first names the
  // computation, so that two kinds never share), blocks of plain numbers and
  // series of `horas` values each (the caller's, read while it is looked up
  // or kept).  Its results are `horas` values each too.
  class Entradas {
   public:
    static constexpr int kEnteros = 16, kBloques = 12, kSeries = 8;
    int horas = 0;
    // False once more integers, blocks or series were given than it holds:
    // such inputs are neither looked up nor kept.
    bool valida = true;
    void entero(int valor);
    void bloque(const void* datos, std::size_t bytes);
    void serie(const float* valores);

   private:
    friend class SolucionesGuardadas;
    int numEnteros_ = 0, numBloques_ = 0, numSeries_ = 0;
    int enteros_[kEnteros] = {};
    const void* bloques_[kBloques] = {};
    std::size_t bytes_[kBloques] = {};
    const float* series_[kSeries] = {};
  };

  explicit SolucionesGuardadas(std::size_t maximo = 32, std::size_t bytesMaximo = std::size_t(3) << 20)
      : maximo_(maximo), bytesMaximo_(bytesMaximo) {}

  // Fills the wanted results (null: not wanted) from a kept computation of
  // these inputs that holds them all; false (nothing written) when none does.
  bool tomar(const Entradas& entradas, float* const* resultados, int cuantos);
  // Keeps the given results (null: not kept) of a computation of these
  // inputs, letting go of those used longest ago beyond the limits.
  void guardar(const Entradas& entradas, const float* const* resultados, int cuantos);

  // Lets go of every kept computation (once no more will come alike);
  // returns the bytes they held.
  std::size_t soltar();
  std::size_t cuantas() const { return guardadas_.size(); }
  // Bytes the kept computations hold, each shared series once.
  std::size_t bytes() const;
  // Computations taken from the store in this run.
  std::size_t aciertos() const { return aciertos_; }

 private:
  using Serie = std::shared_ptr<const std::vector<float>>;
  struct Guardada {
    int horas = 0;
    std::vector<int> enteros;
    std::vector<std::size_t> bytesBloques;
    std::vector<unsigned char> bloques;  // the blocks' bytes, one after the other
    std::vector<Serie> series;
    std::vector<Serie> resultados;  // null: not kept
    std::uint64_t uso = 0;
  };
  bool mismasEntradas(const Guardada& g, const Entradas& e) const;
  // A series of these values: one already held by the new computation or a
  // kept one (among its inputs or results: a wall's gain is its solution's
  // flux), or a new copy.
  Serie compartida(const Guardada& nueva, const float* valores, int n) const;

  std::size_t maximo_, bytesMaximo_;
  std::vector<Guardada> guardadas_;
  std::uint64_t reloj_ = 0;
  std::size_t aciertos_ = 0;
};

} // namespace motor
