#include "library/bdMarcos.h"

#include "core/DocumentoXML.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "library/GestorBD.h"
#include "library/Marco.h"

#include <array>
#include <memory>
#include <ostream>

namespace {

const char* nombreDeClase(std::uint8_t tipoLista) {
  switch (tipoLista) {
    case 0: return "ListaMarEstandar";
    case 2: return "ListaMarUsuario";
    case 3: return "ListaPrograma";
    default: return nullptr;
  }
}

}  // namespace

bdMarcos::bdMarcos(const std::string& n, std::uint8_t clase) : bdLibreria(n, clase) {}

bdMarcos::~bdMarcos() = default;

bdMarcos* bdMarcos::dameInstancia(std::uint8_t tipoLista) {
  const char* n = nombreDeClase(tipoLista);
  return n ? dameInstancia(n, tipoLista) : nullptr;
}

bdMarcos* bdMarcos::dameInstancia(const std::string& n, std::uint8_t tipoLista) {
  if (tipoLista == kPrograma) return static_cast<bdMarcos*>(GestorBD::listaDelProyecto(GestorBD::kMarcos));
  return InstanciasLista<bdMarcos>::obtener(tipoLista, [&] { return new bdMarcos(n, tipoLista); });
}

bdMarcos* bdMarcos::existente(std::uint8_t tipoLista) {
  if (tipoLista == kPrograma)
    return static_cast<bdMarcos*>(GestorBD::listaExistenteDelProyecto(GestorBD::kMarcos));
  return InstanciasLista<bdMarcos>::existente(tipoLista);
}

void bdMarcos::registrar() {
  GestorBD::registrarSeccion(GestorBD::kMarcos, {&GestorBD::crearLista<bdMarcos>});
}

void bdMarcos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  const int n = lector->contarObjetos(kPalabra);
  lector->reiniciar();
  for (int i = 0; i < n; ++i) {
    std::string registro;
    if (!lector->dameSiguienteNombre(kPalabra, registro)) break;
    if (dameItem(registro)) continue;  // the first record of a name holds
    const std::string dado = crearHijoNombre(registro, kTipoItem, false);
    ObjetoBase* item = dameItem(dado);
    bool encontrado = item != nullptr && dado == registro;
    if (encontrado) {
      LeerBDL uno(*lector, kPalabra, registro, encontrado);
      if (encontrado) {
        item->leerBDL(&uno);
        item->ponAtributoTexto("Nombre completo", registro);
        continue;
      }
    }
    if (item) eliminarHijo(item);
    FicheroLog::dameInstancia()->anadirError(kTipoItem, registro + kNoCargado);
  }
}

void bdMarcos::escribirBDL(std::ostream& f) {
  f << "++++++++++++++++++++++++++++++\n"
       "            MARCOS\n "
       "++++++++++++++++++++++++++++++\n";
  bdLibreria::escribirBDL(f);
}

void bdMarcos::escribirBDLProyecto(std::ostream&) {}

void bdMarcos::destruirInstancia() {
  vaciar();
  InstanciasLista<bdMarcos>::soltar(this, tipoLista);
}

void bdMarcos::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) {
  bdLibreria::escribirGrupoXML(documento, nodo, "gNameFrames");
}
