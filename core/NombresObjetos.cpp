#include "core/NombresObjetos.h"

#include "core/ObjetoBase.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace nombres_objetos {

namespace {

struct Registro {
  std::mutex cerrojo;
  std::unordered_map<std::string, std::unordered_set<const ObjetoBase*>> portadores;
};

// Never destroyed: objects of static lifetime may outlive any ordinary
// static, and still leave the register in their destructors.
Registro& registro() {
  static Registro* r = new Registro;
  return *r;
}

bool estaBajo(const ObjetoBase* objeto, const ObjetoBase* raiz) {
  for (const ObjetoBase* o = objeto; o; o = o->damePadre())
    if (o == raiz) return true;
  return false;
}

}  // namespace

void alta(ObjetoBase* objeto, const std::string& nombre) {
  Registro& r = registro();
  std::lock_guard<std::mutex> l(r.cerrojo);
  r.portadores[nombre].insert(objeto);
}

void baja(ObjetoBase* objeto, const std::string& nombre) {
  Registro& r = registro();
  std::lock_guard<std::mutex> l(r.cerrojo);
  auto it = r.portadores.find(nombre);
  if (it == r.portadores.end()) return;
  it->second.erase(objeto);
  if (it->second.empty()) r.portadores.erase(it);
}

bool hayNombreBajo(const ObjetoBase* raiz, const std::string& nombre, const ObjetoBase* salvo) {
  if (!raiz) return false;
  Registro& r = registro();
  std::lock_guard<std::mutex> l(r.cerrojo);
  auto it = r.portadores.find(nombre);
  if (it == r.portadores.end()) return false;
  for (const ObjetoBase* o : it->second)
    if (o != salvo && estaBajo(o, raiz)) return true;
  return false;
}

}  // namespace nombres_objetos
