#include "library/bdAcristalamientos.h"

#include "core/DocumentoXML.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"

#include <array>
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

void banner(std::ostream& f) {
  f << "$++++++++++++++++++++++++++++++\n"
       "$  ACRISTALAMIENTOS - VIDRIOS\n"
       "$++++++++++++++++++++++++++++++\n";
}

}  // namespace

bdAcristalamientos::bdAcristalamientos(const std::string& n, std::uint8_t clase) : bdLibreria(n, clase) {}

bdAcristalamientos::~bdAcristalamientos() = default;

bdAcristalamientos* bdAcristalamientos::dameInstancia(std::uint8_t tipoLista) {
  const char* n = nombreDeClase(tipoLista);
  return n ? dameInstancia(n, tipoLista) : nullptr;
}

bdAcristalamientos* bdAcristalamientos::dameInstancia(const std::string& n, std::uint8_t tipoLista) {
  if (tipoLista == kPrograma)
    return static_cast<bdAcristalamientos*>(GestorBD::listaDelProyecto(GestorBD::kAcristalamientos));
  return InstanciasLista<bdAcristalamientos>::obtener(tipoLista,
                                                      [&] { return new bdAcristalamientos(n, tipoLista); });
}

bdAcristalamientos* bdAcristalamientos::existente(std::uint8_t tipoLista) {
  if (tipoLista == kPrograma)
    return static_cast<bdAcristalamientos*>(GestorBD::listaExistenteDelProyecto(GestorBD::kAcristalamientos));
  return InstanciasLista<bdAcristalamientos>::existente(tipoLista);
}

void bdAcristalamientos::registrar() {
  GestorBD::registrarSeccion(GestorBD::kAcristalamientos, {&GestorBD::crearLista<bdAcristalamientos>});
}

void bdAcristalamientos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  const int n = lector->contarObjetos(kPalabra);
  lector->reiniciar();
  for (int i = 0; i < n; ++i) {
    std::string registro;
    if (!lector->dameSiguienteNombre(kPalabra, registro)) break;
    ObjetoBase* item = nullptr;
    bool encontrado = !dameItem(registro);
    if (encontrado) {
      const std::string dado = crearHijoNombre(registro, kTipoItem, false);
      item = dameItem(dado);
      if (item && dado != registro) {
        eliminarHijo(item);
        item = nullptr;
      }
      encontrado = item != nullptr;
    }
    if (encontrado) {
      LeerBDL uno(*lector, kPalabra, registro, encontrado);
      if (encontrado) {
        item->leerBDL(&uno);
        item->leerBDLAbreviado(&uno);
        item->ponAtributoTexto("Nombre completo", registro);
        continue;
      }
      eliminarHijo(item);
    }
    FicheroLog::dameInstancia()->anadirError(kTipoItem, registro + kNoCargado);
  }
}

void bdAcristalamientos::escribirBDL(std::ostream& f) {
  banner(f);
  bdLibreria::escribirBDL(f);
}

void bdAcristalamientos::escribirBDLProyecto(std::ostream& f) { escribirBDL(f); }

void bdAcristalamientos::escribirCalculo(std::ostream& f) {
  banner(f);
  bdLibreria::escribirCalculo(f);
}

void bdAcristalamientos::quitarHijo(ObjetoBase* hijo) { Contenedor::quitarHijo(hijo); }

void bdAcristalamientos::vaciar() { bdLibreria::vaciar(); }

void bdAcristalamientos::destruirInstancia() {
  vaciar();
  InstanciasLista<bdAcristalamientos>::soltar(this, tipoLista);
}

bool bdAcristalamientos::comprobarFactoresSolares() {
  for (ObjetoBase* h : hijos) {
    float g = 0.0f;
    h->dameAtributoReal("Factor solar", g);
    if (g == Acristalamiento::kFactorSolarIndefinido) return false;
  }
  return true;
}

void bdAcristalamientos::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) {
  bdLibreria::escribirGrupoXML(documento, nodo, "gGlassTypes");
}
