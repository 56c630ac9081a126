#pragma once
// The program's result forms as the work surface of the report's sections
// (SuperficieResultados): the building, space and window forms and the
// picture list of a set of result forms.
#include <array>

#include "results/SuperficieResultados.h"

class VentanasResultados;

class SuperficieFormularios : public SuperficieResultados {
 public:
  explicit SuperficieFormularios(VentanasResultados& formularios) : formularios_(formularios) {}

  void mostrar(ResEdificio& edificio) override;
  void mostrar(ResEspacio& espacio) override;
  void mostrar(UnionResEspacio& grupo) override;
  void mostrar(ResVentana& ventana) override;
  bool guardarGrafico(Grafico grafico, const std::string& ruta) override;
  Celdas celdas(Rejilla rejilla) const override;

  void empezarPuntas(ResEspacio& espacio) override;
  void empezarPuntas(UnionResEspacio& grupo) override;
  bool dibujarPunta(CasoPunta caso, CriterioPunta criterio, const int (&meses)[2][4], const std::string& ruta) override;
  std::vector<std::vector<double>> seriesHorarias(CasoPunta caso) const override;
  void terminarPuntas() override;

  std::vector<std::string> titulosImagenes() const override;
  bool guardarImagen(std::size_t indice, const std::string& ruta) override;

 private:
  void prepararPuntas();

  VentanasResultados& formularios_;
  // What the peak pages showed before a section drove them.
  std::array<int, 4> meses_{};
  std::array<std::array<bool, 14>, 4> marcas_{};
  bool primeraImagen_ = false;
  bool devolverEspacio_ = false;
  ResEspacio* espacioAntes_ = nullptr;
  UnionResEspacio* grupoAntes_ = nullptr;
  bool eraUnion_ = false;
};
