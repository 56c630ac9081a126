#pragma once
// What the multizone and mixed kinds share: their own list of terminal
// units (names of units of the program list) with the driver's per-unit
// queries, and what their files and report sections repeat.
//
// A name that the program lists do not hold (a deleted unit, "Sin
// Definir") is skipped: no element, an empty zone, false, 0.  The check
// of the systems lists them as dangling.
#include "hvac/systems/SistemaBase.h"

#include <string>
#include <vector>

class UnidadesTerminales;

class SistemaConUnidades : public SistemaBase {
 public:
  int dameNumeroUnidadesTerminales() override;
  std::string dameUnidadTerminal(int i) override;
  std::string dameZonaUnidadTerminal(int i) override;
  void anadirUnidadTerminal(const std::string& nombre) { unidadesTerminales.push_back(nombre); }
  // The list itself, which the systems editor empties and refills.
  std::vector<std::string>& dameListaUnidades() { return unidadesTerminales; }

  // Unit i of the program list; null when it holds none of that name.
  UnidadesTerminales* unidad(int i) const;

 protected:
  using SistemaBase::SistemaBase;
  // Type code, group text and ambit of the kind; multiplier 1.
  void ponClase(std::uint8_t codigo);
  // "Nombre", "Ambito" (read only) and "multiplicador" (0 to 100, fallback
  // 1), which every kind here answers; false for another name.
  bool dameAtributoComun(const std::string& clave, std::string& valor) const;
  bool ponAtributoComun(const std::string& clave, const std::string& valor);

  // Project file: a container of one child per name.
  static void escribirLista(pugi::xml_node e, const char* contenedor, const char* hijo,
                            const std::vector<std::string>& nombres);
  // Every child's text of the container, appended to the list.
  static void leerLista(pugi::xml_node e, const char* contenedor, std::vector<std::string>& lista);
  // The first child of that name, when it holds a text, through the
  // kind's setter under the attribute's name.
  void leerValor(pugi::xml_node e, const char* hijo, const char* clave);
  void leerValor(pugi::xml_node e, const char* hijo) { leerValor(e, hijo, hijo); }

  // The systems engine's input: the element of the equipment named (for
  // the engine: program, user, reference list), of each terminal unit
  // (program, user list) inside the system's element; missing names are
  // skipped.
  static void escribirEquipo(DocumentoXML& d, pugi::xml_node e, const std::string& nombre);
  void escribirUnidades(DocumentoXML& d, pugi::xml_node e);

  // Report rows: "Nombre Equipo" and "Tipo Equipo" (the program list's
  // kind caption, empty for a missing name) per name of the equipment
  // list; "Nombre unidad terminal" and "Zona asociada" per unit.
  void filasEquipos(plataforma::InformePDF& d);
  void filasUnidades(plataforma::InformePDF& d);
  // The caption of the program list's equipment of that name.
  static std::string grupoEquipo(const std::string& nombre);

  std::vector<std::string> unidadesTerminales;
};

namespace hvac {
// A property row, open above and below (0.4 "Black", 0.6 "Normal"), of
// `factor` line heights, and a caption's continuation line (0.4 "Black").
void filaAbierta(plataforma::InformePDF& d, const std::string& titulo, const std::string& valor,
                 float factor);
void lineaAbierta(plataforma::InformePDF& d, const std::string& titulo, float factor);
// The element of a project file under "nombre", appended to the node.
pugi::xml_node elementoSistema(pugi::xml_node nodo, std::uint8_t tipo, const std::string& nombre);
// A child appended with that text.
void hijo(pugi::xml_node e, const char* nombre, const std::string& texto);
}  // namespace hvac
