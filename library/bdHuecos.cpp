#include "library/bdHuecos.h"

#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMarcos.h"

#include <memory>
#include <ostream>

namespace {

const char* nombreDeClase(std::uint8_t tipoLista) {
  switch (tipoLista) {
    case 0: return "ListaAcrEstandar";
    case 2: return "ListaAcrUsuario";
    case 3: return "ListaPrograma";
    default: return nullptr;
  }
}

// A database's list, linked to its own glazings and frames whatever its kind.
std::unique_ptr<bdLibreria> crearDeBase(const std::string& n, std::uint8_t tipo, GestorBD& gestor) {
  return std::make_unique<bdHuecos>(n, tipo, static_cast<bdAcristalamientos*>(gestor.dameAcristalamientos()),
                                    static_cast<bdMarcos*>(gestor.dameMarcos()));
}

}  // namespace

bdHuecos::bdHuecos(const std::string& n, std::uint8_t clase, bdAcristalamientos* a, bdMarcos* m)
    : bdLibreria(n, clase), acristalamientos(a), marcos(m) {}

bdHuecos::~bdHuecos() = default;

bdHuecos* bdHuecos::dameInstancia(std::uint8_t tipoLista) {
  const char* n = nombreDeClase(tipoLista);
  return n ? dameInstancia(n, nullptr, nullptr, tipoLista) : nullptr;
}

bdHuecos* bdHuecos::dameInstancia(const std::string& n, bdAcristalamientos* a, bdMarcos* m,
                                  std::uint8_t tipoLista) {
  if (tipoLista == kPrograma) return static_cast<bdHuecos*>(GestorBD::listaDelProyecto(GestorBD::kHuecos));
  if (!nombreDeClase(tipoLista)) return nullptr;
  const bool enlazada = tipoLista == kUsuario || tipoLista == kPrograma;
  return InstanciasLista<bdHuecos>::obtener(tipoLista, [&] {
    return new bdHuecos(n, tipoLista, enlazada ? a : nullptr, enlazada ? m : nullptr);
  });
}

bdHuecos* bdHuecos::existente(std::uint8_t tipoLista) {
  if (tipoLista == kPrograma)
    return static_cast<bdHuecos*>(GestorBD::listaExistenteDelProyecto(GestorBD::kHuecos));
  return InstanciasLista<bdHuecos>::existente(tipoLista);
}

void bdHuecos::registrar() {
  GestorBD::registrarSeccion(GestorBD::kHuecos, {&crearDeBase});
}

void bdHuecos::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
}

void bdHuecos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  const bool conCatalogo = tipoLista == kUsuario || tipoLista == kPrograma;
  // The catalogue is read on the side, so that the standard lists that a
  // standard database holds are neither read twice nor destroyed under it.
  std::unique_ptr<bdMarcos> ladoMarcos;
  std::unique_ptr<bdAcristalamientos> ladoAcristalamientos;
  if (conCatalogo) {
    ladoMarcos = std::make_unique<bdMarcos>("ListaMarEstandar", kEstandar);
    ladoAcristalamientos = std::make_unique<bdAcristalamientos>("ListaAcrEstandar", kEstandar);
    const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
    const std::string fichero = idioma == Idioma::kEspanol || idioma == Idioma::kChileno
                                    ? Directorios::dameInstancia()->dameRutaLibreria("BDCATALOGO.BDC")
                                    : std::string();
    LeerBDL catalogo(fichero);
    if (catalogo.estado() == LeerBDL::Estado::Fallo) {
      Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, fichero);
    } else {
      ladoMarcos->leerBDL(&catalogo);
      ladoAcristalamientos->leerBDL(&catalogo);
    }
    catalogoMarcos = ladoMarcos.get();
    catalogoAcristalamientos = ladoAcristalamientos.get();
  }

  leerRegistros(lector, kPalabra, kTipoItem, [&](ObjetoBase& item, LeerBDL& registro) {
    if (conCatalogo) item.ponListasComponentes(catalogoMarcos, catalogoAcristalamientos);
    else item.ponListasComponentes(marcos, acristalamientos);
    item.leerBDL(&registro);
    item.ponAtributoTexto("Nombre completo", item.dameNombre());
  });

  catalogoMarcos = nullptr;
  catalogoAcristalamientos = nullptr;
  if (conCatalogo)
    for (ObjetoBase* h : hijos)
      h->ponListasComponentes(
          marcos ? marcos : bdMarcos::dameInstancia(tipoLista),
          acristalamientos ? acristalamientos : bdAcristalamientos::dameInstancia(tipoLista));
}

void bdHuecos::escribirBDL(std::ostream& f) {
  f << "++++++++++++++++++++++++++++++\n"
       "            HUECOS\n "
       "++++++++++++++++++++++++++++++\n";
  bdLibreria::escribirBDL(f);
}

void bdHuecos::destruirInstancia() {
  vaciar();
  InstanciasLista<bdHuecos>::soltar(this, tipoLista);
}

ObjetoBase* bdHuecos::dameListaComponentes(std::uint8_t tipo) const {
  if (tipo == 10) return acristalamientos;
  if (tipo == 11) return marcos;
  return nullptr;
}

void bdHuecos::escribirJustificacion(plataforma::InformePDF& documento) {
  for (ObjetoBase* h : hijos)
    if (auto* hueco = dynamic_cast<Hueco*>(h)) hueco->rellenarRejilla(documento);
}

bool bdHuecos::algunoUsa(const std::string& n) {
  for (ObjetoBase* h : hijos)
    if (h->utilizaElemento(n)) return true;
  return false;
}

void bdHuecos::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) {
  bdLibreria::escribirGrupoXML(documento, nodo, "gGaps");
}
