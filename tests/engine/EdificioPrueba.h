#pragma once
// A building for the tests of the result writers: floors, zones with their
// hourly records and elements, given by hand instead of read from an input.
#include <memory>
#include <string>
#include <vector>

#include "engine/building/EntornoResultados.h"
#include "engine/building/BalanceZona.h"
#include "engine/envelope/Elemento.h"

namespace pruebas {

class EdificioPrueba : public motor::EntornoResultados {
 public:
  int numeroPlantas() const override { return static_cast<int>(plantas.size()); }
  std::string nombrePlanta(int p) const override { return plantas[static_cast<std::size_t>(p)]; }
  int numeroZonas() const override { return static_cast<int>(zonas.size()); }
  motor::BalanceZona* zona(int k) const override { return zonas[static_cast<std::size_t>(k)].get(); }
  int plantaZona(int k) const override { return plantaDe[static_cast<std::size_t>(k)]; }
  int tipoZona(int k) const override { return k < static_cast<int>(tipos.size()) ? tipos[static_cast<std::size_t>(k)] : 0; }
  float multiplicador(int k) const override { return multiplicadores[static_cast<std::size_t>(k)]; }
  const std::vector<motor::Elemento*>& listaElementos() const override { return todos; }
  bool esVentanaPar(int a, int b) const override {
    const int c = a >= 0 ? a : b;
    for (int v : ventanas)
      if (v == c) return true;
    return false;
  }
  std::string ficheroTemporal(const std::string& nombre) const override { return carpeta + "/" + nombre; }

  // A habitable, conditioned zone of floor p with area m2 and N hours.
  motor::BalanceZona& anadirZona(const std::string& nombre, int p, float area, int N, float multiplicador = 1.0f) {
    auto z = std::make_unique<motor::BalanceZona>(*contexto);
    z->nombre = nombre;
    z->area = area;
    z->codigo = -1 - static_cast<int>(zonas.size());
    z->registrosHora.assign(static_cast<std::size_t>(N), motor::RegistroHora{});
    z->temperatura.assign(static_cast<std::size_t>(N), 20.0f);
    z->resumen = std::make_unique<motor::ResumenSalidas>();
    zonas.push_back(std::move(z));
    plantaDe.push_back(p);
    multiplicadores.push_back(multiplicador);
    return *zonas.back();
  }
  // An element of zone z (class in that zone), codes c0 and c1, area A.
  motor::Elemento& anadirElemento(motor::BalanceZona& z, const std::string& nombre, int clase, int c0, int c1,
                                  float A, std::unique_ptr<motor::Elemento> e = nullptr) {
    if (!e) e = std::make_unique<motor::Elemento>();
    e->nombre = nombre;
    e->numConexiones = 2;
    e->codigos = {c0, c1};
    e->areas = {A, A};
    z.elementos.push_back(e.get());
    z.claseElemento.push_back(clase);
    todos.push_back(e.get());
    propios.push_back(std::move(e));
    return *propios.back();
  }

  std::vector<std::string> plantas;
  std::vector<std::unique_ptr<motor::BalanceZona>> zonas;
  std::vector<int> plantaDe, tipos, ventanas;
  std::vector<float> multiplicadores;
  std::vector<motor::Elemento*> todos;
  std::vector<std::unique_ptr<motor::Elemento>> propios;
  std::string carpeta = ".";
  // The run the zones see (none unless the test gives one).
  const motor::ContextoEjecucion* contexto = &motor::ContextoEjecucion::vacio();
};

} // namespace pruebas
