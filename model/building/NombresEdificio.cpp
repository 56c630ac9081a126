#include "model/building/NombresEdificio.h"

#include "core/Error.h"
#include "core/NombresObjetos.h"
#include "core/ObjetoBase.h"

namespace {
// "El valor que introdujo no es válido para este campo."
constexpr int kValorNoValido = 17;
}  // namespace

ObjetoBase* raizDelArbol(ObjetoBase* o) {
  while (o && o->damePadre()) o = o->damePadre();
  return o;
}

bool nombreEnUsoEnArbol(ObjetoBase* o, const std::string& nombre) {
  return nombres_objetos::hayNombreBajo(raizDelArbol(o), nombre, o);
}

bool nombreAdmitido(const std::string& nombre) {
  // The name is written between double quotes at the head of the object's
  // record: a quote inside it would end the name there, and the project
  // would reopen with the object under another name.
  if (nombre.find('"') == std::string::npos) return true;
  Error::dameInstancia()->mostrarError(kValorNoValido);
  return false;
}

bool renombrarEnArbol(ObjetoBase* o, const std::string& nombre) {
  if (o->dameNombre() == nombre) return true;
  if (!nombreAdmitido(nombre)) return false;
  if (nombreEnUsoEnArbol(o, nombre)) {
    Error::dameInstancia()->mostrarNombreUtilizado(o->dameTipo(), nombre);
    return false;
  }
  o->ponNombre(nombre);
  return true;
}
