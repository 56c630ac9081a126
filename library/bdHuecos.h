#pragma once
// The window-type lists, one per list kind, linked (not owning) to the
// glazing and frame lists of the same database.  A user or program list
// reads the standard glazings and frames of the catalogue first, so that
// its window types bring the standard components they use with them.
#include "library/bdLibreria.h"

#include <cstdint>
#include <string>

class DocumentoXML;
namespace plataforma {
class InformePDF;
}
class bdAcristalamientos;
class bdMarcos;

class bdHuecos : public bdLibreria {
 public:
  static constexpr const char* kPalabra = "GAP";
  static constexpr std::uint8_t kTipoItem = 16;

  bdHuecos(const std::string& nombre, std::uint8_t tipoLista, bdAcristalamientos* acristalamientos,
           bdMarcos* marcos);
  ~bdHuecos() override;

  // The list of that kind, created on first use without links ("ListaAcrEstandar",
  // "ListaAcrUsuario", "ListaPrograma"); none for kinds other than 0, 2 and 3.
  static bdHuecos* dameInstancia(std::uint8_t tipoLista);
  // The same, created under that name when it does not exist yet; user
  // and program lists are linked to the given glazing and frame lists.
  static bdHuecos* dameInstancia(const std::string& nombre, bdAcristalamientos* acristalamientos,
                                 bdMarcos* marcos, std::uint8_t tipoLista);
  static bdHuecos* existente(std::uint8_t tipoLista);
  // Registers the list with GestorBD (linked to the glazing and frame
  // lists of its kind).
  static void registrar();

  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // Every GAP record of a whole file.  A user or program list first reads
  // the catalogue's glazings and frames ("BDCATALOGO.BDC" of the library
  // folder) into lists of its own, from which its window types copy the
  // components that the lists of its kind lack; those lists go with the
  // read.  Afterwards every window type looks its components up in the
  // lists of its kind.
  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void destruirInstancia() override;

  // The justification rows of every window type, in list order (only the
  // used ones write any).
  void escribirJustificacion(plataforma::InformePDF& documento);
  // Database manager: the linked list of a type code (10 glazings, 11
  // frames), none for any other.
  ObjetoBase* dameListaComponentes(std::uint8_t tipo) const;
  // Database manager: some window type uses the glazing or frame so named.
  bool algunoUsa(const std::string& nombre);
  // Database manager: the "gGaps" element with every window type.
  void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) override;

 private:
  bdAcristalamientos* acristalamientos = nullptr;
  // The catalogue's lists while a user or program list is read.
  bdAcristalamientos* catalogoAcristalamientos = nullptr;
  bdMarcos* marcos = nullptr;
  bdMarcos* catalogoMarcos = nullptr;
};
