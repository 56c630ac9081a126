#pragma once
// The elements' hourly load and gain series (and the zones' internal gains)
// while the hours run.  Before the hours they are summed into their zones'
// loads, and after them each zone's outputs break its load down by them; in
// between nothing reads them.  They wait here meanwhile, each distinct series
// once: elements alike in every bit of a series (walls of one construction
// and orientation, a building's repeated rooms) share one copy, and a series
// that is one value every hour is kept as that value.  Each series is given
// back, as it was, when its zone's outputs begin.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace motor {

class Elemento;

class SeriesAparcadas {
 public:
  // Takes the element's load and gain series, leaving them empty; a Trombe
  // wall, whose hours read and write its series, keeps them.  Returns the
  // bytes the element let go.
  std::size_t aparcar(Elemento& e);
  // The same for one series that nothing reads until it is given back (an
  // empty one stays as it is, reading as zeros).
  std::size_t aparcar(std::vector<float>& serie);
  // Gives the element its series back, every value as it was taken; nothing
  // for an element that has none here.
  void devolver(Elemento& e);
  void devolver(std::vector<float>& serie);
  // Gives every series still here back.
  void devolverTodas();
  // Distinct series held (a constant one counts too).
  std::size_t distintas() const { return copias_.size(); }

 private:
  using Clave = std::uint64_t;
  struct Copia {
    std::vector<float> valores;  // one value when constante
    Clave clave = 0;
    std::size_t horas = 0;
    bool constante = false;
    int usos = 0;
  };
  static Clave clave(const std::vector<float>& serie, bool constante);
  Copia* guardar(const std::vector<float>& serie);
  void soltar(Copia* c);
  static std::array<std::vector<float>*, 6> series(Elemento& e);

  std::unordered_multimap<Clave, std::unique_ptr<Copia>> copias_;
  // Each series taken, by where it lives, with its copy.
  std::unordered_map<std::vector<float>*, Copia*> aparcadas_;
};

} // namespace motor
