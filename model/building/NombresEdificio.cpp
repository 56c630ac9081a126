#include "model/building/NombresEdificio.h"

#include "core/Error.h"
#include "core/NombresObjetos.h"
#include "core/ObjetoBase.h"

ObjetoBase* raizDelArbol(ObjetoBase* o) {
  while (o && o->damePadre()) o = o->damePadre();
  return o;
}

bool nombreEnUsoEnArbol(ObjetoBase* o, const std::string& nombre) {
  return nombres_objetos::hayNombreBajo(raizDelArbol(o), nombre, o);
}

bool renombrarEnArbol(ObjetoBase* o, const std::string& nombre) {
  if (o->dameNombre() == nombre) return true;
  if (nombreEnUsoEnArbol(o, nombre)) {
    Error::dameInstancia()->mostrarNombreUtilizado(o->dameTipo(), nombre);
    return false;
  }
  o->ponNombre(nombre);
  return true;
}
