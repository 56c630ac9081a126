#pragma once
// The calculation of the peak-load edition: the engine once on "Demanda.inp"
// for the annual demand, whose summary becomes the results tree, then once
// per design level on "Punta.inp" over the level's extreme design days,
// written as the weather file "Extremo.ext" (and their temperatures as
// "Tempera.e") just before each run.  Each peak-load run's load files
// "cargas.TV" and "cargas.TC" are moved to the level's names ("Cargas1.TV"
// ... "Cargas3.TC"), which the results read at the end.  No window: what the
// run shows goes through the prompt seam and `EntornoCalculo`, children run
// as in the demand calculation (executables folder as working folder).
#include <array>
#include <memory>
#include <string>
#include <vector>

class CodigosInstalacion;
class EntornoCalculo;
class FicheroProyecto;
class QStandardItemModel;
class Resultados;

class CalculoCargas {
 public:
  // Not owned; they outlive the run.  `resultados` is the window's results
  // root, replaced by the demand step; `arbol` the results tree it fills.
  CalculoCargas(FicheroProyecto& fichero, CodigosInstalacion& codigos, EntornoCalculo& entorno,
                std::unique_ptr<Resultados>& resultados, QStandardItemModel* arbol);

  // The demand run (when the defaults' "calDemanda" is set) and a new
  // results root over its summary "Demanda.res"; true when the results were
  // read.  Without "calDemanda" the summary of an earlier run is read.
  bool calcularDemandaCargas();
  // The peak-load runs of level 1 and of levels 2 and 3 when the project
  // description flags them (nothing when "calPunta" is clear), then the
  // results read their load files; true when every run succeeded.
  bool calcularPuntas();

  // The weather file of one level's design days, "Extremo.ext" (weather
  // folder), and their raw temperatures "Tempera.e" (temporary folder).
  // False, having said why, when the design days can't be computed for the
  // locality or a file can't be written.
  bool escribirDiaExtremo(const std::string& localidad, float invierno, float verano, float longitud,
                          float longitudReferencia, float latitud);

  // The value at time t (hours) of a day's series of 24 values, value i
  // standing for the middle of hour i: straight lines between neighbours,
  // across midnight between the last and the first.
  static float interpolarSerieDiaria(float t, const std::array<float, 24>& v);

  // The peak-load run of level k (1-3) leaves its load files under the
  // level's names; an older pair of that level goes first.
  static void moverCargas(int nivel);

  static constexpr int kHorasPunta = 4032;

  // The stages both steps run for the project as it is (its progress).
  std::vector<std::string> etapas() const;
  // The files both steps replace: the demand summary, the engine's results
  // files, the levels' load files (numbered, a running level's unnumbered
  // ones and their text), the design days' temperatures and the windows'
  // files.
  std::vector<std::string> ficherosResultados() const;
  // A new results root over the files as they are, or none when there is
  // no demand summary (a cancelled calculation put the files back).
  void releer();

 private:
  FicheroProyecto& fichero_;
  CodigosInstalacion& codigos_;
  EntornoCalculo& entorno_;
  std::unique_ptr<Resultados>& resultados_;
  QStandardItemModel* arbol_;
};
