#include "library/bdCerramientos.h"

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "library/GestorBD.h"
#include "library/bdMateriales.h"

#include <memory>
#include <ostream>

namespace {
const char* const kBanner = "$++++++++++++++++++++++++++++++\n";
const char* const kTitulo = "$         CERRAMIENTOS\n ";

const char* nombreDeTipo(std::uint8_t tipo) {
  switch (tipo) {
    case bdLibreria::kEstandar: return "ListaCerEstandar";
    case bdLibreria::kUsuario: return "ListaCerUsuario";
    default: return "ListaPrograma";
  }
}
}  // namespace

bdCerramientos::bdCerramientos(const std::string& n, std::uint8_t t) : bdLibreria(n, t) {}

bdCerramientos::~bdCerramientos() { InstanciasLista<bdCerramientos>::olvidar(this, tipoLista); }

bdCerramientos* bdCerramientos::dameInstancia(std::uint8_t tipo) {
  return dameInstancia(nombreDeTipo(tipo), tipo);
}

bdCerramientos* bdCerramientos::dameInstancia(const std::string& n, std::uint8_t tipo) {
  if (tipo == kPrograma)
    return static_cast<bdCerramientos*>(GestorBD::listaDelProyecto(GestorBD::kCerramientos));
  return InstanciasLista<bdCerramientos>::obtener(tipo,
                                                  [&] { return new bdCerramientos(n, tipo); });
}

bdCerramientos* bdCerramientos::existente(std::uint8_t tipo) {
  if (tipo == kPrograma)
    return static_cast<bdCerramientos*>(GestorBD::listaExistenteDelProyecto(GestorBD::kCerramientos));
  return InstanciasLista<bdCerramientos>::existente(tipo);
}

void bdCerramientos::registrar() {
  GestorBD::registrarSeccion(GestorBD::kCerramientos, {&GestorBD::crearLista<bdCerramientos>});
}

bdMateriales* bdCerramientos::dameMateriales() const {
  if (GestorBD* g = dameGestor()) return g->dameMateriales();
  return bdMateriales::dameInstancia(tipoLista);
}

void bdCerramientos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  // While a user or program list is read, its constructions take their
  // missing materials from the standard catalogue, read here on the side.
  std::unique_ptr<bdMateriales> catalogo;
  bdMateriales* enlace = nullptr;
  if (tipoLista == kUsuario || tipoLista == kPrograma) {
    catalogo = std::make_unique<bdMateriales>("estandar", kEstandar);
    const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria(kCatalogo);
    LeerBDL lectorCatalogo(ruta);
    if (lectorCatalogo.estado() == LeerBDL::Estado::Fallo)
      Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    else
      catalogo->leerBDL(&lectorCatalogo);
    enlace = catalogo.get();
  }
  leerRegistros(lector, kPalabra, kTipoItem, [&](ObjetoBase& item, LeerBDL& registro) {
    item.ponListaMateriales(enlace ? enlace : dameMateriales());
    item.leerBDL(&registro);
    item.ponListaMateriales(nullptr);  // from now on the list's own materials
  });
}

void bdCerramientos::escribirBDL(std::ostream& f) {
  f << kBanner << kTitulo << kBanner;
  bdLibreria::escribirBDL(f);
}

void bdCerramientos::escribirBDLLibreria(std::ostream& f) {
  f << kBanner << kTitulo << kBanner;
  bdLibreria::escribirBDLLibreria(f);
}

void bdCerramientos::escribirCalculo(std::ostream& f) {
  f << kBanner << kTitulo << kBanner;
  bdLibreria::escribirCalculo(f);
}

void bdCerramientos::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) {
  bdLibreria::escribirGrupoXML(documento, nodo, "gLayers");
}

void bdCerramientos::destruirInstancia() {
  vaciar();
  InstanciasLista<bdCerramientos>::soltar(this, tipoLista);
}
