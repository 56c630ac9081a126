#include "library/bdPuentesTermicos.h"

#include "library/GestorBD.h"

#include <memory>
#include <ostream>

namespace {
const char* const kBanner = "++++++++++++++++++++++++++++++\n";
}  // namespace

bdPuentesTermicos::bdPuentesTermicos(const std::string& n, std::uint8_t t) : bdLibreria(n, t) {}

bdPuentesTermicos::~bdPuentesTermicos() { InstanciasLista<bdPuentesTermicos>::olvidar(this, tipoLista); }

bdPuentesTermicos* bdPuentesTermicos::dameInstancia(std::uint8_t tipo) {
  return dameInstancia(nombrePorDefecto(tipo), tipo);
}

bdPuentesTermicos* bdPuentesTermicos::dameInstancia(const std::string& n, std::uint8_t tipo) {
  if (tipo == kPrograma)
    return static_cast<bdPuentesTermicos*>(GestorBD::listaDelProyecto(GestorBD::kPuentesTermicos));
  return InstanciasLista<bdPuentesTermicos>::obtener(
      tipo, [&] { return new bdPuentesTermicos(n, tipo); });
}

bdPuentesTermicos* bdPuentesTermicos::existente(std::uint8_t tipo) {
  if (tipo == kPrograma)
    return static_cast<bdPuentesTermicos*>(GestorBD::listaExistenteDelProyecto(GestorBD::kPuentesTermicos));
  return InstanciasLista<bdPuentesTermicos>::existente(tipo);
}

void bdPuentesTermicos::registrar() {
  GestorBD::registrarSeccion(GestorBD::kPuentesTermicos, {&GestorBD::crearLista<bdPuentesTermicos>});
}

void bdPuentesTermicos::leerBDL(LeerBDL* lector) {
  leerRegistros(lector, kPalabra, kTipoItem,
                [](ObjetoBase& item, LeerBDL& registro) { item.leerBDL(&registro); });
}

void bdPuentesTermicos::escribirBDL(std::ostream& f) {
  f << kBanner << "        PUENTES TERMICOS\n " << kBanner;
  for (ObjetoBase* item : hijos) item->escribirBDL(f);
}

void bdPuentesTermicos::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) {
  bdLibreria::escribirGrupoXML(documento, nodo, "gPuentesTermicos");
}

void bdPuentesTermicos::destruirInstancia() {
  vaciar();
  InstanciasLista<bdPuentesTermicos>::soltar(this, tipoLista);
}
