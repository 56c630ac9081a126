#pragma once
// The reset of what the 2D floor-plan editor keeps of the open project, run
// by its New and Open commands (through the editors' reset).
#include <memory>

class DatosGenerales;
class Edificio;
class ObjetoBase;

// The 2D editor's own data of the project: its current element, the
// building it draws and the general data it edits.
struct DatosEditor2D {
  DatosEditor2D();
  ~DatosEditor2D();
  ObjetoBase* actual = nullptr;
  Edificio* edificio = nullptr;
  std::unique_ptr<DatosGenerales> datosGenerales;
};

// Each outline list of the building is emptied (its outlines gone, a new
// working floor), then the building's geometry is cleared (its floors with
// their spaces, walls and windows, and the lists with them).  No element is
// current afterwards: the editor chooses its floor again before
// it draws.
void vaciarEdificio(DatosEditor2D& datos);
// An empty project: the building emptied, new general data "Datos", the
// building of the open project.
void nuevoProyecto(DatosEditor2D& datos);
