#pragma once
// The certification results presenter of the sibling edition: it reads the
// systems engine's reports of the last calculation, rates them
// (certificacion::Calificacion) and shows them in its window
// `TforResultadosVM`: the chart of the CO2 classes and the four tables.
// The main window makes a new one after every calculation and on opening a
// project, hands it the building's demands and calls the entry of the
// building's type.
#include <memory>
#include <string>

#include "core/Vista.h"
#include "hvac/certificacion/Calificacion.h"

class QPainter;
class QTableWidget;
class QWidget;
class TforResultadosVM;

class VistaResultadosVM : public Vista {
 public:
  explicit VistaResultadosVM(QWidget* propietario = nullptr);
  ~VistaResultadosVM() override;

  // The building calculation's demands (kWh/m²).
  void ponResultados(const certificacion::DemandasEdificio& demandas);

  // Read the project's data and reports from the results folder and rate
  // them; false when a report could not be read (nothing is then shown).
  bool resultadosResidencial(const std::string& proyecto);
  bool resultadosTerciario(const std::string& proyecto);

  // Chart, then tables; then the window, modally.
  int mostrar() override;
  void rellenar() override;

  void dibujarGrafico();
  void rellenarTablas();
  // The chart as a JPEG in the temporary folder; an earlier file of that
  // name is removed first, so a failed drawing leaves none.  False when
  // nothing was written.
  bool guardarGrafico(const std::string& nombre);

  TforResultadosVM* dameFormulario() const { return formulario.get(); }
  certificacion::Calificacion& dameCalificacion() { return calificacion; }

 private:
  void rellenarConsumos(QTableWidget* t, const std::string& titulo, const certificacion::ConsumosCertificacion& c,
                        bool hayIluminacion, float iluminacion, float iluminacionReferencia);

  std::unique_ptr<TforResultadosVM> formulario;
  certificacion::Calificacion calificacion;
};
