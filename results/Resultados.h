#pragma once
// The results of one calculation, read from the engine's files: the tree of
// result objects (building, floors, spaces, windows) and, in parallel, the
// nodes of the main window's results tree (through ArbolResultados), whose
// selection shows a result on its form (through FormulariosResultados).
//
// After each demand calculation the driver throws the previous root away,
// clears the tree model and has a new root read the demand summary of the
// project ("<project>.res" in the results folder).  The summary is checked
// whole before anything is shown: a file that is missing, cut short or not
// as the engine writes it gives message 7 and no tree.
#include <array>
#include <memory>
#include <string>

#include "results/ArbolResultados.h"
#include "results/RegistroDia.h"

class Agrupaciones;
class GruposEspacios;
class ObjetoBase;
class ResEdificio;

class Resultados {
 public:
  // Registers the result kinds of the tree with the object factory (floors,
  // code 1; spaces, code 2).  The programs call it at start.
  static void registrar();

  // The tree (owned, may be null: no nodes) is the main window's; the root
  // has it make its nodes.  The folders, edition and messages are the
  // singletons in force when they are used.
  // The project's groups (peak-load edition; not owned, may be null) are
  // linked to the space results whenever a building result is read, hung
  // under the tree's "Agrupaciones" node, and their peaks computed again
  // once the load files are attached.
  explicit Resultados(std::unique_ptr<ArbolResultados> arbol = nullptr, GruposEspacios* grupos = nullptr);
  ~Resultados();
  Resultados(const Resultados&) = delete;
  Resultados& operator=(const Resultados&) = delete;

  // Builds the tree from "<proyecto>.res" in the results folder.  False,
  // with message 7 shown and no tree (and no building result), when the
  // file can't be read or is not whole.
  bool leerDemanda(const std::string& proyecto);

  // The result object of a tree node, by its level: the building (also for
  // "Agrupaciones"), a floor, a space, a window; null when none.
  ObjetoBase* dameObjeto(const NodoResultados& nodo) const;
  // Shows the node's result: a group on the space results form, the form of
  // the node's level filled by its object (building, blank window for a
  // floor, space, window), or only the blank window of a floor in the
  // peak-load edition.  Nothing for "Agrupaciones" or without forms.
  void mostrarNodo(const NodoResultados& nodo) const;

  ResEdificio* dameEdificio() const { return edificio.get(); }

  // After the peak-load runs: opens the load files of the runs in the
  // temporary folder ("Cargas1.TV" ... "Cargas3.TC", found without regard to
  // case), gives each space result those of its run (the "Nivel" of its
  // operating condition: 1, 2, or 3 for any other value), its floor area
  // from the model, its peak days, and reads the window files of its walls'
  // windows into window results under it (and has their nodes made).  Spaces
  // whose model space is missing, or whose load file is missing or too
  // short, get no peak data, and one message names them; the other spaces
  // keep theirs.  False when there is no floor or some space had no data.
  bool leerCargas();
  // End of the peak-load reading (the driver calls it after leerCargas):
  // the building result's hook, which has nothing to do.
  void terminarCargas();

  // Number of peak-load runs (1 to 3), set by the driver before the load
  // files are attached; 0 until then.
  int numCalculosPunta = 0;
  // Load files TV1, TC1, TV2, TC2, TV3, TC3; the space results borrow them.
  std::array<std::unique_ptr<FicheroCargas>, 6> ficherosCargas;

  static constexpr const char* kNodoEdificio = "Edificio";
  static constexpr const char* kNodoAgrupaciones = "Agrupaciones";
  static constexpr int kIconoEdificio = 6;
  static constexpr int kIconoPlanta = 0;
  static constexpr int kIconoEspacio = 1;
  static constexpr int kIconoVentana = 2;
  static constexpr int kIconoAgrupaciones = 58;

 private:
  std::unique_ptr<ResEdificio> leerFichero(const std::string& ruta, const std::string& proyecto);

  std::unique_ptr<ResEdificio> edificio;
  std::unique_ptr<ArbolResultados> arbol;
  // The view of the groups (none without groups).
  std::unique_ptr<Agrupaciones> agrupaciones;
  int numPlantas = 0;
};
