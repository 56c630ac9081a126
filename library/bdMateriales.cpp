#include "library/bdMateriales.h"

#include "library/GestorBD.h"

#include <memory>
#include <ostream>

namespace {
const char* const kBanner = "$++++++++++++++++++++++++++++++\n";
}  // namespace

bdMateriales::bdMateriales(const std::string& n, std::uint8_t t) : bdLibreria(n, t) {}

bdMateriales::~bdMateriales() { InstanciasLista<bdMateriales>::olvidar(this, tipoLista); }

bdMateriales* bdMateriales::dameInstancia(std::uint8_t tipo) {
  return dameInstancia(nombrePorDefecto(tipo), tipo);
}

bdMateriales* bdMateriales::dameInstancia(const std::string& n, std::uint8_t tipo) {
  if (tipo == kPrograma) return static_cast<bdMateriales*>(GestorBD::listaDelProyecto(GestorBD::kMateriales));
  return InstanciasLista<bdMateriales>::obtener(tipo, [&] { return new bdMateriales(n, tipo); });
}

bdMateriales* bdMateriales::existente(std::uint8_t tipo) {
  if (tipo == kPrograma)
    return static_cast<bdMateriales*>(GestorBD::listaExistenteDelProyecto(GestorBD::kMateriales));
  return InstanciasLista<bdMateriales>::existente(tipo);
}

void bdMateriales::registrar() {
  GestorBD::registrarSeccion(GestorBD::kMateriales, {&GestorBD::crearLista<bdMateriales>});
}

void bdMateriales::leerBDL(LeerBDL* lector) {
  leerRegistros(lector, kPalabra, kTipoItem,
                [](ObjetoBase& item, LeerBDL& registro) { item.leerBDL(&registro); });
}

void bdMateriales::escribirBDL(std::ostream& f) {
  f << kBanner << "$           MATERIALES\n " << kBanner;
  bdLibreria::escribirBDL(f);
}

void bdMateriales::escribirCalculo(std::ostream& f) {
  f << kBanner << "$           MATERIALES\n " << kBanner;
  bdLibreria::escribirCalculo(f);
}

void bdMateriales::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) {
  bdLibreria::escribirGrupoXML(documento, nodo, "gMaterials");
}

void bdMateriales::destruirInstancia() {
  vaciar();
  InstanciasLista<bdMateriales>::soltar(this, tipoLista);
}
