#pragma once
// The glazing lists, one per list kind: standard catalogue (0,
// "ListaAcrEstandar"), user library (2, "ListaAcrUsuario") and program list
// (3, "ListaPrograma").  Unlike the other lists, taking a glazing out of
// the list gives it to the caller instead of deleting it.
#include "library/bdLibreria.h"

#include <cstdint>
#include <string>

class DocumentoXML;

class bdAcristalamientos : public bdLibreria {
 public:
  static constexpr const char* kPalabra = "GLASS-TYPE";
  static constexpr std::uint8_t kTipoItem = 10;

  // A list that is not one of the process-wide lists (a catalogue read on
  // the side); the process-wide ones come from dameInstancia.
  bdAcristalamientos(const std::string& nombre, std::uint8_t tipoLista);
  ~bdAcristalamientos() override;

  // The list of that kind, created on first use; none for kinds other than
  // 0, 2 and 3.
  static bdAcristalamientos* dameInstancia(std::uint8_t tipoLista);
  // The same, created under that name when it does not exist yet.
  static bdAcristalamientos* dameInstancia(const std::string& nombre, std::uint8_t tipoLista);
  static bdAcristalamientos* existente(std::uint8_t tipoLista);
  // Registers the list with GestorBD.
  static void registrar();

  // Every GLASS-TYPE record of a whole file (a glazing given by glass code
  // takes the code's values).  A record that cannot be read (its name is
  // already in the list, or its record is missing) is logged and leaves no
  // glazing behind; the read goes on with the next record.
  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLProyecto(std::ostream& fichero) override;
  void escribirCalculo(std::ostream& fichero) override;
  // Gives the glazing back to the caller (not deleted).
  void quitarHijo(ObjetoBase* hijo) override;
  void vaciar() override;
  void destruirInstancia() override;

  // False when some glazing has no solar factor (-1, exactly).
  bool comprobarFactoresSolares();
  // Database manager: the "gGlassTypes" element with every glazing.
  void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) override;
};
