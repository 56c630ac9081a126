#include "library/bdLibreria.h"

#include "core/DocumentoXML.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"

#include <algorithm>

bdLibreria::bdLibreria(const std::string& n, std::uint8_t t) : Contenedor(n), tipoLista(t) {}

bdLibreria::~bdLibreria() = default;

bool bdLibreria::escribeRegistro(const ObjetoBase& item) {
  if (!item.esLibreria()) return true;
  const auto* lista = dynamic_cast<const bdLibreria*>(item.damePadre());
  return lista && lista->escribeLibreria();
}

void bdLibreria::escribirBDL(std::ostream& fichero) {
  for (ObjetoBase* item : hijos) item->escribirBDLProyecto(fichero);
}

void bdLibreria::escribirBDLLibreria(std::ostream& fichero) {
  for (ObjetoBase* item : hijos) item->escribirBDLLibreria(fichero);
}

void bdLibreria::escribirCalculo(std::ostream& fichero) {
  for (ObjetoBase* item : hijos) item->escribirCalculo(fichero);
}

void bdLibreria::escribirXML(DocumentoXML& documento, pugi::xml_node nodo) {
  for (ObjetoBase* item : hijos) item->escribirXML(documento, nodo);
}

void bdLibreria::escribirGrupoXML(DocumentoXML&, pugi::xml_node) {}

void bdLibreria::escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo,
                                  const std::string& etiqueta) {
  pugi::xml_node grupo = documento.anadirNodo(nodo, etiqueta);
  escribirXML(documento, grupo);
}

void bdLibreria::quitarHijo(ObjetoBase* hijo) { eliminarHijo(hijo); }

ObjetoBase* bdLibreria::dameItem(const std::string& n) const {
  for (ObjetoBase* item : hijos)
    if (item->esNombre(n)) return item;
  return nullptr;
}

void bdLibreria::copiarAtributosDe(ObjetoBase* origen) {
  auto* otra = dynamic_cast<bdLibreria*>(origen);
  if (!otra || otra == this) return;
  // Iterate over a copy: the other list does not change, but be safe if it
  // is reached through this one.
  const std::vector<ObjetoBase*> items = otra->hijos;
  for (ObjetoBase* fuente : items) {
    const std::string n = crearHijo(fuente->dameNombre(), fuente->dameTipo());
    if (ObjetoBase* nuevo = dameItem(n)) nuevo->copiarAtributosDe(fuente);
  }
}

void bdLibreria::limpiarUtilizados() {
  for (ObjetoBase* item : hijos) item->ponAtributoLogico("Utilizado", false);
}

void bdLibreria::anadirFaltantes(bdLibreria* otra) {
  if (!otra || otra == this) return;
  const std::vector<ObjetoBase*> items = otra->hijos;
  for (ObjetoBase* fuente : items) {
    const std::string buscado = fuente->dameNombre();
    if (dameItem(buscado)) continue;
    const std::string n = crearHijoNombre(buscado, fuente->dameTipo(), false);
    if (ObjetoBase* nuevo = dameItem(n)) nuevo->copiarAtributosDe(fuente);
  }
}

void bdLibreria::vaciar() {
  std::vector<ObjetoBase*> items;
  items.swap(hijos);
  for (ObjetoBase* item : items) delete item;
}

void bdLibreria::destruirInstancia() { vaciar(); }

void bdLibreria::leerRegistros(
    LeerBDL* lector, const std::string& palabra, std::uint8_t tipoItem,
    const std::function<void(ObjetoBase& item, LeerBDL& registro)>& leer) {
  if (!lector) return;
  const int n = lector->contarObjetos(palabra);
  lector->reiniciar();
  for (int i = 0; i < n; ++i) {
    std::string registro;
    if (!lector->dameSiguienteNombre(palabra, registro)) break;
    ObjetoBase* item = nullptr;
    bool encontrado = !dameItem(registro);
    if (encontrado) {
      const std::string dado = crearHijoNombre(registro, tipoItem, false);
      item = dameItem(dado);
      // A name taken elsewhere in the list's subtree got a number: the record
      // is not the one that item would stand for.
      if (item && dado != registro) {
        eliminarHijo(item);
        item = nullptr;
      }
      encontrado = item != nullptr;
    }
    if (encontrado) {
      LeerBDL sub(*lector, palabra, registro, encontrado);
      if (encontrado) {
        leer(*item, sub);
        continue;
      }
      eliminarHijo(item);
    }
    FicheroLog::dameInstancia()->anadirError(tipoItem, registro + kNoCargado);
  }
}
