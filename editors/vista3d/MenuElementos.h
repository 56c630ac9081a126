#pragma once
// The element menus of the 3D view and of the building tree, as values: one
// head entry per element (its name, its picture, its commands below it),
// each entry carrying the unique code of the element it acts on (the code
// of its scene record; of an auxiliary line or polyline, that object's).
// The windows show them as pop-up menus and hand the chosen entry back to
// the editor (Editor3D::ejecutar); the tests read them as they are.
#include <string>
#include <vector>

class Vedificio;
struct poligono;

// What an entry does when chosen.
enum class OrdenMenu {
  Ninguna,
  MarcarElemento,
  EditarElemento,
  EliminarElemento,
  EliminarMuros,
  NoVisible,
  MostrarPlanta,
  OcultarPlanta,
  MostrarEspacio,
  OcultarEspacio,
  MostrarNormal,
  EspacioMultiplicado,
  Acondicionado,
  NoAcondicionado,
  NoHabitable,
  ListarCondiciones,
  CambiarAMuroExt,
  CambiarAMuroInt,
  CambiarAMuroTrombe,
  CambiarAMuroCub,
  CambiarAMuroTer,
  CambiarAMuroMed,
  TriangularCubierta,
  MarcarLinea,
  EliminarLinea,
  MarcarPoliLinea,
  EliminarPoliLinea,
};

struct EntradaMenu {
  std::string texto;
  // Picture of the window's image list (-1: none).
  int imagen = -1;
  OrdenMenu orden = OrdenMenu::Ninguna;
  // The element's unique code.
  int codigo = 0;
  bool marcada = false;
  bool habilitada = true;
  std::vector<EntradaMenu> hijos;

  // The entry of the caption among the children, depth first (null: none).
  const EntradaMenu* buscar(const std::string& caption) const;
  // The children's captions, in order.
  std::vector<std::string> textos() const;
};

// Where the menu opens: the two menus differ in a few entries (the kinds a
// wall may become, the ground-contact wall's picture, the tick of an
// unknown space type, the multiplied-space entry in Chilean Spanish).
enum class OrigenMenu { Vista, Arbol };

// The head entry of a scene record's element, for the running edition and
// language.  The lengths of a thermal bridge are taken from the scene's
// records of its kind (the distance between their first two points).
EntradaMenu entradaElemento(const poligono& registro, const Vedificio& escena, OrigenMenu origen);
// The head entry of an auxiliary line or polyline, with its "Eliminar".
EntradaMenu entradaLinea(const std::string& nombre, int codigo, bool poliLinea);
// The length of a record's first edge, and the total of its kind's records.
float longitudPuente(const poligono& registro);
float longitudTotalPuentes(const Vedificio& escena, int tipo);
