#pragma once
// The construction lists of the construction library, one per list kind.
//
// A construction list finds its materials in the material list of its own
// kind, asked afresh at each use (never a kept pointer).  Reading a user or
// program list first reads the standard catalogue "BDCatalogo.bdc" of the
// library folder into a material list of its own, so that constructions
// bring the standard materials they use into the material list of their
// kind; the process-wide standard lists are not touched.
#include "library/bdLibreria.h"

class bdMateriales;
class Layers;

class bdCerramientos : public bdLibreria {
 public:
  static constexpr const char* kPalabra = "LAYERS";
  static constexpr std::uint8_t kTipoItem = 12;
  // The standard catalogue of the library folder (found without regard to
  // case).
  static constexpr const char* kCatalogo = "BDCatalogo.bdc";

  bdCerramientos(const std::string& nombre, std::uint8_t tipoLista);
  ~bdCerramientos() override;

  // The list of the kind, made on first use under "ListaCerEstandar",
  // "ListaCerUsuario" or "ListaPrograma"; null for a kind without a list.
  static bdCerramientos* dameInstancia(std::uint8_t tipo);
  // The same, made under `nombre` when it does not exist yet.
  static bdCerramientos* dameInstancia(const std::string& nombre, std::uint8_t tipo);
  static bdCerramientos* existente(std::uint8_t tipo);
  static void registrar();

  // The material list of its own database (of the list's kind, made when
  // missing, for a list of no database).
  bdMateriales* dameMateriales() const;

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLLibreria(std::ostream& fichero) override;
  void escribirCalculo(std::ostream& fichero) override;
  void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void destruirInstancia() override;
};
